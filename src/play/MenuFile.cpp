// Splitting a menu file into its entries.
#include "play/MenuFile.h"

#include "platform_core/Cp1251.h"

namespace bf {

QString heroMenuFile(int n) {
    return QStringLiteral("menu%1.txt").arg(n);
}

QString terrainMenuFile(int n) {
    return QStringLiteral("menu_t%1.txt").arg(n);
}

QStringList readMenuFile(QByteArrayView bytes) {
    QStringList entries;
    qsizetype begin = 0;
    const qsizetype size = bytes.size();
    while (begin < size) {
        qsizetype end = begin;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        entries << fromCp1251(bytes.sliced(begin, end - begin));
        // One line end: CR LF, a lone CR or LF.
        if (end < size && bytes[end] == '\r')
            ++end;
        if (end < size && bytes[end] == '\n')
            ++end;
        begin = end;
    }
    return entries;
}

} // namespace bf
