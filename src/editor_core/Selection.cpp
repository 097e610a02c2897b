// Selected cells as a region of cell rectangles.
#include "editor_core/Selection.h"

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

void Selection::apply(SelectionMode mode, const QRect& rect) {
    const QRegion part(rect.normalized().intersected(QRect(0, 0, MapWidth, MapHeight)));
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
