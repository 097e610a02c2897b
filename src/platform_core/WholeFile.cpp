// Regular-file reads through the text-mode stream; saves through a temporary file renamed over the
// target, or written in place into room reserved first, checked at every step.
#include "platform_core/WholeFile.h"

#include "platform_core/SystemReasons.h"
#include "platform_core/TextStream.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bf {

namespace {

QString kindReason(mode_t mode) {
    return S_ISDIR(mode) ? systemReason(EISDIR) : notRegularFileReason();
}

// Old bytes kept for a rollback of a save in place, at most: a map file is far smaller, and a
// file larger than this is overwritten without the way back.
constexpr off_t KeepOldBytes = off_t{64} << 20;

std::optional<QByteArray> readAll(int fd, off_t size) {
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pread(fd, bytes.data() + done, std::size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        done += n;
    }
    return bytes;
}

// Some file systems tell a full disk only when the bytes go to the disk: write them out and wait,
// so that a failure is told before anything is replaced. Putting them on the disk for good is
// left to the commit's own sync, since a second sync, with nothing left to write, still costs the
// disk a cache flush. One that cannot sync has nothing to tell.
bool writeOut(int fd) {
#ifdef SYNC_FILE_RANGE_WRITE
    constexpr unsigned WriteAndWait =
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    const int written = ::sync_file_range(fd, 0, 0, WriteAndWait);
#else
    // Elsewhere only a whole sync writes the bytes out.
    const int written = ::fsync(fd);
#endif
    return written == 0 || errno == EINVAL || errno == ENOTSUP || errno == ESPIPE;
}

// A file's name beside it, not yet taken: ".NAME.WHAT-XXXXXX".
QByteArray besideName(const QByteArray& path, const char* what) {
    const qsizetype slash = path.lastIndexOf('/');
    return path.left(slash + 1) + '.' + path.mid(slash + 1) + '.' + what + "-XXXXXX";
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The descriptor of fileName opened for reading if it is a regular file, with its size; -1,
// with the reason, otherwise. A FIFO, a device or a socket is refused without being opened for
// reading, so it can neither block nor stream without end.
int openRegular(const QByteArray& path, off_t& size, QString& error) {
    // Looked at before opening: opening some devices already does something.
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        error = systemReason(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = kindReason(st.st_mode);
        return -1;
    }
    // Non-blocking, and looked at again, in case a FIFO took the name's place meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemReason(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = kindReason(st.st_mode);
        ::close(fd);
        return -1;
    }
    size = st.st_size;
    return fd;
}

// The first maxChars text-mode characters of an open file, from where it stands.
std::optional<QByteArray> textOf(QFile& file, qsizetype maxChars, QString& error) {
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

// The whole of a file of `size` bytes, from its start; false with the reason when a read fails,
// and `grown` when it holds more bytes than that.
bool readWholeOf(int fd, off_t size, QByteArray& bytes, bool& grown, QString& error) {
    // One byte more than its size, to see a file that grew meanwhile.
    bytes.resize(qsizetype(size) + 1);
    qsizetype used = 0;
    while (used < bytes.size()) {
        const qsizetype asked = bytes.size() - used;
        const ssize_t n = ::read(fd, bytes.data() + used, std::size_t(asked));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = systemReason(errno);
            return false;
        }
        used += n;
        // A regular file reads short only at its end: all that its size told is there.
        if (n == 0 || (n < asked && used == qsizetype(size)))
            break;
    }
    grown = used > qsizetype(size);
    bytes.truncate(used);
    return true;
}

} // namespace

