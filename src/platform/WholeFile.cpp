// Regular-file reads through the text-mode stream; saves through QSaveFile, checked at every step.
#include "platform/WholeFile.h"

#include "platform/TextStream.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bf {

namespace {

const QString NotRegular = QStringLiteral("Not a regular file");

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString kindReason(mode_t mode) {
    return S_ISDIR(mode) ? systemReason(EISDIR) : NotRegular;
}

} // namespace

bool openForReading(QFile& file, const QString& fileName, QString& error) {
    const QByteArray path = QFile::encodeName(fileName);
    // Looked at before opening: opening some devices already does something.
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        error = systemReason(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = kindReason(st.st_mode);
        return false;
    }
    // Non-blocking, and looked at again, in case a FIFO took the name's place meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemReason(errno);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = kindReason(st.st_mode);
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> readAllOf(QFile& file, QString& error) {
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> readText(const QString& fileName, qsizetype maxChars, QString& error) {
    QFile file;
    if (!openForReading(file, fileName, error))
        return std::nullopt;
    TextInput in(file);
    QByteArray text;
    // A megabyte at a time, so that a small limit on a huge file takes no more than it needs.
    while (text.size() < maxChars) {
        const qsizetype had = text.size();
        text.resize(had + std::min<qsizetype>(maxChars - had, 1 << 20));
        const qsizetype n = in.read(text.data() + had, text.size() - had);
        text.resize(had + n);
        if (n == 0)
            break;
    }
    if (in.failed()) {
        error = file.errorString();
        return std::nullopt;
    }
    return text;
}

SaveFile::SaveFile(const QString& fileName) : file_(fileName) {
    file_.setDirectWriteFallback(true);
}

bool SaveFile::write(const QByteArray& bytes) {
    const QFileInfo target(file_.fileName());
    if (target.exists() && !target.isFile())
        return fail(target.isDir() ? systemReason(EISDIR) : NotRegular);
    // Unbuffered, so each failing write says so at once, with its reason.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file_.errorString());
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file_.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(file_.errorString());
        done += n;
    }
    if (!file_.flush())
        return fail(file_.errorString());
        // Some file systems tell a full disk only when the bytes go to the disk: write them out
        // and wait, so that a failure is told here. Putting them on the disk for good is left to
        // the commit's own sync, since a second sync, with nothing left to write, still costs the
        // disk a cache flush. One that cannot sync has nothing to tell.
#ifdef SYNC_FILE_RANGE_WRITE
    constexpr unsigned WriteAndWait =
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    const int written = ::sync_file_range(file_.handle(), 0, 0, WriteAndWait);
#else
    // Elsewhere only a whole sync writes the bytes out.
    const int written = ::fsync(file_.handle());
#endif
    if (written != 0 && errno != EINVAL && errno != ENOTSUP && errno != ESPIPE)
        return fail(systemReason(errno));
    return true;
}

bool SaveFile::commit() {
    if (!file_.isOpen())
        return false;
    if (!file_.commit())
        return fail(file_.errorString());
    return true;
}

bool SaveFile::fail(const QString& reason) {
    error_ = reason;
    if (file_.isOpen())
        file_.cancelWriting();
    return false;
}

bool sameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool writeWholeFile(const QString& fileName, const QByteArray& bytes, QString& error) {
    SaveFile file(fileName);
    if (file.write(bytes) && file.commit())
        return true;
    error = file.error();
    return false;
}

} // namespace bf
