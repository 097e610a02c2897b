// The journal commit: new files and copies of old bytes written first, a journal that names them,
// the renames or writes in place, and the roll forward or back of a commit a kill left behind.
#include "world/FileCommit.h"

#include "platform_core/SystemReasons.h"
#include "platform_core/WholeFile.h"
#include "world/ContentHash.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace bf {

namespace {

// Beside a target: ".NAME" followed by these and six random characters.
constexpr QByteArrayView NewPart = ".brakkenfold-new-";
constexpr QByteArrayView OldPart = ".brakkenfold-old-";
constexpr QByteArrayView JournalPrefix = ".brakkenfold-journal-";
// In the recovery folder, followed by six random characters.
constexpr QByteArrayView RedoPrefix = "redo-";
constexpr QByteArrayView UndoPrefix = "undo-";
constexpr QByteArrayView RecoveryJournalPrefix = "journal-";
constexpr qsizetype RandomPart = 6;

// Files this commit reads back whole, at most: a map file is far smaller.
constexpr qint64 MaxFileBytes = qint64{64} << 20;
constexpr qint64 MaxJournalBytes = qint64{1} << 20;
// An in-place write goes in pieces of this size, each a step a fault test can stop after.
constexpr qsizetype InPlacePiece = 64 * 1024;
// New bytes from which on a commit hashes its old files on a second thread.
constexpr qsizetype ThreadedHashBytes = 128 * 1024;
// Temporaries of the earlier save, which took no lock: stale once this old.
constexpr time_t LegacyStaleSeconds = 10 * 60;

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

QByteArray baseOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QString reasonOf(int error) {
    return systemReason(error);
}

// A regular file's bytes, read without blocking; nothing (errno set) for anything else, which
// is looked at before it is opened: opening some devices already does something.
std::optional<QByteArray> readWhole(const QByteArray& path, qint64 max) {
    struct stat before {};
    if (::stat(path.constData(), &before) != 0)
        return std::nullopt;
    if (!S_ISREG(before.st_mode)) {
        errno = EINVAL;
        return std::nullopt;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &st) != 0) {
        // errno is the reason
    } else if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
    } else if (st.st_size > max) {
        errno = EFBIG;
    } else {
        QByteArray read(qsizetype(st.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < read.size()) {
            const ssize_t n =
                ::pread(fd, read.data() + done, std::size_t(read.size() - done), done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        if (done == read.size())
            bytes = read;
        else
            errno = EIO;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return bytes;
}

void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A new file of the folder under the prefix and six random characters, open for writing; -1 and
// errno when the folder takes no new file.
int makeUnique(QByteArray& path, const QByteArray& folder, QByteArrayView prefix, mode_t mode) {
    path = folder + '/' + prefix.toByteArray() + "XXXXXX";
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) {
        path.clear();
        return -1;
    }
    ::fchmod(fd, mode);
    return fd;
}

// A second name of the file under the prefix and six random characters, in its folder, made
// straight by link(2) as mkostemp makes a new file's; empty when none can be made.
QByteArray linkUnique(const QByteArray& file, QByteArrayView prefix) {
    static constexpr QByteArrayView Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = folderOf(file) + '/' + prefix.toByteArray();
        for (qsizetype i = 0; i < RandomPart; ++i)
            name += Letters[QRandomGenerator::global()->bounded(int(Letters.size()))];
        if (::link(file.constData(), name.constData()) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

// Files held open together, closed when done with.
struct OpenFiles {
    std::vector<int> fds;
    OpenFiles() = default;
    OpenFiles(const OpenFiles&) = delete;
    OpenFiles& operator=(const OpenFiles&) = delete;
    ~OpenFiles() {
        for (const int fd : fds)
            ::close(fd);
    }
};

// Writes a new file whole and puts it on the disk; its name in `path`, empty on failure.
bool writeNewFile(QByteArray& path, const QByteArray& folder, QByteArrayView prefix, mode_t mode,
                  const QByteArray& bytes) {
    const int fd = makeUnique(path, folder, prefix, mode);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes.constData(), bytes.size(), 0) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!written) {
        ::unlink(path.constData());
        path.clear();
    }
    errno = error;
    return written;
}

// Puts bytes over a file's own, in place; the file keeps its name, inode and mode.
bool writeInPlace(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes.constData(), bytes.size(), 0) &&
                         ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return written;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A folder held against other saves and settlements while this lives. A folder that cannot be
// opened holds nothing and stops nobody: a save there fails on its own.
class FolderLock {
public:
    explicit FolderLock(const QByteArray& folder) {
        fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
            busy_ = true;
        }
    }
    ~FolderLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

// The folders a commit or a settlement holds, taken together or not at all.
class FolderLocks {
public:
    // Takes every folder not yet held; `tries` times 10 ms while one is busy.
    bool take(const QList<QByteArray>& folders, int tries) {
        for (int attempt = 0;; ++attempt) {
            std::vector<QByteArray> taken;
            bool busy = false;
            for (const QByteArray& folder : folders) {
                if (held_.count(folder))
                    continue;
                auto lock = std::make_unique<FolderLock>(folder);
                if (lock->busy()) {
                    busy = true;
                    break;
                }
                held_.emplace(folder, std::move(lock));
                taken.push_back(folder);
            }
            if (!busy)
                return true;
            // Let go of this attempt's folders, so that two savers never wait on each other.
            for (const QByteArray& folder : taken)
                held_.erase(folder);
            if (attempt + 1 >= tries)
                return false;
            const timespec pause{0, 10'000'000};
            ::nanosleep(&pause, nullptr);
        }
    }

private:
    std::map<QByteArray, std::unique_ptr<FolderLock>> held_;
};

// One file of a commit, as its journal names it.
struct Entry {
    QString name;      // as the caller gave it, for the messages
    QByteArray target; // links followed
    bool inPlace = false;
    QByteArray fresh; // the new bytes: a temporary beside the target or a copy in recovery
    QByteArray old;   // the old bytes: a second name beside it or a copy in recovery; or none
    bool existed = false;
    QByteArray newHash;
    QByteArray oldHash; // of the target before, where it existed
};

struct Journal {
    QList<Entry> entries;
    QList<QByteArray> copies; // every copy of the journal, this one among them
};

QString text(const QByteArray& native) {
    return QString::fromLatin1(native.toHex());
}

QByteArray native(const QJsonValue& value) {
    return QByteArray::fromHex(value.toString().toLatin1());
}

// The journal's bytes: its JSON, a line end and the JSON's hash, so that a journal cut short by
// a kill is known for one.
QByteArray journalBytes(const Journal& journal) {
    QJsonArray entries;
    for (const Entry& e : journal.entries)
        entries.append(QJsonObject{{"target", text(e.target)},
                                   {"inPlace", e.inPlace},
                                   {"fresh", text(e.fresh)},
                                   {"old", text(e.old)},
                                   {"existed", e.existed},
                                   {"newHash", QString::fromLatin1(e.newHash)},
                                   {"oldHash", QString::fromLatin1(e.oldHash)}});
    QJsonArray copies;
    for (const QByteArray& copy : journal.copies)
        copies.append(text(copy));
    const QByteArray body =
        QJsonDocument(
            QJsonObject{{"brakkenfold-journal", 1}, {"files", entries}, {"copies", copies}})
            .toJson(QJsonDocument::Compact);
    return body + '\n' + contentHash(body) + '\n';
}

std::optional<Journal> parseJournal(const QByteArray& bytes) {
    const qsizetype cut = bytes.indexOf('\n');
    if (cut < 0 || bytes.mid(cut + 1) != contentHash(bytes.left(cut)) + '\n')
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(bytes.left(cut)).object();
    if (object.value("brakkenfold-journal").toInt() != 1)
        return std::nullopt;
    Journal journal;
    for (const QJsonValue& value : object.value("files").toArray()) {
        const QJsonObject o = value.toObject();
        Entry e;
        e.target = native(o.value("target"));
        e.name = QFile::decodeName(e.target);
        e.inPlace = o.value("inPlace").toBool();
        e.fresh = native(o.value("fresh"));
        e.old = native(o.value("old"));
        e.existed = o.value("existed").toBool();
        e.newHash = o.value("newHash").toString().toLatin1();
        e.oldHash = o.value("oldHash").toString().toLatin1();
        if (e.target.isEmpty())
            return std::nullopt;
        journal.entries << e;
    }
    for (const QJsonValue& value : object.value("copies").toArray())
        journal.copies << native(value);
    return journal;
}

// A file holding exactly the bytes of the hash.
bool holds(const QByteArray& path, const QByteArray& hash) {
    if (path.isEmpty() || hash.isEmpty())
        return false;
    const auto bytes = readWhole(path, MaxFileBytes);
    return bytes && contentHash(*bytes) == hash;
}

bool absent(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) != 0 && errno == ENOENT;
}

// Puts the bytes of `source` (holding `hash`) on the entry's target, by a rename or in place.
bool putBack(const Entry& e, const QByteArray& source) {
    if (!e.inPlace) {
        if (::rename(source.constData(), e.target.constData()) != 0)
            return false;
        syncFolder(folderOf(e.target));
        return true;
    }
    const auto bytes = readWhole(source, MaxFileBytes);
    return bytes && writeInPlace(e.target, *bytes);
}

enum class Settle { AsFound, Back };

// Every entry with its new bytes where they are all to be had (unless told back), else with its
// old ones; then nothing of the commit is left but the targets. The entries that could not be
// settled.
QList<SaveFailure> settle(const Journal& journal, Settle how) {
    const bool forward =
        how == Settle::AsFound &&
        std::all_of(journal.entries.begin(), journal.entries.end(), [](const Entry& e) {
            return holds(e.target, e.newHash) || holds(e.fresh, e.newHash);
        });
    QList<SaveFailure> failures;
    for (const Entry& e : journal.entries) {
        bool settled = true;
        if (forward) {
            if (!holds(e.target, e.newHash))
                settled = putBack(e, e.fresh);
        } else if (!e.existed) {
            // The new file had no old one: it goes.
            if (!absent(e.target) && holds(e.target, e.newHash))
                settled = ::unlink(e.target.constData()) == 0;
        } else if (!holds(e.target, e.oldHash)) {
            settled = holds(e.old, e.oldHash) && putBack(e, e.old);
        }
        if (!settled)
            failures << SaveFailure{e.name, reasonOf(errno ? errno : EIO)};
    }
    for (const Entry& e : journal.entries)
        for (const QByteArray& extra : {e.fresh, e.inPlace ? e.old : QByteArray()})
            if (!extra.isEmpty())
                ::unlink(extra.constData());
    // A second name of the old file goes only after the commit settled: it may be the way back.
    for (const Entry& e : journal.entries)
        if (!e.inPlace && !e.old.isEmpty())
            ::unlink(e.old.constData());
    for (const Entry& e : journal.entries)
        syncFolder(folderOf(e.target));
    for (const QByteArray& copy : journal.copies)
        ::unlink(copy.constData());
    for (const QByteArray& copy : journal.copies)
        syncFolder(folderOf(copy));
    return failures;
}

QList<QByteArray> foldersOf(const Journal& journal) {
    QList<QByteArray> folders;
    for (const Entry& e : journal.entries)
        folders << folderOf(e.target) << (e.inPlace ? folderOf(e.fresh) : QByteArray());
    for (const QByteArray& copy : journal.copies)
        folders << folderOf(copy);
    folders.removeAll(QByteArray());
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    return folders;
}

QList<QByteArray> namesIn(const QByteArray& folder) {
    QList<QByteArray> names;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
        if (const QByteArray name(entry->d_name); name != "." && name != "..")
            names << name;
    ::closedir(dir);
    return names;
}

// ".NAME<part>XXXXXX": this program's temporary of NAME.
bool isTemporary(const QByteArray& name, QByteArrayView part) {
    const qsizetype at = name.lastIndexOf(part);
    return name.startsWith('.') && at > 1 && name.size() == at + part.size() + RandomPart;
}

// The earlier save's temporaries, ".NAME.save-XXXXXX" and ".NAME.old-XXXXXX" beside NAME,
// which took no lock: gone once older than any save that may still be running.
bool isStaleLegacy(const QByteArray& folder, const QByteArray& name) {
    for (QByteArrayView part : {QByteArrayView(".save-"), QByteArrayView(".old-")}) {
        if (!isTemporary(name, part))
            continue;
        const QByteArray target = folder + '/' + name.mid(1, name.lastIndexOf(part) - 1);
        struct stat st {};
        struct stat own {};
        if (::stat(target.constData(), &st) != 0 ||
            ::lstat((folder + '/' + name).constData(), &own) != 0 || !S_ISREG(own.st_mode))
            return false;
        return ::time(nullptr) - own.st_mtime > LegacyStaleSeconds;
    }
    return false;
}

void settleFolder(const QByteArray& given, bool recovery) {
    const QByteArrayView journalPrefix = recovery ? RecoveryJournalPrefix : JournalPrefix;
    // Nearly always nothing is left: a look at the names, with no hold taken, says so. All that
    // a save leaves beside its files is hidden.
    const QList<QByteArray> before = namesIn(given);
    if (std::none_of(before.begin(), before.end(),
                     [&](const QByteArray& name) { return recovery || name.startsWith('.'); }))
        return;
    // Held and compared under the name the journals give it.
    char real[PATH_MAX];
    if (!::realpath(given.constData(), real))
        return;
    const QByteArray folder(real);
    FolderLocks locks;
    if (!locks.take({folder}, 1))
        return; // a save is running there: it finishes its own commit
    for (const QByteArray& name : namesIn(folder)) {
        if (!name.startsWith(journalPrefix))
            continue;
        const QByteArray path = folder + '/' + name;
        const auto bytes = readWhole(path, MaxJournalBytes);
        const auto journal = bytes ? parseJournal(*bytes) : std::nullopt;
        if (!journal) {
            // Cut short before the commit began: nothing was put in place.
            struct stat st {};
            if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode))
                ::unlink(path.constData());
            continue;
        }
        if (locks.take(foldersOf(*journal), 1))
            settle(*journal, Settle::AsFound);
    }
    for (const QByteArray& name : namesIn(folder)) {
        const bool stale = recovery
                               ? (name.startsWith(RedoPrefix) || name.startsWith(UndoPrefix)) &&
                                     name.size() == qsizetype(RedoPrefix.size()) + RandomPart
                               : isTemporary(name, NewPart) || isTemporary(name, OldPart) ||
                                     isStaleLegacy(folder, name);
        if (stale)
            ::unlink((folder + '/' + name).constData());
    }
}

