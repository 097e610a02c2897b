// Kept bytes, or their hash streamed from a file too large to keep.
#include "editor_core/FileStamp.h"

#include <QCryptographicHash>
#include <QFile>

namespace bf::editor {

// Takes and compares snapshots of files, holding bytes up to KeepBytes and a streamed SHA-1 above
// it. In of(), readable_ is set last, so each early return yields an unreadable stamp.
FileStamp FileStamp::of(const QString& file) {
    QFile f(file);
    FileStamp stamp;
    if (!f.open(QIODevice::ReadOnly))
        return stamp;
    if (f.size() <= KeepBytes) {
        QByteArray bytes = f.readAll();
        // readAll() returns what it got even when reading broke off, so only error() tells a
        // partial result from a whole one.
        if (f.error() != QFileDevice::NoError)
            return stamp;
        stamp.bytes_ = std::move(bytes);
    } else {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (!hash.addData(&f))
            return stamp;
        stamp.sha1_ = hash.result();
    }
    stamp.readable_ = true;
    return stamp;
}

FileStamp FileStamp::fromSha1(QByteArray sha1) {
    FileStamp stamp;
    stamp.sha1_ = std::move(sha1);
    stamp.readable_ = true;
    return stamp;
}

const QByteArray& FileStamp::sha1() const {
    // Worked out once and cached in the mutable sha1_.
    if (sha1_.isEmpty() && bytes_)
        sha1_ = QCryptographicHash::hash(*bytes_, QCryptographicHash::Sha1);
    return sha1_;
}

bool operator==(const FileStamp& a, const FileStamp& b) {
    // Two unreadable stamps are equal; a readable one never equals an unreadable one.
    if (!a.readable_ || !b.readable_)
        return a.readable_ == b.readable_;
    if (a.bytes_ && b.bytes_)
        return *a.bytes_ == *b.bytes_;
    // At least one side has only a hash, so both are compared by hash.
    return a.sha1() == b.sha1();
}

} // namespace bf::editor
