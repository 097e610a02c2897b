// Brush, eraser, rectangle and fill: mouse events on cells turned into commands.
#include "editor/ToolClasses.h"

#include "editor/EditCommands.h"
#include "editor/MapDocument.h"

namespace bf::editor {

void StrokeTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton)
        return;
    stroke_ = box_.nextStroke();
    edit(pressedCells(event), stroke_);
    last_ = event.cell;
}

void StrokeTool::move(const CellEvent& event) {
    if (!last_ || event.cell == *last_)
        return;
    edit(lineCells(*last_, event.cell), stroke_);
    last_ = event.cell;
}

void StrokeTool::release(const CellEvent& event) {
    if (last_)
        move(event);
    last_.reset();
}

void StrokeTool::cancel() {
    last_.reset();
}

QList<QPoint> BrushTool::pressedCells(const CellEvent& event) const {
    const auto from = box_.lastPainted();
    if (event.modifiers.testFlag(Qt::ShiftModifier) && from)
        return lineCells(*from, event.cell);
    return {event.cell};
}

void BrushTool::edit(const QList<QPoint>& cells, int stroke) {
    document_.undoStack().push(new PaintStrokeCommand(document_, box_.brush(), cells, stroke));
    for (auto it = cells.crbegin(); it != cells.crend(); ++it)
        if (onMap(*it)) {
            box_.setLastPainted(*it);
            break;
        }
}

void EraserTool::edit(const QList<QPoint>& cells, int stroke) {
    document_.undoStack().push(new EraseStrokeCommand(document_, box_.layer(), cells, stroke));
}

void RectangleTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton)
        return;
    anchor_ = event.cell;
    corner_ = event.cell;
}

void RectangleTool::move(const CellEvent& event) {
    if (anchor_)
        corner_ = event.cell;
}

void RectangleTool::release(const CellEvent& event) {
    if (!anchor_)
        return;
    corner_ = event.cell;
    const QRect rect = cellRect(*anchor_, corner_);
    anchor_.reset();
    document_.undoStack().push(new RectangleCommand(document_, box_.brush(), rect));
}

void RectangleTool::cancel() {
    anchor_.reset();
}

std::optional<QRect> RectangleTool::preview() const {
    if (!anchor_)
        return std::nullopt;
    return cellRect(*anchor_, corner_);
}

void FillTool::press(const CellEvent& event) {
    if (event.button == Qt::LeftButton)
        document_.undoStack().push(new FillCommand(document_, box_.brush(), event.cell));
}

} // namespace bf::editor