struct Hashes {
    QList<QByteArray> fresh; // of each file's new bytes
    QList<QByteArray> old;   // of each target's bytes; empty where it had none or was not read
};

// A commit under way: what it wrote so far, to be put in place or taken back.
class Commit {
public:
    Commit(const QList<FileSave>& files, const UnsafeSave& unsafe, const CommitWatch& watch)
        : files_(files), unsafe_(unsafe), watch_(watch) {}
    ~Commit() {
        if (!settled_)
            discard();
    }

    QList<SaveFailure> run() {
        // Every file is looked at and written, so that each failure is told.
        look();
        if (!lock())
            return failures_;
        std::future<QList<QByteArray>> oldHashes = oldHashesLater();
        Hashes made;
        if (!writeNew(oldHashes, made))
            return failures_;
        for (qsizetype i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            e.newHash = made.fresh[i];
            if (!e.inPlace && e.existed)
                keepOldName(e, made.old[i]);
        }
        if (!writeJournals())
            return failures_;
        for (qsizetype i = 0; i < entries_.size(); ++i) {
            if (apply(i))
                continue;
            failures_ << SaveFailure{entries_[i].name, reasonOf(errno)};
            takeBack();
            return failures_;
        }
        finish();
        settled_ = true;
        step(QStringLiteral("done"));
        return failures_;
    }

private:
    void step(const QString& what) const {
        if (watch_)
            watch_(what);
    }
    bool fail(const Entry& e, int error) {
        failures_ << SaveFailure{e.name, reasonOf(error)};
        return false;
    }
    bool fail(const Entry& e, const QString& reason) {
        failures_ << SaveFailure{e.name, reason};
        return false;
    }

