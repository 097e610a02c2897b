// Brush, eraser, rectangle and fill: mouse events on cells turned into commands.
#include "editor_core/ToolClasses.h"
#include "editor_core/EditorTexts.h"

#include "editor_core/EditCommands.h"
#include "editor_core/MapDocument.h"
#include "editor_core/PreviewTiles.h"
#include "editor_core/Shapes.h"
#include <QCoreApplication>

#include <memory>

namespace bf::editor {

namespace {

// The status bar's word when a character brush meets a cell that cannot take it.
QString refusal(const World& world, QPoint cell) {
    // Indexes the map directly, so the cell must lie on it.
    return EditorTexts::characterOnGroundOnly().arg(cell.x()).arg(cell.y()).arg(
        terrainName(world.Territory[cell.x()][cell.y()].Kind));
}

} // namespace

// Reports the first such cell in list order and stops nothing: the callers pass the text to
// refuse() and still push their command. Cells off the map must be removed beforehand.
std::optional<QString> refusedCharacter(const World& world, const Brush& brush,
                                        const QList<QPoint>& cells) {
    if (brush.layer == Layer::Characters)
        for (const QPoint cell : cells)
            if (!takesCharacter(world, cell))
                return refusal(world, cell);
    return std::nullopt;
}

namespace {

std::optional<QString> refusedCharacter(const World& world, const Brush& brush, QRect cells) {
    // Goes column by column, so the cell named is the topmost one in the leftmost column that has
    // any. An empty rectangle runs no loop and refuses nothing.
    if (brush.layer == Layer::Characters)
        for (int x = cells.left(); x <= cells.right(); ++x)
            for (int y = cells.top(); y <= cells.bottom(); ++y)
                if (!takesCharacter(world, {x, y}))
                    return refusal(world, {x, y});
    return std::nullopt;
}

} // namespace

void StrokeTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton)
        return;
    // One number for the whole drag: the commands pushed by later moves carry it too, which lets
    // them merge into one undo step.
    stroke_ = box_.nextStroke();
    editOnMap(pressedCells(event));
    // Kept even when off the map, so the next move draws its line from where the pointer really
    // was.
    last_ = event.cell;
}

void StrokeTool::move(const CellEvent& event) {
    // Without a press, or after cancel(), last_ is empty and moves edit nothing.
    if (!last_ || event.cell == *last_)
        return;
    editOnMap(lineCells(*last_, event.cell));
    last_ = event.cell;
}

void StrokeTool::editOnMap(QList<QPoint> cells) {
    // A stroke from (-1, 3) to (1, 3) edits only (0, 3) and (1, 3). If nothing is left edit() is
    // not called, which BrushTool::edit() needs for its cells.back().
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
    // Segments already pushed stay on the undo stack; only the rest of the drag is ignored.
    last_.reset();
}

QList<QPoint> BrushTool::pressedCells(const CellEvent& event) const {
    const auto from = box_.lastPainted();
    // Before anything has been painted, Shift+click paints the one cell like a plain click.
    if (event.modifiers.testFlag(Qt::ShiftModifier) && from)
        return lineCells(*from, event.cell);
    return {event.cell};
}

void BrushTool::edit(const QList<QPoint>& cells, int stroke) {
    const Brush brush = box_.brush();
    if (const auto refused = refusedCharacter(document_.world(), brush, cells))
        box_.refuse(*refused);
    document_.undoStack().push(new PaintStrokeCommand(document_, brush, cells, stroke));
    // The last cell on the map, even if the drag ended off it, so a later Shift line starts from
    // there.
    box_.setLastPainted(cells.back());
}

ToolPreview BrushTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer)
        return {};
    // Between strokes Shift shows the line a Shift+click would paint.
    CellEvent click = *pointer;
    // After a mere move the stored event holds NoButton, while pressedCells() is to be asked about
    // a left click.
    click.button = Qt::LeftButton;
    const QList<QPoint> cells = stroking() ? QList<QPoint>{pointer->cell} : pressedCells(click);
    // Built only to be measured and never pushed. Stroke 0 belongs to no real stroke, as
    // nextStroke() starts at 1.
    const PaintStrokeCommand paint(document_, box_.brush(), cells, 0);
    return brushPreview(document_, box_.brush(), cells, paint);
}

