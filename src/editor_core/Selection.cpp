// Selected cells as a region of cell rectangles.
#include "editor_core/Selection.h"

#include "editor_core/CellGeometry.h"
#include "world/World.h"

namespace bf::editor {

SelectionMode selectionMode(Qt::KeyboardModifiers modifiers) {
    // Tiled's keys: Shift adds, Ctrl subtracts.
    if (modifiers.testFlag(Qt::ControlModifier))
        return SelectionMode::Subtract;
    if (modifiers.testFlag(Qt::ShiftModifier))
        return SelectionMode::Add;
    return SelectionMode::Replace;
}

QList<QPoint> Selection::cells() const {
    QList<QPoint> cells;
    cells.reserve(count());
    const QRect box = bounds();
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (cells_.contains(QPoint(x, y)))
                cells.append(QPoint(x, y));
    return cells;
}

int Selection::count() const {
    int n = 0;
    for (const QRect& part : cells_)
        n += part.width() * part.height();
    return n;
}

QRegion regionOfCells(const std::vector<bool>& mask) {
    // Row by row, each run of marked cells one rectangle: the banded order QRegion keeps, so it
    // is taken as it is instead of joined rectangle by rectangle.
    std::vector<QRect> runs;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth;) {
            if (!mask[std::size_t(cellIndex(x, y))]) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < MapWidth && mask[std::size_t(cellIndex(x, y))])
                ++x;
            runs.emplace_back(left, y, x - left, 1);
        }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

void Selection::apply(SelectionMode mode, const QRect& rect) {
    applyRegion(mode, QRegion(rect.normalized()));
}

void Selection::applyRegion(SelectionMode mode, const QRegion& cells) {
    const QRegion part = cells.intersected(mapCells());
    switch (mode) {
    case SelectionMode::Replace:
        cells_ = part;
        break;
    case SelectionMode::Add:
        cells_ += part;
        break;
    case SelectionMode::Subtract:
        cells_ -= part;
        break;
    }
}

void Selection::selectAll() {
    cells_ = QRegion(0, 0, MapWidth, MapHeight);
}

} // namespace bf::editor
