// The brush, plain or random, its edits pushed through the tool box.
#include "editor_core/BrushTool.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/CellCommands.h"
#include "editor_core/CellGeometry.h"
#include "editor_core/CharacterGround.h"
#include "editor_core/MapDocument.h"
#include "editor_core/PreviewTiles.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

// Turns pointer events into paint commands pushed through the tool box. pressedCells chooses the
// cells, edit reports a refusal and pushes the command, and release closes a random edit; preview
// reuses pressedCells and the same paint, so it shows the cells and codes a click would use.
QString BrushTool::name() const {
    return EditorTexts::brushTool();
}

QList<QPoint> BrushTool::pressedCells(const CellEvent& event) const {
    const auto from = box_.lastPainted();
    if (event.modifiers.testFlag(Qt::ShiftModifier) && from)
        return lineCells(*from, event.cell);
    return {event.cell};
}

void BrushTool::edit(const QList<QPoint>& cells, int stroke) {
    // A refusal does not stop the edit: the command is still built, and paintCell skips the cells
    // that cannot take the character.
    if (const auto refused = refusedCharacter(document_.world(), box_.brush(), cells))
        box_.refuse(*refused);
    // The start of the next Shift line moves only when push returns false; cells must not be empty
    // here, as back() is taken.
    if (!box_.push(new PaintStrokeCommand(document_, box_.paint(), cells, stroke)))
        box_.setLastPainted(cells.back());
}

void BrushTool::release(const CellEvent& event) {
    // Read before the base class handles the release, so the answer still tells whether a stroke
    // was under way.
    const bool stroked = stroking();
    StrokeTool::release(event);
    if (stroked)
        box_.randomEditDone();
}

ToolPreview BrushTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer)
        return {};
    // Between strokes Shift shows the line a Shift+click would paint.
    CellEvent click = *pointer;
    click.button = Qt::LeftButton;
    const QList<QPoint> cells = stroking() ? QList<QPoint>{pointer->cell} : pressedCells(click);
    return brushPreview(document_, box_.paint(), cells);
}

} // namespace bf::editor
