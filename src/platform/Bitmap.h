// A Windows BMP picture that draws opaque, or with pure black as its transparent colour.
#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace bf {

class TBitmap {
public:
    // Throws EFOpenError "Cannot open file <path>" when the file cannot be opened and
    // EInvalidGraphic "Bitmap image is not valid" when it is not a bitmap. On failure the
    // bitmap stays empty.
    void LoadFromFile(const QString& path);
    // The same from the bytes of a file already read.
    void LoadFromData(const QByteArray& bytes);

    // Transparent: only the pixels that are not exactly (0, 0, 0) cover what lies beneath.
    void setTransparent(bool transparent);
    bool transparent() const { return transparent_; }

    bool empty() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

    // Draws at its own size with its top-left corner at (x, y); an empty bitmap draws nothing.
    void Draw(QPainter& painter, int x, int y) const;

private:
    QImage image_;  // opaque pixels, RGB32
    QImage masked_; // premultiplied copy with black made clear, while transparent
    bool transparent_ = false;
};

} // namespace bf
