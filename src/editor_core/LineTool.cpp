// The line tool.
#include "editor_core/LineTool.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/CellGeometry.h"
#include "editor_core/CharacterGround.h"
#include "editor_core/MapDocument.h"
#include "editor_core/PreviewTiles.h"
#include "editor_core/ShapeCommands.h"
#include "editor_core/ToolBox.h"

#include <memory>

namespace bf::editor {

// Turns a finished drag into one line command and previews it with the same lineCommand(). Before
// a drag the preview is a single cell under the pointer; during one it runs from anchor() to
// corner().
QString LineTool::name() const {
    return EditorTexts::lineTool();
}

void LineTool::finished(QPoint from, QPoint to) {
    const Brush brush = box_.brush();
    QList<QPoint> cells = lineCells(from, to);
    // The character check looks cells up in the world, so those off the map go first. The command
    // still gets the line's two ends, not this shortened list.
    cells.removeIf([](QPoint cell) { return !onMap(cell); });
    if (const auto refused = refusedCharacter(document_.world(), brush, cells))
        box_.refuse(*refused);
    box_.push(lineCommand(document_, brush, from, to));
}

ToolPreview LineTool::preview() const {
    const auto pointer = box_.pointer();
    if (!anchor() && !pointer)
        return {};
    const QPoint from = anchor().value_or(pointer->cell);
    const QPoint to = anchor() ? corner() : pointer->cell;
    // Never pushed, so the preview owns the command and frees it on return.
    const std::unique_ptr<CellsCommand> line(lineCommand(document_, box_.brush(), from, to));
    return brushPreview(document_, box_.brush(), lineCells(from, to), *line);
}

} // namespace bf::editor
