// Brush, eraser, rectangle and fill: mouse events on cells turned into commands.
#include "editor/ToolClasses.h"

#include "editor/EditCommands.h"
#include "editor/MapDocument.h"
#include "editor/PreviewTiles.h"
#include "editor/Shapes.h"

#include <memory>

namespace bf::editor {

// Turns mouse events on cells into commands on the undo stack, and the pointer's position into
// previews. The brush and the eraser edit during the drag, and all commands of one drag carry the
// stroke number taken at its press. The rectangle only follows the pointer and edits on release,
// while the fill edits on press. A set last_ or anchor_ means a drag is under way; without it,
// moves and releases do nothing.
void StrokeTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton)
        return;
    stroke_ = box_.nextStroke();
    edit(pressedCells(event), stroke_);
    last_ = event.cell;
}

void StrokeTool::move(const CellEvent& event) {
    // Movement within one cell pushes no further command.
    if (!last_ || event.cell == *last_)
        return;
    edit(lineCells(*last_, event.cell), stroke_);
    last_ = event.cell;
}

void StrokeTool::release(const CellEvent& event) {
    // The pointer may be released on a cell that no move reported; if it was reported, move()
    // returns at once.
    if (last_)
        move(event);
    last_.reset();
}

// Ends the stroke without undoing it: commands already pushed stay on the stack.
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
    // The stack takes ownership of the command and runs it at once.
    document_.undoStack().push(new PaintStrokeCommand(document_, box_.brush(), cells, stroke));
    // Searches from the end for the last cell on the map: a line from (1, 3) to (-1, 3) remembers
    // (0, 3). If none is on the map, the earlier cell stays.
    for (auto it = cells.crbegin(); it != cells.crend(); ++it)
        if (onMap(*it)) {
            box_.setLastPainted(*it);
            break;
        }
}

ToolPreview BrushTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer)
        return {};
    // Between strokes Shift shows the line a Shift+click would paint.
    CellEvent click = *pointer;
    click.button = Qt::LeftButton;
    const QList<QPoint> cells = stroking() ? QList<QPoint>{pointer->cell} : pressedCells(click);
    // Built only to count the changes and never pushed, so the stroke number 0 joins it to no
    // stroke.
    const PaintStrokeCommand paint(document_, box_.brush(), cells, 0);
    return brushPreview(document_, box_.brush(), cells, paint);
}

ToolPreview EraserTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer || !onMap(pointer->cell))
        return {};
    const EraseStrokeCommand erase(document_, box_.layer(), {pointer->cell}, 0);
    ToolPreview preview;
    // Marks the cell in both layers, since erasing a character gives no tile to draw.
    preview.cells = QRegion(pointer->cell.x(), pointer->cell.y(), 1, 1);
    if (box_.layer() == Layer::Terrain)
        preview.tiles.push_back({pointer->cell, Ground, 0});
    preview.changes = int(erase.edits().cells().size());
    return preview;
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
    // The release cell counts as the corner even if no move came before it.
    corner_ = event.cell;
    const QRect rect = cellRect(*anchor_, corner_);
    // Cleared before the push, so a preview requested while the command runs sees no drag.
    anchor_.reset();
    document_.undoStack().push(rectangleCommand(document_, box_.brush(), rect, box_.outline()));
}

void RectangleTool::cancel() {
    anchor_.reset();
}

ToolPreview RectangleTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!anchor_ && !pointer)
        return {};
    // Before the press, the one cell a click would paint.
    const QRect rect = anchor_ ? cellRect(*anchor_, corner_) : QRect(pointer->cell, QSize(1, 1));
    // This command never reaches the undo stack, so it is freed here.
    const std::unique_ptr<CellsCommand> paint(
        rectangleCommand(document_, box_.brush(), rect, box_.outline()));
    QList<QPoint> cells;
    if (box_.outline()) {
        cells = outlineCells(rect);
    } else {
        const QRect onMap = rect.intersected(QRect(0, 0, MapWidth, MapHeight));
        // right() and bottom() are the last cells inside, hence <=: a width of 3 from 0 visits 0,
        // 1 and 2. A rectangle wholly off the map leaves an empty intersection, and the loops do
        // not run.
        for (int x = onMap.left(); x <= onMap.right(); ++x)
            for (int y = onMap.top(); y <= onMap.bottom(); ++y)
                cells.append(QPoint(x, y));
    }
    ToolPreview preview = brushPreview(document_, box_.brush(), cells, *paint);
    if (anchor_)
        preview.cells = QRegion(rect.intersected(QRect(0, 0, MapWidth, MapHeight)));
    return preview;
}

void FillTool::press(const CellEvent& event) {
    if (event.button == Qt::LeftButton)
        document_.undoStack().push(new FillCommand(document_, box_.brush(), event.cell));
}

ToolPreview FillTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer)
        return {};
    return fillPreview(document_, box_.brush(), pointer->cell);
}

} // namespace bf::editor