    // Each target as it stands: a regular file the user may write, or none yet.
    void look() {
        for (const FileSave& file : files_) {
            Entry e;
            e.name = file.name;
            e.target = QFile::encodeName(resolvedName(file.name));
            mode_t mode = 0666 & ~currentUmask();
            struct stat st {};
            if (::stat(e.target.constData(), &st) == 0) {
                if (!S_ISREG(st.st_mode)) {
                    fail(e, S_ISDIR(st.st_mode) ? reasonOf(EISDIR) : notRegularFileReason());
                } else {
                    e.existed = true;
                    mode = st.st_mode & 07777;
                    // Opened for writing, not emptied: a file the user may not write is not
                    // replaced either.
                    const int fd = ::open(e.target.constData(), O_WRONLY | O_CLOEXEC);
                    if (fd < 0)
                        fail(e, errno);
                    else
                        ::close(fd);
                }
            } else if (errno != ENOENT) {
                fail(e, errno);
            }
            entries_ << e;
            bytes_ << file.bytes;
            modes_ << mode;
            olds_ << QByteArray();
            refused_ << (failures_.size() > refusedCount());
        }
    }

    qsizetype refusedCount() const { return std::count(refused_.begin(), refused_.end(), true); }

    bool lock() {
        QList<QByteArray> folders;
        for (const Entry& e : entries_)
            folders << folderOf(e.target);
        std::sort(folders.begin(), folders.end());
        if (locks_.take(folders, 300))
            return true;
        return fail(entries_.first(), EAGAIN);
    }

