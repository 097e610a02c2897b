// Per-frame pictures: a small read per frame and file, a decode only when the file changed.
#include "draw/FrameFiles.h"

#include "platform/Exception.h"

#include <QFile>

namespace bf {

const TBitmap& FrameFiles::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        entries_.remove(path);
        throw EFOpenError::forFile(path);
    }
    const QByteArray bytes = file.readAll();
    Entry& entry = entries_[path];
    if (entry.bitmap.empty() || entry.bytes != bytes) {
        entry.bytes.clear();
        entry.bitmap.setTransparent(true);
        entry.bitmap.LoadFromData(bytes); // a broken file throws and leaves the entry empty
        entry.bytes = bytes;
    }
    return entry.bitmap;
}

} // namespace bf
