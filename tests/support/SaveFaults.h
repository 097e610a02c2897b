// Ways a save meets trouble, made for real in a temporary folder: a full disk, a read-only folder,
// a read-only file, a device node and a FIFO. A full disk and the permission cases are entered in
// a child process only: its file size limit and its dropped root stay there.
#pragma once

#include "support/SystemWords.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <csignal>
#include <linux/capability.h>
#include <ostream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace bf::test {

enum class SaveFault { FullDisk, ReadOnlyFolder, ReadOnlyFile, DeviceNode, Fifo };

struct SaveFaultCase {
    SaveFault fault;
    const char* name;
    int error;            // the system's error number, or 0: the file is no regular file
    const char* reasonRu; // the reason in Russian, as the editor gives it
    // The reason in the system's words, in the locale the tests run in.
    QString reason() const {
        return error ? systemWords(error) : QStringLiteral("Not a regular file");
    }
};

inline void PrintTo(const SaveFaultCase& c, std::ostream* os) {
    *os << c.name;
}

inline const SaveFaultCase SaveFaultCases[] = {
    {SaveFault::FullDisk, "FullDisk", EFBIG, "Файл слишком велик"},
    {SaveFault::ReadOnlyFolder, "ReadOnlyFolder", EACCES, "Доступ запрещён"},
    {SaveFault::ReadOnlyFile, "ReadOnlyFile", EACCES, "Доступ запрещён"},
    {SaveFault::DeviceNode, "DeviceNode", 0, "Это не обычный файл"},
    {SaveFault::Fifo, "Fifo", 0, "Это не обычный файл"},
};

// Root ignores permission bits. This takes that away from the calling process and from what it
// executes, but keeps it root, so it still reaches every file its build may lie under (a clone
// in a private temporary folder included). False where the process may not change it.
inline bool dropPermissionOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // Out of the bounding set too, or the next exec would give it back to root.
        if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0)
            return false;
        const unsigned bit = 1u << (cap % 32);
        data[cap / 32].effective &= ~bit;
        data[cap / 32].permitted &= ~bit;
        data[cap / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// A file of this size or more no longer fits on the "full disk".
inline constexpr rlim_t FullDiskBytes = 4096;

// Run in the process that saves: files of FullDiskBytes or more no longer fit.
inline void fillDisk() {
    // Ignored, a write past the limit fails with EFBIG instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{FullDiskBytes, FullDiskBytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Run in the process that saves: permission bits hold for it, root or not.
inline void obeyPermissions() {
    if (::geteuid() == 0 && !dropPermissionOverride())
        std::abort();
}

// Run in the process that saves: a save in place keeps its copies and journal in `folder`, not
// in the user's own state folder.
inline void keepRecoveryIn(const QString& folder) {
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    ::setenv("XDG_STATE_HOME", QFile::encodeName(folder).constData(), 1);
}

// A folder that takes no new file (so no temporary file either), holding files that are or are
// not writable: a save there must write in place.
class LockedFolder {
public:
    LockedFolder(const QString& parent, const QString& sub) : path_(parent + "/" + sub) {
        QDir(parent).mkdir(sub);
        ::chmod(QFile::encodeName(parent).constData(), 0777);
    }
    // A file of the folder holding `old`; add them all before lock().
    QString add(const QString& name, const QByteArray& old, bool writable) {
        const QString file = path_ + "/" + name;
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(old);
        f.close();
        ::chmod(QFile::encodeName(file).constData(), writable ? 0666 : 0444);
        files_ << file;
        olds_ << old;
        return file;
    }
    void lock() const { ::chmod(QFile::encodeName(path_).constData(), 0555); }
    // Every file with its old bytes, nothing beside them.
    bool unchanged() const {
        if (QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::System).size() !=
            files_.size())
            return false;
        for (qsizetype i = 0; i < files_.size(); ++i) {
            QFile f(files_[i]);
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != olds_[i])
                return false;
        }
        return true;
    }

private:
    QString path_;
    QStringList files_;
    QList<QByteArray> olds_;
};

// A world's pair in a LockedFolder, old files both, which cannot be saved whole: the heroes
// file is read-only, or the disk takes neither file.
struct LockedPairCase {
    const char* name;
    bool heroesWritable;
    bool fullDisk;
    int error;            // the system's error number of the heroes file's failure
    const char* reasonRu; // its reason in Russian, as the editor gives it
    QString reason() const { return systemWords(error); } // in the system's words
};

