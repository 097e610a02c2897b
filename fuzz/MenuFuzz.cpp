// Fuzz target of the menu file reader: one entry per line, whatever the line ends, and no line
// end inside an entry.
#include "Rule.h"
#include "play/MenuFile.h"

#include <cstdint>

using namespace bf;
using namespace bf::fuzz;

namespace {

// Lines as the format counts them: each line end (CR LF, a lone CR, LF) closes one, and text
// after the last line end is one more.
qsizetype lineCount(QByteArrayView bytes) {
    qsizetype lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue; // the LF closes this line
        lines += bytes[i] == '\r' || bytes[i] == '\n';
    }
    const bool open = !bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r';
    return lines + open;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QStringList entries = readMenuFile(bytes);
    require(entries.size() == lineCount(bytes), "one entry per line");
    for (const QString& entry : entries)
        require(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')),
                "no entry holds a line end");
    return 0;
}
