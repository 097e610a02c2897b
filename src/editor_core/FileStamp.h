// What a watched file holds, to tell whether another program changed it: its bytes where they
// are few enough to keep, compared byte for byte, else their SHA-1. A map file is kept whole,
// so opening one costs a read and no hash; the hash is worked out only when it is asked for.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace bf::editor {

class FileStamp {
public:
    // Files up to this size are kept as they are: a map file is far smaller.
    static constexpr qint64 KeepBytes = qint64{4} << 20;

    // An unreadable file.
    FileStamp() = default;
    // What the file holds now; unreadable when it cannot be opened or read.
    static FileStamp of(const QString& file);
    // A file known only by the SHA-1 of what it held.
    static FileStamp fromSha1(QByteArray sha1);

    bool readable() const { return readable_; }
    // The SHA-1 of its bytes; empty when unreadable.
    const QByteArray& sha1() const;

    friend bool operator==(const FileStamp& a, const FileStamp& b);

private:
    std::optional<QByteArray> bytes_;
    mutable QByteArray sha1_;
    bool readable_ = false;
};

} // namespace bf::editor
