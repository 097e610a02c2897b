// Bounded reads of regular files and safe whole-file writes, with the system's reason when they
// fail.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace bf {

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

// A save in two steps, so that several files can be written first and put in place together:
// write() fills a temporary file beside the target and writes its bytes out to the disk, so
// that a full disk fails it; commit() syncs the file and renames it over the target. Until commit()
// the target keeps its old bytes. A target that exists and is not a regular file is never replaced.
// Where the folder takes no temporary file but the target itself is writable, the bytes are written
// straight into the target.
class SaveFile {
public:
    explicit SaveFile(const QString& fileName);

    bool write(const QByteArray& bytes);
    bool commit();
    // The system's reason for the last failure.
    const QString& error() const { return error_; }

private:
    bool fail(const QString& reason);

    QSaveFile file_;
    QString error_;
};

// The same file under both names: one inode where both exist, else one cleaned absolute path.
bool sameFile(const QString& a, const QString& b);

// write() and commit() of one SaveFile. False with the reason in `error`.
bool writeWholeFile(const QString& fileName, const QByteArray& bytes, QString& error);

} // namespace bf
