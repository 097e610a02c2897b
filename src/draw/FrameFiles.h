// The pictures read anew for every frame (player, weapon, marker). The file is read each time,
// so a replaced or removed file shows in the very next frame, but its path is built once per
// number and the picture decoded again only when the file's bytes changed.
#pragma once

#include "platform/Bitmap.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <unordered_map>

namespace bf {

class FramePicture {
public:
    // The file is prefix + number + suffix in the data folder; without a suffix it is the
    // prefix alone, whatever the number.
    explicit FramePicture(QString prefix, QString suffix = {});

    // The transparent bitmap of the file; throws as TBitmap::LoadFromFile does.
    const TBitmap& load(const QString& dataDir, int number = 0);

private:
    struct Entry {
        QString fileName;
        QByteArray nativeName;
        QByteArray bytes; // what the bitmap was decoded from
        QByteArray read;  // this frame's read, its room kept from frame to frame
        TBitmap bitmap;
    };

    QString prefix_, suffix_;
    QString dataDir_;
    std::unordered_map<int, std::unique_ptr<Entry>> entries_;
};

} // namespace bf
