// The map's cells as places: which lie on the map, the rectangle two corners span, the cells of
// a line and of a rectangle's border. A cell is a QPoint (x, y) that may lie off the map.
#pragma once

#include "world/World.h"

#include <QList>
#include <QPoint>
#include <QRect>

namespace bf::editor {

inline bool onMap(QPoint cell) {
    return cell.x() >= 0 && cell.x() < MapWidth && cell.y() >= 0 && cell.y() < MapHeight;
}

// Every cell of the map.
inline QRect mapCells() {
    return QRect(0, 0, MapWidth, MapHeight);
}

// The cell rectangle spanned by two corners, whichever corners they are.
QRect cellRect(QPoint a, QPoint b);

// The cells of a straight line from a to b, both included, with no gaps (Bresenham).
QList<QPoint> lineCells(QPoint a, QPoint b);

// The border cells of rect, each once: a rectangle one cell wide or high is all border.
QList<QPoint> outlineCells(const QRect& rect);

} // namespace bf::editor