    // Every new file written beside its target, then flushed. The disk is given each file's
    // bytes as soon as they are written and writes them out while the journal's hashes are
    // made, so that the flushes that follow wait for little more than the disk's own flush.
    bool writeNew(std::future<QList<QByteArray>>& oldHashes, Hashes& made) {
        OpenFiles open;
        std::vector<qsizetype> written; // the entry of each of open.fds
        for (qsizetype i = 0; i < entries_.size(); ++i) {
            if (refused_[i])
                continue;
            Entry& e = entries_[i];
            const QByteArray folder = folderOf(e.target);
            const QByteArray prefix = '.' + baseOf(e.target) + NewPart.toByteArray();
            const int fd = makeUnique(e.fresh, folder, prefix, modes_[i]);
            if (fd < 0) {
                if (e.existed && (errno == EACCES || errno == EPERM))
                    prepareInPlace(i);
                else
                    fail(e, errno);
                continue;
            }
            open.fds.push_back(fd);
            const bool ok = writeAll(fd, bytes_[i].constData(), bytes_[i].size(), 0);
            const int error = errno;
            step(QStringLiteral("write ") + e.name);
            if (!ok) {
                fail(e, error);
                open.fds.pop_back();
                ::close(fd);
                continue;
            }
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); // only a start: no error to tell
            written.push_back(i);
        }
        if (failures_.isEmpty()) {
            for (const QByteArray& bytes : bytes_)
                made.fresh << contentHash(bytes);
            made.old = oldHashes.get();
        }
        for (std::size_t k = 0; k < written.size(); ++k) {
            const Entry& e = entries_[written[k]];
            // Its size is all the metadata a reader needs; the name is made durable with the
            // journal's, by the folder's sync.
            if (::fdatasync(open.fds[k]) != 0)
                fail(e, errno);
            else
                step(QStringLiteral("flush ") + e.name);
        }
        return failures_.isEmpty();
    }

    // The hashes of the old files, on a thread of their own from before the new files are
    // written, as the journal needs them for the second names it gives them; small files are
    // hashed sooner than a thread is started. The old bytes are read before that name is made;
    // the folder's hold keeps this program's other saves from changing them.
    std::future<QList<QByteArray>> oldHashesLater() const {
        QList<QByteArray> olds;
        qsizetype size = 0;
        for (qsizetype i = 0; i < entries_.size(); ++i) {
            olds << (entries_[i].existed ? entries_[i].target : QByteArray());
            size += bytes_[i].size();
        }
        const auto hash = [olds] {
            QList<QByteArray> made;
            for (const QByteArray& path : olds) {
                const auto old = path.isEmpty() ? std::nullopt : readWhole(path, MaxFileBytes);
                made << (old ? contentHash(*old) : QByteArray());
            }
            return made;
        };
        try {
            return std::async(size > ThreadedHashBytes ? std::launch::async : std::launch::deferred,
                              hash);
        } catch (const std::system_error&) {
            return std::async(std::launch::deferred, hash); // no thread to be had: here
        }
    }

    // The target, in a folder that takes no new file: read for its old bytes, its room reserved
    // for the new ones, and both kept in the recovery folder where there is one.
    void prepareInPlace(qsizetype i) {
        Entry& e = entries_[i];
        const QByteArray& bytes = bytes_[i];
        e.inPlace = true;
        const auto old = readWhole(e.target, MaxFileBytes);
        if (!old) {
            fail(e, errno == EINVAL ? notRegularFileReason() : reasonOf(errno));
            return;
        }
        e.oldHash = contentHash(*old);
        olds_[i] = *old;
        if (!reserve(e, qint64(old->size()), bytes.size()))
            return;
        if (!keepInRecovery(e, *old, bytes)) {
            if (unsafe_)
                unsafe_(e.name);
        } else {
            step(QStringLiteral("keep ") + e.name);
        }
    }

    // Room for the new bytes from the file's start, so that writing them cannot fail for want of
    // space; a failed save gives it back.
    bool reserve(const Entry& e, qint64 oldSize, qint64 size) {
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            rlim_t(size) > limit.rlim_cur)
            return fail(e, EFBIG);
        if (size <= oldSize)
            return true; // the file's own blocks hold the new bytes
        const int fd = ::open(e.target.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return fail(e, errno);
        int result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size));
        int error = errno;
        if (result != 0 && (error == EOPNOTSUPP || error == ENOSYS)) {
            error = ::posix_fallocate(fd, off_t(oldSize), off_t(size - oldSize));
            result = error == 0 ? 0 : -1;
        }
        if (result == 0)
            reserved_.push_back({e.target, oldSize});
        else
            ::ftruncate(fd, off_t(oldSize)); // gives back what a part of the room took
        ::close(fd);
        return result == 0 || fail(e, error);
    }

    bool keepInRecovery(Entry& e, const QByteArray& old, const QByteArray& bytes) {
        const QString folder = recoveryFolder();
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return false;
        const QByteArray r = QFile::encodeName(folder);
        ::chmod(r.constData(), 0700);
        if (!locks_.take({r}, 300))
            return false;
        if (!writeNewFile(e.fresh, r, RedoPrefix, 0600, bytes))
            return false;
        if (!writeNewFile(e.old, r, UndoPrefix, 0600, old)) {
            ::unlink(e.fresh.constData());
            e.fresh.clear();
            return false;
        }
        recovery_ = r;
        return true;
    }

    // A second name of the old file beside it, the way back should the commit be undone; a file
    // system without second names has none.
    void keepOldName(Entry& e, const QByteArray& oldHash) {
        if (oldHash.isEmpty())
            return; // its bytes could not be read: nothing to check a way back against
        e.old = linkUnique(e.target, '.' + baseOf(e.target) + OldPart.toByteArray());
        if (e.old.isEmpty())
            return;
        e.oldHash = oldHash;
        step(QStringLiteral("old ") + e.name);
    }

    Journal journal() const { return {entries_, journals_}; }

    // A copy of the journal in every folder a target is renamed in and in the recovery folder,
    // so that opening any one of the files finds it.
    bool writeJournals() {
        QList<QByteArray> folders;
        for (const Entry& e : entries_)
            if (!e.inPlace)
                folders << folderOf(e.target);
        std::sort(folders.begin(), folders.end());
        folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
        if (!recovery_.isEmpty())
            folders << recovery_;
        // Every copy names all of them, so all are made before any is written.
        OpenFiles open;
        for (const QByteArray& folder : folders) {
            QByteArray path;
            const int fd = makeUnique(
                path, folder, folder == recovery_ ? RecoveryJournalPrefix : JournalPrefix, 0600);
            if (fd < 0)
                return fail(entries_.first(), errno);
            open.fds.push_back(fd);
            journals_ << path;
        }
        const QByteArray bytes = journalBytes(journal());
        for (qsizetype i = 0; i < journals_.size(); ++i) {
            const int fd = open.fds[std::size_t(i)];
            if (!writeAll(fd, bytes.constData(), bytes.size(), 0) || ::fdatasync(fd) != 0)
                return fail(entries_.first(), errno);
            // The journal's name, the new files' and the old ones' second names, all on the
            // disk before any rename can be.
            syncFolder(folderOf(journals_[i]));
        }
        journalsWritten_ = true;
        step(QStringLiteral("journal"));
        return true;
    }

    bool apply(qsizetype i) {
        const Entry& e = entries_[i];
        if (!e.inPlace) {
            // Made durable by finish(), one sync a folder: until then the journal on the disk
            // finishes or undoes the commit.
            if (::rename(e.fresh.constData(), e.target.constData()) != 0)
                return false;
            step(QStringLiteral("rename ") + e.name);
            return true;
        }
        const QByteArray& bytes = bytes_[i];
        const int fd = ::open(e.target.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        bool written = true;
        for (qsizetype at = 0; written && at < bytes.size(); at += InPlacePiece) {
            written = writeAll(fd, bytes.constData() + at,
                               std::min<qsizetype>(InPlacePiece, bytes.size() - at), off_t(at));
            if (written)
                step(QStringLiteral("in place ") + e.name);
        }
        written = written && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        errno = error;
        return written;
    }

    // Every file in place: the renames put on the disk, then what the commit kept beside them
    // and its journals removed. A crash before the removal reaches the disk leaves a journal
    // whose every target holds its new bytes, which the next opening finishes as this does.
    void finish() {
        QList<QByteArray> renamedIn;
        for (const Entry& e : entries_)
            if (!e.inPlace && !renamedIn.contains(folderOf(e.target)))
                renamedIn << folderOf(e.target);
        for (const QByteArray& folder : renamedIn)
            syncFolder(folder);
        for (const Entry& e : entries_)
            for (const QByteArray& extra : {e.inPlace ? e.fresh : QByteArray(), e.old})
                if (!extra.isEmpty())
                    ::unlink(extra.constData());
        for (const QByteArray& copy : journals_)
            ::unlink(copy.constData());
        for (const QByteArray& folder : foldersOf(journal()))
            syncFolder(folder);
    }

    // A commit that failed on the way: every file gets its old bytes back, those written in place
    // without a copy in the recovery folder from memory.
    void takeBack() {
        for (qsizetype i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.inPlace && e.old.isEmpty() && !holds(e.target, e.oldHash) &&
                !writeInPlace(e.target, olds_[i]))
                failures_ << SaveFailure{e.name, reasonOf(errno)};
        }
        failures_ << settle(journal(), Settle::Back);
        settled_ = true;
        discard();
    }

    // What a commit that never reached its journal wrote: gone, and the room it set aside given
    // back. After the journal, settle() takes the place of this.
    void discard() {
        if (journalsWritten_ && !settled_)
            return;
        for (const Entry& e : entries_)
            for (const QByteArray& extra : {e.fresh, e.old})
                if (!extra.isEmpty())
                    ::unlink(extra.constData());
        for (const QByteArray& journal : journals_)
            ::unlink(journal.constData());
        if (!failures_.isEmpty())
            for (const auto& [target, size] : reserved_)
                if (struct stat st{}; ::stat(target.constData(), &st) == 0 && st.st_size <= size)
                    ::truncate(target.constData(), off_t(size));
    }

    const QList<FileSave>& files_;
    const UnsafeSave& unsafe_;
    const CommitWatch& watch_;
    QList<Entry> entries_;
    QList<QByteArray> bytes_;
    QList<mode_t> modes_;
    QList<QByteArray> olds_; // in place: the old bytes
    QList<bool> refused_;    // failed when looked at
    FolderLocks locks_;
    QByteArray recovery_;
    QList<QByteArray> journals_;
    bool journalsWritten_ = false;
    bool settled_ = false;
    std::vector<std::pair<QByteArray, qint64>> reserved_;
    QList<SaveFailure> failures_;
};

} // namespace

