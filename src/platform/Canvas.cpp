// Rectangles on a canvas, pixel exact.
#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>

namespace bf {

namespace {

// Opaque plain colours on 32-bit images are stored as they are, which is what a painter's fill
// would leave; the minimap takes thousands of tiny marks a tick, too many for a painter each.
bool storesDirectly(const QImage& image, const QColor& colour) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // A colour held as RGB equals its own RGB form; one held otherwise does not.
        return colour.alpha() == 255 && colour == colour.toRgb();
    default:
        return false;
    }
}

void store(QImage& image, QRect rect, QRgb pixel) {
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + rect.left(), rect.width(), pixel);
}

} // namespace

void Rectangle(QImage& image, const CanvasTools& tools, int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const QRect outline(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const bool hasInterior = x2 - x1 > 2 && y2 - y1 > 2;
    const QRect interior(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 2, y2 - 2));
    if (storesDirectly(image, tools.pen) && (!hasInterior || storesDirectly(image, tools.brush))) {
        store(image, outline, tools.pen.rgba());
        if (hasInterior)
            store(image, interior, tools.brush.rgba());
        return;
    }
    QPainter painter(&image);
    painter.fillRect(outline, tools.pen);
    if (hasInterior)
        painter.fillRect(interior, tools.brush);
}

} // namespace bf
