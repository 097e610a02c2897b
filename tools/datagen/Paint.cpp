// Canvases, sprite flattening and checked image output.
#include "Paint.h"

#include <stdexcept>

namespace datagen {

QImage transparentCanvas(int size) {
    QImage canvas(size, size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; this fill gives untouched areas alpha 0, which
    // flattenOnBlack later turns into pure black.
    canvas.fill(Qt::transparent);
    return canvas;
}

void beginUnits(QPainter& p, QImage& canvas, double scale, QPointF offset) {
    p.begin(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // Translating before scaling keeps the offset in canvas pixels, not units: with scale 5 and
    // offset (10, 0), unit x = 3 lands at pixel 25.
    p.translate(offset);
    p.scale(scale, scale);
}

QImage flattenOnBlack(const QImage& drawing) {
    QImage out(drawing.size(), QImage::Format_RGB888);
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb px = drawing.pixel(x, y);
            // Half-covered edge pixels go fully one way or the other: a blend with black
            // would leave a dark fringe around every sprite on the map.
            if (qAlpha(px) < 128) {
                out.setPixel(x, y, qRgb(0, 0, 0));
                continue;
            }
            const int r = qRed(px), g = qGreen(px), b = qBlue(px);
            // Only a pixel with all three channels at zero is lifted to (1, 1, 1); one such as (0,
            // 0, 1) is kept as it is.
            out.setPixel(x, y, (r | g | b) == 0 ? qRgb(1, 1, 1) : qRgb(r, g, b));
        }
    }
    return out;
}

void saveBmp(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(path, "BMP")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    // Only the size is compared after reading back, so this catches missing or undecodable output
    // but not altered pixels.
    const QImage back(path, "BMP");
    if (back.isNull() || back.size() != rgb.size()) {
        throw std::runtime_error("unreadable bitmap " + path.toStdString());
    }
}

void savePng(const QImage& image, const QString& path) {
    // PNG keeps the alpha channel, so a canvas can be saved without flattenOnBlack.
    if (!image.save(path, "PNG") || QImage(path, "PNG").isNull()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

QPen inkPen(double width) {
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

} // namespace datagen
