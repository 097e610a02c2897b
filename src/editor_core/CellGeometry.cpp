// Cell rectangles, lines and outlines.
#include "editor_core/CellGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace bf::editor {

// Pure arithmetic on cell coordinates with no shared state; nothing here clips to the map, so
// results can hold cells off it.
QRect cellRect(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QList<QPoint> lineCells(QPoint a, QPoint b) {
    QList<QPoint> cells;
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    // The error weighs both axes at once. From (0,0) to (3,1) it starts at 3 - 1 = 2, and the
    // cells are (0,0), (1,0), (2,1), (3,1).
    int error = dx + dy;
    for (QPoint p = a;;) {
        cells.append(p);
        if (p == b)
            break;
        // Taken once, so that the x step's change to error cannot sway the y test; both may step,
        // which gives a diagonal move.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += sy;
        }
    }
    return cells;
}

QList<QPoint> outlineCells(const QRect& rect) {
    QList<QPoint> cells;
    if (rect.isEmpty())
        return cells;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        cells.append(QPoint(x, rect.top()));
        if (rect.height() > 1)
            cells.append(QPoint(x, rect.bottom()));
    }
    // The rows above already hold the corners, so the sides run strictly between them.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        cells.append(QPoint(rect.left(), y));
        if (rect.width() > 1)
            cells.append(QPoint(rect.right(), y));
    }
    return cells;
}

} // namespace bf::editor
