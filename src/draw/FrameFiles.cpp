// Per-frame pictures: a small read per frame and file, a decode only when the file changed.
#include "draw/FrameFiles.h"

#include "platform_core/DataDir.h"
#include "platform_core/Exception.h"
#include "platform_core/FileBytes.h"

#include <QFile>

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
        slot->fileName = dataPath(dataDir, name);
        slot->nativeName = QFile::encodeName(slot->fileName);
    }
    Entry& entry = *slot;
    if (!readFileBytes(entry.nativeName, entry.read)) {
        entry.bytes.clear();
        entry.bitmap = TBitmap();
        throw EFOpenError::forFile(entry.fileName);
    }
    if (entry.bitmap.empty() || entry.bytes != entry.read) {
        entry.bytes.clear();
        entry.bitmap.setTransparent(true);
        entry.bitmap.LoadFromData(entry.read); // a broken file throws and leaves the entry empty
        std::swap(entry.bytes, entry.read);
    }
    return entry.bitmap;
}

} // namespace bf