ToolPreview EraserTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer || !onMap(pointer->cell))
        return {};
    const EraseStrokeCommand erase(document_, box_.layer(), {pointer->cell}, 0);
    ToolPreview preview;
    preview.cells = QRegion(pointer->cell.x(), pointer->cell.y(), 1, 1);
    // Erased terrain is shown as Ground; on Characters there is no tile to show, only the outlined
    // cell and the count.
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
    // Anchor and corner stay unclipped, so a drag may start or end off the map.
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
    // Kept whole for the command, because clipping first would move an outline's sides. Dragged
    // from (-2, 1) to (3, 4), the left side lies at x = -2 and is left out; clipped, it would be
    // drawn at x = 0.
    const QRect dragged = cellRect(*anchor_, corner_);
    // Read before the anchor is reset, since cells() is empty without one.
    const QRect rect = cells();
    // Reset before the push, so a preview asked for while the command runs no longer shows the
    // drag.
    anchor_.reset();
    if (rect.isEmpty())
        return;
    const Brush brush = box_.brush();
    if (box_.outline()) {
        QList<QPoint> border = outlineCells(dragged);
        border.removeIf([](QPoint cell) { return !onMap(cell); });
        if (const auto refused = refusedCharacter(document_.world(), brush, border))
            box_.refuse(*refused);
    } else if (const auto refused = refusedCharacter(document_.world(), brush, rect)) {
        box_.refuse(*refused);
    }
    document_.undoStack().push(rectangleCommand(document_, brush, dragged, box_.outline()));
}

void RectangleTool::cancel() {
    anchor_.reset();
}

QRect RectangleTool::cells() const {
    return anchor_ ? cellRect(*anchor_, corner_).intersected(QRect(0, 0, MapWidth, MapHeight))
                   : QRect();
}

ToolPreview RectangleTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!anchor_ && !pointer)
        return {};
    // Before the press, the one cell a click would paint.
    const QRect rect = anchor_ ? cellRect(*anchor_, corner_) : QRect(pointer->cell, QSize(1, 1));
    // rectangleCommand() hands over a new command; this one only supplies the preview's figures
    // and is deleted on return.
    const std::unique_ptr<CellsCommand> paint(
        rectangleCommand(document_, box_.brush(), rect, box_.outline()));
    QList<QPoint> cells;
    if (box_.outline()) {
        cells = outlineCells(rect);
    } else {
        const QRect onMap = rect.intersected(QRect(0, 0, MapWidth, MapHeight));
        for (int x = onMap.left(); x <= onMap.right(); ++x)
            for (int y = onMap.top(); y <= onMap.bottom(); ++y)
                cells.append(QPoint(x, y));
    }
    ToolPreview preview = brushPreview(document_, box_.brush(), cells, *paint);
    // The local list hides the method, hence this->. Before the press the method gives an empty
    // rectangle, so only a drag is outlined.
    preview.cells = QRegion(this->cells());
    return preview;
}

void FillTool::press(const CellEvent& event) {
    // The map check guards the lookup in refusedCharacter(), which reads the cell's terrain.
    if (event.button != Qt::LeftButton || !onMap(event.cell))
        return;
    const Brush brush = box_.brush();
    // Only the clicked cell is tested, not the whole area the fill would reach.
    if (const auto refused = refusedCharacter(document_.world(), brush, QList<QPoint>{event.cell}))
        box_.refuse(*refused);
    document_.undoStack().push(new FillCommand(document_, brush, event.cell));
}

ToolPreview FillTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer)
        return {};
    return fillPreview(document_, box_.brush(), pointer->cell);
}

} // namespace bf::editor
