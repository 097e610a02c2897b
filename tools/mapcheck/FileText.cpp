// Line and column lookup over the raw bytes of a map file.
#include "FileText.h"

#include "platform/Cp1251.h"

#include <algorithm>

namespace bf::mapcheck {

// raw_ is only a view, so the caller must keep the bytes alive as long as this object.
FileText::FileText(QString name, QByteArrayView raw)
    : name_(std::move(name)), raw_(raw), streamEnd_(raw.indexOf('\x1a')) {
    if (streamEnd_ < 0)
        streamEnd_ = raw.size();
    lineStarts_.push_back(0);
    for (qsizetype i = 0; i < raw.size(); ++i)
        if (raw[i] == '\n')
            lineStarts_.push_back(i + 1);
}

QString FileText::at(qsizetype offset) const {
    const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    const qsizetype line = next - lineStarts_.begin();
    const qsizetype column = offset - *(next - 1) + 1;
    return QStringLiteral("%1:%2:%3: ").arg(name_).arg(line).arg(column);
}

qsizetype FileText::skipText(qsizetype offset, qsizetype index) const {
    for (;; ++offset) {
        // CR is passed over before index is counted down, so a result before the stream end never
        // rests on a CR. In "a\r\nb", index 1 from offset 0 gives offset 2. An index beyond the
        // text stops at the stream end.
        if (offset < streamEnd_ && raw_[offset] == '\r')
            continue;
        if (index-- == 0 || offset >= streamEnd_)
            return offset;
    }
}

qsizetype FileText::lineLength(qsizetype offset) const {
    qsizetype length = 0;
    for (; offset < streamEnd_ && raw_[offset] != '\n'; ++offset)
        if (raw_[offset] != '\r')
            ++length;
    return length;
}

qsizetype FileText::nextContent(qsizetype offset) const {
    for (; offset < streamEnd_; ++offset)
        if (raw_[offset] != '\r' && raw_[offset] != '\n')
            return offset;
    return -1;
}

QString describeByte(int byte) {
    const QString hex = QStringLiteral("0x") +
                        QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    // Control codes and DEL have no visible character, so they are shown as the number alone.
    if (byte < 0x20 || byte == 0x7f)
        return hex;
    const char c = static_cast<char>(byte);
    return QStringLiteral("%1 '%2'").arg(hex, fromCp1251(QByteArrayView(&c, 1)));
}

QString describeKind(int kind) {
    if (kind > 0x20 && kind < 0x7f)
        return QStringLiteral("%1 '%2'").arg(kind).arg(QLatin1Char(static_cast<char>(kind)));
    return QString::number(kind);
}

QString cell(int x, int y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

} // namespace bf::mapcheck
