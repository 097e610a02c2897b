// Bounded reads of regular files and safe whole-file writes, with the system's reason when they
// fail.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace bf {

// Writes all of the bytes at offset, going on after an interrupted or partial write; false, with
// errno set (EIO for a write that takes nothing), when the system refuses.
bool writeAll(int fd, const char* data, qsizetype size, off_t offset);

// Opens fileName for reading if it is a regular file. A FIFO, a device or a socket is refused
// without being opened for reading, so it can neither block nor stream without end.
bool openForReading(QFile& file, const QString& fileName, QString& error);

// The rest of an open file's bytes as they stand; nothing, with the system's reason, when a read
// fails part-way (a failing disk), rather than the part read before the failure.
std::optional<QByteArray> readAllOf(QFile& file, QString& error);

// The first maxChars characters of the file as text mode reads them (CR bytes dropped, a byte
// 0x1A ends the file); the rest of the file is never read. Nothing, with the reason, when the
// file cannot be opened or read.
std::optional<QByteArray> readText(const QString& fileName, qsizetype maxChars, QString& error);

// Bytes whose first maxChars characters, as a text-mode reader (TextReader) reads them, are the
// characters readText gives, for a reader that takes no more: the file's own bytes, unchanged
// and read at once, where they are no more than twice maxChars (a file of CR LF lines holds
// fewer characters than bytes, and the reader takes no character beyond), else readText's
// characters.
std::optional<QByteArray> readTextSource(const QString& fileName, qsizetype maxChars,
                                         QString& error);

// A save in two steps, so that several files can be written first and put in place together.
// write() fills a temporary file beside the target and puts its bytes on the disk, so that a full
// disk fails it there; commit() renames it over the target. Where the folder takes no temporary
// file but the target is a writable file, write() opens the target and reserves the room for the
// new bytes without touching the old ones, and commit() overwrites them. Until commit() the
// target keeps its old bytes; after it, rollBack() puts them back. A target that exists and is
// not a regular file is never replaced; a link is followed to the file it names.
class SaveFile {
public:
    explicit SaveFile(const QString& fileName);
    ~SaveFile(); // removes whatever an unfinished save left beside the target
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    bool write(const QByteArray& bytes);
    bool commit();
    // After a commit: the target as it was before it, as far as the system lets.
    bool rollBack();
    // The system's reason for the last failure.
    const QString& error() const { return error_; }

private:
    enum class Mode { None, Temporary, InPlace };
    bool fail(int error);
    bool fail(const QString& reason);
    bool writeTemporary(const QByteArray& bytes, const QByteArray& folder, mode_t mode);
    bool openInPlace(const QByteArray& bytes);
    bool reserve(off_t size);
    bool overwrite(const QByteArray& bytes, off_t size);
    void keepOldFile();
    void closeFile();
    void removeTemporary();
    void giveBackRoom();

    QString name_;
    QByteArray path_;   // the file written, links followed
    QByteArray temp_;   // the temporary file beside it, while there is one
    QByteArray backup_; // a second name of the old file, kept through a rename
    int fd_ = -1;
    Mode mode_ = Mode::None;
    bool existed_ = false;
    bool committed_ = false;
    QByteArray bytes_;              // in place: the new bytes, written at the commit
    std::optional<QByteArray> old_; // in place: the old bytes, for a rollback
    off_t oldSize_ = 0;
    bool grown_ = false;    // in place: the reservation lengthened the file
    bool reserved_ = false; // in place: room reserved past the file's end
    QString error_;
};

// One file of a save that goes together with others.
struct FileSave {
    QString name;
    QByteArray bytes;
};

struct SaveFailure {
    QString file;
    QString reason;
};

// Saves every file or none: each is written (every failure told), then, when all were, each is
// committed; where a commit fails, the files committed before it get their old bytes back.
QList<SaveFailure> saveFiles(const QList<FileSave>& files);

// The name a file is saved under once links are followed and the folder is found as the system
// finds it ("link/.." is the link's parent): two names of one file, new or old, give the same.
QString resolvedName(const QString& fileName);

// The same file under both names: one inode where both exist, else one resolved name.
bool sameFile(const QString& a, const QString& b);

// One file saved as saveFiles saves it. False with the reason in `error`.
bool writeWholeFile(const QString& fileName, const QByteArray& bytes, QString& error);

} // namespace bf
