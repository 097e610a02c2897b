// Brush, eraser, rectangle and fill: mouse events on cells turned into commands.
#include "editor/ToolClasses.h"

#include "editor/EditCommands.h"
#include "editor/MapDocument.h"

namespace bf::editor {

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
    box_.setLastPainted(cells.back());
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
    const QRect rect = cells();
    anchor_.reset();
    if (rect.isEmpty())
        return;
    document_.undoStack().push(new RectangleCommand(document_, box_.brush(), rect));
}

void RectangleTool::cancel() {
    anchor_.reset();
}

QRect RectangleTool::cells() const {
    return anchor_ ? cellRect(*anchor_, corner_).intersected(QRect(0, 0, MapWidth, MapHeight))
                   : QRect();
}

ToolPreview RectangleTool::preview() const {
    return {QRegion(cells())};
}

void FillTool::press(const CellEvent& event) {
    if (event.button == Qt::LeftButton && onMap(event.cell))
        document_.undoStack().push(new FillCommand(document_, box_.brush(), event.cell));
}

} // namespace bf::editor
