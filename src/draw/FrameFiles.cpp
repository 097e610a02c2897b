// Per-frame pictures: a small read per frame and file, a decode only when the file changed.
#include "draw/FrameFiles.h"

#include "platform/DataDir.h"
#include "platform/Exception.h"

namespace bf {

FramePicture::FramePicture(QString prefix, QString suffix)
    : prefix_(std::move(prefix)), suffix_(std::move(suffix)) {}

const TBitmap& FramePicture::load(const QString& dataDir, int number) {
    if (dataDir != dataDir_) {
        entries_.clear();
        dataDir_ = dataDir;
    }
    if (suffix_.isEmpty())
        number = 0;
    std::unique_ptr<Entry>& slot = entries_[number];
    if (!slot) {
        slot = std::make_unique<Entry>();
        const QString name =
            suffix_.isEmpty() ? prefix_ : prefix_ + QString::number(number) + suffix_;
        slot->file.setFileName(dataPath(dataDir, name));
    }
    Entry& entry = *slot;
    if (!entry.file.open(QIODevice::ReadOnly)) {
        entry.bytes.clear();
        entry.bitmap = TBitmap();
        throw EFOpenError::forFile(entry.file.fileName());
    }
    QByteArray bytes = entry.file.readAll();
    entry.file.close();
    if (entry.bitmap.empty() || entry.bytes != bytes) {
        entry.bytes.clear();
        entry.bitmap.setTransparent(true);
        entry.bitmap.LoadFromData(bytes); // a broken file throws and leaves the entry empty
        entry.bytes = std::move(bytes);
    }
    return entry.bitmap;
}

} // namespace bf
