// Rectangles on a canvas, pixel exact.
#include "platform/Canvas.h"

#include <QPainter>

namespace bf {

void Rectangle(QImage& image, const CanvasTools& tools, int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), tools.pen);
    if (x2 - x1 > 2 && y2 - y1 > 2)
        painter.fillRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 2, y2 - 2)), tools.brush);
}

} // namespace bf