bool writeAll(int fd, const char* data, qsizetype size, off_t offset) {
    for (qsizetype done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, data + done, std::size_t(size - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool openForReading(QFile& file, const QString& fileName, QString& error) {
    off_t size = 0;
    const int fd = openRegular(QFile::encodeName(fileName), size, error);
    if (fd < 0)
        return false;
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
    return textOf(file, maxChars, error);
}

std::optional<QByteArray> readTextSource(const QString& fileName, qsizetype maxChars,
                                         QString& error) {
    off_t size = 0;
    const int fd = openRegular(QFile::encodeName(fileName), size, error);
    if (fd < 0)
        return std::nullopt;
    if (size <= 2 * off_t(maxChars)) {
        // Read with the system's calls alone: on a file this small, each call of a device's
        // set-up costs as much as the reading.
        QByteArray bytes;
        bool grown = false;
        const bool read = readWholeOf(fd, size, bytes, grown, error);
        if (!read || !grown) {
            ::close(fd);
            if (!read)
                return std::nullopt;
            return bytes;
        }
        // It grew meanwhile: read as text from its start.
        if (::lseek(fd, 0, SEEK_SET) != 0) {
            error = systemReason(errno);
            ::close(fd);
            return std::nullopt;
        }
    }
    // The same descriptor, so that the file is opened once.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return std::nullopt;
    }
    return textOf(file, maxChars, error);
}

SaveFile::SaveFile(const QString& fileName) : name_(fileName) {}

SaveFile::~SaveFile() {
    closeFile();
    giveBackRoom();
    removeTemporary();
    if (!backup_.isEmpty())
        ::unlink(backup_.constData());
}

bool SaveFile::write(const QByteArray& bytes) {
    path_ = QFile::encodeName(resolvedName(name_));
    struct stat st {};
    if (::stat(path_.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return fail(kindReason(st.st_mode));
        existed_ = true;
        oldSize_ = st.st_size;
        // Opened for writing, not emptied: a file the user may not write is not replaced either.
        fd_ = ::open(path_.constData(), O_RDWR | O_CLOEXEC);
        if (fd_ < 0 && errno == EACCES)
            fd_ = ::open(path_.constData(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0)
            return fail(errno);
    } else if (errno != ENOENT) {
        return fail(errno);
    }
    const qsizetype slash = path_.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path_.left(slash) : QByteArray("/");
    const mode_t mode = existed_ ? st.st_mode & 07777 : 0666 & ~currentUmask();
    if (writeTemporary(bytes, folder, mode))
        return true;
    if (temp_.isEmpty() && existed_ && (errno == EACCES || errno == EPERM))
        return openInPlace(bytes); // the folder takes no new file, but the file itself is open
    return fail(errno);
}

bool SaveFile::writeTemporary(const QByteArray& bytes, const QByteArray& folder, mode_t mode) {
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    QByteArray temp = besideName(path_, "save");
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    temp_ = temp;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    mode_ = Mode::Temporary;
    return ::fchmod(fd_, mode) == 0 && writeAll(fd_, bytes.constData(), bytes.size(), 0) &&
           writeOut(fd_);
}

bool SaveFile::openInPlace(const QByteArray& bytes) {
    mode_ = Mode::InPlace;
    // Kept for a rollback where it can be read back.
    if (oldSize_ <= KeepOldBytes)
        old_ = readAll(fd_, oldSize_);
    if (!reserve(off_t(bytes.size())))
        return fail(errno);
    bytes_ = bytes;
    return true;
}

// Room for size bytes from the start of the file, so that writing them cannot fail for want of
// space: beyond the file's end without changing its length where the system can, else by
// lengthening it, which a failure takes back.
bool SaveFile::reserve(off_t size) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        rlim_t(size) > limit.rlim_cur) {
        errno = EFBIG;
        return false;
    }
    if (size == 0)
        return true;
    if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, size) == 0) {
        reserved_ = true;
        return true;
    }
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    if (size <= oldSize_)
        return true; // the file's own blocks hold the new bytes
    grown_ = true;
    const int error = ::posix_fallocate(fd_, oldSize_, size - oldSize_);
    if (error == 0)
        return true;
    if (::ftruncate(fd_, oldSize_) == 0)
        grown_ = false;
    errno = error;
    return false;
}

bool SaveFile::overwrite(const QByteArray& bytes, off_t size) {
    return writeAll(fd_, bytes.constData(), bytes.size(), 0) && ::ftruncate(fd_, size) == 0 &&
           ::fsync(fd_) == 0;
}

bool SaveFile::commit() {
    if (committed_ || fd_ < 0 || mode_ == Mode::None)
        return false;
    if (mode_ == Mode::InPlace) {
        if (!overwrite(bytes_, off_t(bytes_.size()))) {
            const int error = errno;
            if (old_)
                overwrite(*old_, oldSize_);
            return fail(error);
        }
    } else {
        if (::fsync(fd_) != 0)
            return fail(errno);
        if (existed_)
            keepOldFile();
        if (::rename(temp_.constData(), path_.constData()) != 0)
            return fail(errno);
        temp_.clear();
    }
    committed_ = true;
    closeFile();
    return true;
}

