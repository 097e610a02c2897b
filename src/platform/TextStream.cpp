// Line reading over the text-mode character stream.
#include "platform/TextStream.h"

namespace bf {

bool TextReader::gets(QByteArray& line, int size) {
    line.clear();
    while (line.size() < size - 1) {
        const int c = getc();
        if (c == Eof)
            break;
        line.append(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    return !line.isEmpty();
}

} // namespace bf
