// The eraser.
#include "editor_core/EraserTool.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/CellCommands.h"
#include "editor_core/CellGeometry.h"
#include "editor_core/MapDocument.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

// Erases cells on the toolbox's current layer through EraseStrokeCommand. The edit is pushed to
// box_, while the preview builds the same command for the pointer's cell and only reads its edits,
// so what is shown and what is done come from one rule.
QString EraserTool::name() const {
    return EditorTexts::eraserTool();
}

ToolPreview EraserTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer || !onMap(pointer->cell))
        return {};
    const EraseStrokeCommand erase(document_, box_.layer(), {pointer->cell}, 0);
    ToolPreview preview;
    preview.cells = QRegion(pointer->cell.x(), pointer->cell.y(), 1, 1);
    // Erased terrain shows as a Ground tile; on another layer the preview has just the cell and
    // the count.
    if (box_.layer() == Layer::Terrain)
        preview.tiles.push_back({pointer->cell, Ground, 0});
    preview.changes = int(erase.edits().cells().size());
    return preview;
}

void EraserTool::edit(const QList<QPoint>& cells, int stroke) {
    box_.push(new EraseStrokeCommand(document_, box_.layer(), cells, stroke));
}

} // namespace bf::editor
