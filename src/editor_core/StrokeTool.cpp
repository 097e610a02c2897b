// A stroke: the cells the pointer passes, joined by lines.
#include "editor_core/StrokeTool.h"

#include "editor_core/CellGeometry.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

// Joins pointer cells into one stroke, whose number from nextStroke() goes with every edit. last_
// marks a stroke under way and keeps cells off the map too, so a line coming back in starts from
// the true position.
void StrokeTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton)
        return;
    stroke_ = box_.nextStroke();
    editOnMap(pressedCells(event));
    last_ = event.cell;
}

void StrokeTool::move(const CellEvent& event) {
    if (!last_ || event.cell == *last_)
        return;
    editOnMap(lineCells(*last_, event.cell));
    last_ = event.cell;
}

void StrokeTool::editOnMap(QList<QPoint> cells) {
    cells.removeIf([](QPoint cell) { return !onMap(cell); });
    if (!cells.isEmpty())
        edit(cells, stroke_);
}

void StrokeTool::release(const CellEvent& event) {
    // The last stretch is drawn before last_ is reset, as move() does nothing without it.
    if (last_)
        move(event);
    last_.reset();
}

void StrokeTool::cancel() {
    last_.reset();
}

} // namespace bf::editor
