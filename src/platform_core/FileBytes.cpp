// Whole small files through open(2) and read(2): a frame reads three of them, and QFile's
// open, stat and buffering cost more than the reads themselves.
#include "platform_core/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace bf {

namespace {

int openForReading(const char* path) {
    int fd;
    do
        fd = ::open(path, O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

bool readFileBytes(const QByteArray& nativePath, QByteArray& bytes) {
    const int fd = openForReading(nativePath.constData());
    if (fd < 0)
        return false;
    // Room for the last size and one byte more: a file of the same size ends in two reads.
    bytes.resize(std::max({bytes.capacity(), bytes.size() + 1, qsizetype(4096)}));
    qsizetype used = 0;
    bool ok = true;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + used, std::size_t(bytes.size() - used));
        if (n > 0)
            used += n;
        else if (n == 0)
            break;
        else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    bytes.resize(ok ? used : 0);
    return ok;
}

} // namespace bf
