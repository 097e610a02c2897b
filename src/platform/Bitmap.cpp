// BMP loading through Qt's image reader; transparency as an alpha mask made once.
#include "platform/Bitmap.h"

#include "platform_core/Exception.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace bf {

namespace {

// Qt's own BMP decoder alone: asked with a format but free to detect others, the reader loads
// every image format plugin (and the libraries behind them) at the first picture of the game,
// only to decode the BMP with the same decoder. Bytes it cannot read go the usual way, which
// fails alike.
QImage decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader bmp(&buffer, "BMP");
    bmp.setAutoDetectImageFormat(false);
    if (QImage image = bmp.read(); !image.isNull())
        return image;
    return QImage::fromData(bytes, "BMP");
}

} // namespace

void TBitmap::LoadFromFile(const QString& path) {
    image_ = QImage();
    masked_ = QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError::forFile(path);
    LoadFromData(file.readAll());
}

void TBitmap::LoadFromData(const QByteArray& bytes) {
    image_ = QImage();
    masked_ = QImage();
    const QImage image = decoded(bytes);
    if (image.isNull())
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    image_ = image.convertToFormat(QImage::Format_RGB32);
    setTransparent(transparent_);
}

void TBitmap::setTransparent(bool transparent) {
    transparent_ = transparent;
    masked_ = QImage();
    if (!transparent_ || image_.isNull())
        return;
    masked_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image_.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(masked_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            dst[x] = (src[x] & 0xFFFFFF) == 0 ? 0 : (src[x] | 0xFF000000);
    }
}

void TBitmap::Draw(QPainter& painter, int x, int y) const {
    if (image_.isNull())
        return;
    if (transparent_) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(x, y, masked_);
    } else {
        // Opaque pixels replace what lies beneath in the normal mode as in Source, so a frame's
        // four hundred tiles need no switch of mode each.
        const auto mode = painter.compositionMode();
        if (mode != QPainter::CompositionMode_SourceOver &&
            mode != QPainter::CompositionMode_Source)
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(x, y, image_);
    }
}

} // namespace bf