// A second name for the old file, so that a rollback can put it back; where the file system has
// no second names, there is no way back.
void SaveFile::keepOldFile() {
    QByteArray backup = besideName(path_, "old");
    const int fd = ::mkostemp(backup.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    ::close(fd);
    ::unlink(backup.constData());
    if (::link(path_.constData(), backup.constData()) == 0)
        backup_ = backup;
}

bool SaveFile::rollBack() {
    if (!committed_)
        return false;
    committed_ = false;
    if (mode_ == Mode::InPlace) {
        if (!old_)
            return fail(systemReason(EIO));
        fd_ = ::open(path_.constData(), O_WRONLY | O_CLOEXEC);
        const bool back = fd_ >= 0 && overwrite(*old_, oldSize_);
        const int error = errno;
        closeFile();
        return back || fail(error);
    }
    if (!existed_)
        return ::unlink(path_.constData()) == 0 || fail(errno);
    if (backup_.isEmpty())
        return fail(systemReason(EIO));
    if (::rename(backup_.constData(), path_.constData()) != 0)
        return fail(errno);
    backup_.clear();
    return true;
}

bool SaveFile::fail(int error) {
    return fail(systemReason(error));
}

bool SaveFile::fail(const QString& reason) {
    error_ = reason;
    closeFile();
    removeTemporary();
    if (grown_ && ::truncate(path_.constData(), oldSize_) == 0)
        grown_ = false;
    giveBackRoom();
    return false;
}

// The room reserved past the file's end for a save in place that was never made: cutting the
// file at its own length lets the file system take it back.
void SaveFile::giveBackRoom() {
    struct stat st {};
    if (reserved_ && !committed_ && ::stat(path_.constData(), &st) == 0 && st.st_size == oldSize_)
        ::truncate(path_.constData(), oldSize_);
    reserved_ = false;
}

void SaveFile::closeFile() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void SaveFile::removeTemporary() {
    if (!temp_.isEmpty())
        ::unlink(temp_.constData());
    temp_.clear();
}

QList<SaveFailure> saveFiles(const QList<FileSave>& files) {
    std::vector<std::unique_ptr<SaveFile>> saves;
    QList<SaveFailure> failures;
    for (const FileSave& file : files) {
        saves.push_back(std::make_unique<SaveFile>(file.name));
        if (!saves.back()->write(file.bytes))
            failures << SaveFailure{file.name, saves.back()->error()};
    }
    if (!failures.isEmpty())
        return failures;
    for (std::size_t i = 0; i < saves.size(); ++i) {
        if (saves[i]->commit())
            continue;
        failures << SaveFailure{files[qsizetype(i)].name, saves[i]->error()};
        for (std::size_t j = i; j-- > 0;)
            if (!saves[j]->rollBack())
                failures << SaveFailure{files[qsizetype(j)].name, saves[j]->error()};
        break;
    }
    return failures;
}

QString resolvedName(const QString& fileName) {
    QByteArray path = QFile::encodeName(fileName);
    if (!path.startsWith('/'))
        path = QFile::encodeName(QDir::currentPath()) + '/' + path;
    // The folder as the system finds it, so that "link/.." is the link's parent, not the folder
    // the text names; then the links of the last part, as the system follows them.
    for (int hops = 0; hops < 40; ++hops) {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray base = path.mid(slash + 1);
        if (base.isEmpty() || base == "." || base == "..") {
            char real[PATH_MAX];
            return ::realpath(path.constData(), real) ? QFile::decodeName(real)
                                                      : QDir::cleanPath(QFile::decodeName(path));
        }
        char real[PATH_MAX];
        if (!::realpath(slash > 0 ? path.left(slash).constData() : "/", real))
            return QDir::cleanPath(QFile::decodeName(path));
        const QByteArray folder(real);
        path = (folder == "/" ? QByteArray() : folder) + '/' + base;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target - 1);
        if (n < 0)
            break;
        const QByteArray link(target, n);
        path = link.startsWith('/') ? link : folder + '/' + link;
    }
    return QFile::decodeName(path);
}

bool sameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return resolvedName(a) == resolvedName(b);
}

bool writeWholeFile(const QString& fileName, const QByteArray& bytes, QString& error) {
    const QList<SaveFailure> failures = saveFiles({{fileName, bytes}});
    if (failures.isEmpty())
        return true;
    error = failures.first().reason;
    return false;
}

} // namespace bf
