// The canvas's rectangle operation, as the game draws marks on the minimap and the map view.
#pragma once

#include <QColor>
#include <QImage>

namespace bf {

// The pen and brush a canvas keeps from one drawing call to the next.
struct CanvasTools {
    QColor pen = Qt::black; // one pixel wide
    QColor brush = Qt::white;
};

// Outline in the pen, interior in the brush; the right and bottom coordinates are exclusive,
// so a 2 x 2 rectangle is all outline. What falls outside the image is clipped.
void Rectangle(QImage& image, const CanvasTools& tools, int x1, int y1, int x2, int y2);

} // namespace bf