std::optional<std::pair<QString, QString>> oneFileTwice(const QList<FileSave>& files) {
    for (qsizetype i = 0; i < files.size(); ++i)
        for (qsizetype j = i + 1; j < files.size(); ++j)
            if (sameFile(files[i].name, files[j].name))
                return std::pair{files[i].name, files[j].name};
    return std::nullopt;
}

QList<SaveFailure> commitFiles(const QList<FileSave>& files, const UnsafeSave& unsafe,
                               const CommitWatch& watch) {
    if (const auto twice = oneFileTwice(files))
        return {{twice->second, systemReason(EEXIST)}};
    for (const FileSave& file : files)
        settleBeside(file.name);
    return Commit(files, unsafe, watch).run();
}

void settleBeside(const QString& fileName) {
    // A save writes beside the file a link names; any other name's folder is the one it is in,
    // as the system finds it.
    const QByteArray name = QFile::encodeName(fileName);
    struct stat own {};
    const bool link = ::lstat(name.constData(), &own) == 0 && S_ISLNK(own.st_mode);
    const qsizetype slash = name.lastIndexOf('/');
    settleFolder(link         ? folderOf(QFile::encodeName(resolvedName(fileName)))
                 : slash < 0  ? QByteArray(".")
                 : slash == 0 ? QByteArray("/")
                              : name.left(slash),
                 false);
    const QByteArray recovery = QFile::encodeName(recoveryFolder());
    if (struct stat st{};
        !recovery.isEmpty() && ::stat(recovery.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        settleFolder(recovery, true);
}

QString recoveryFolder() {
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    QString base;
    if (state.startsWith('/')) {
        base = QFile::decodeName(state);
    } else {
        const QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/'))
            return {};
        base = QFile::decodeName(home) + QStringLiteral("/.local/state");
    }
    return base + QStringLiteral("/brakkenfold/recovery");
}

} // namespace bf