inline void PrintTo(const LockedPairCase& c, std::ostream* os) {
    *os << c.name;
}

inline const LockedPairCase LockedPairCases[] = {
    {"HeroesReadOnly", false, false, EACCES, "Доступ запрещён"},
    {"FullDisk", true, true, EFBIG, "Файл слишком велик"},
};

class LockedPair {
public:
    LockedPair(const QString& parent, const LockedPairCase& c)
        : folder_(parent, c.name), fullDisk_(c.fullDisk), state_(parent + "/" + c.name + "-state") {
        territory_ = folder_.add("t.txt", "old territory\r\n", true);
        heroes_ = folder_.add("h.txt", "old heroes\r\n", c.heroesWritable);
        folder_.lock();
    }
    const QString& territory() const { return territory_; }
    const QString& heroes() const { return heroes_; }
    // Run in the process that saves, just before the save.
    void enter() const {
        keepRecoveryIn(state_);
        obeyPermissions();
        if (fullDisk_)
            fillDisk();
    }
    bool unchanged() const { return folder_.unchanged(); }

private:
    LockedFolder folder_;
    bool fullDisk_;
    QString state_;
    QString territory_;
    QString heroes_;
};

// What a save target held before the save, and how to tell that it still does.
class SaveTarget {
public:
    // Makes `name` in a new folder `sub` of folder, under the fault; a regular target holds
    // `old`. Device nodes need root: path() is then empty.
    SaveTarget(const QString& folder, const QString& sub, const QString& name, SaveFault fault,
               const QByteArray& old)
        : fault_(fault), old_(old), state_(folder + "/" + sub + "-state") {
        const QString dir = folder + "/" + sub;
        QDir(folder).mkdir(sub);
        // Whoever the child becomes must reach the folder and, but for one case, write in it.
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        ::chmod(QFile::encodeName(dir).constData(), 0777);
        path_ = dir + "/" + name;
        const QByteArray native = QFile::encodeName(path_);
        switch (fault) {
        case SaveFault::FullDisk:
        case SaveFault::ReadOnlyFile:
            writeOld();
            ::chmod(native.constData(), fault == SaveFault::ReadOnlyFile ? 0444 : 0666);
            break;
        case SaveFault::ReadOnlyFolder:
            ::chmod(QFile::encodeName(dir).constData(), 0555);
            break;
        case SaveFault::DeviceNode:
            // The device of /dev/null, made here so that nothing of the system is at stake.
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                path_.clear();
            break;
        case SaveFault::Fifo:
            ::mkfifo(native.constData(), 0666);
            break;
        }
    }

    const QString& path() const { return path_; }

    // Run in the process that saves, just before the save.
    void enter() const {
        keepRecoveryIn(state_);
        if (fault_ == SaveFault::FullDisk)
            fillDisk();
        if (fault_ == SaveFault::ReadOnlyFolder || fault_ == SaveFault::ReadOnlyFile)
            obeyPermissions();
    }

    // The target as it was: the old bytes, no file where there was none, the same kind of node;
    // and no temporary file left beside it. `besides` files of the folder are other saves'.
    bool unchanged(int besides = 0) const {
        struct stat st {};
        const bool exists = ::stat(QFile::encodeName(path_).constData(), &st) == 0;
        const QDir dir = QFileInfo(path_).dir();
        if (dir.entryList(QDir::Files | QDir::Hidden | QDir::System).size() >
            (exists ? 1 : 0) + besides)
            return false;
        switch (fault_) {
        case SaveFault::FullDisk:
        case SaveFault::ReadOnlyFile: {
            QFile file(path_);
            return exists && S_ISREG(st.st_mode) && file.open(QIODevice::ReadOnly) &&
                   file.readAll() == old_;
        }
        case SaveFault::ReadOnlyFolder:
            return !exists;
        case SaveFault::DeviceNode:
            return exists && S_ISCHR(st.st_mode);
        case SaveFault::Fifo:
            return exists && S_ISFIFO(st.st_mode);
        }
        return false;
    }

private:
    void writeOld() const {
        QFile file(path_);
        file.open(QIODevice::WriteOnly);
        file.write(old_);
    }

    SaveFault fault_;
    QByteArray old_;
    QString state_;
    QString path_;
};

} // namespace bf::test
