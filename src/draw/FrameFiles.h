// The pictures read anew for every frame (player, weapon, marker). The file is read each time,
// as the frame requires, but decoded again only when its bytes changed.
#pragma once

#include "platform/Bitmap.h"

#include <QHash>

namespace bf {

class FrameFiles {
public:
    // The transparent bitmap of the file at path; throws as TBitmap::LoadFromFile does.
    const TBitmap& load(const QString& path);

private:
    struct Entry {
        QByteArray bytes;
        TBitmap bitmap;
    };
    QHash<QString, Entry> entries_;
};

} // namespace bf
