// The rectangle selection tool.
#include "editor_core/SelectTool.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/CellGeometry.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

// Keeps the mode from the start of the drag and applies it to the rectangle at the end, so keys
// changed in between have no effect.
QString SelectTool::name() const {
    return EditorTexts::selectTool();
}

void SelectTool::started(const CellEvent& event) {
    mode_ = selectionMode(event.modifiers);
}

void SelectTool::finished(QPoint from, QPoint to) {
    Selection selection = box_.selection();
    selection.apply(mode_, cellRect(from, to));
    box_.setSelection(selection);
}

ToolPreview SelectTool::preview() const {
    ToolPreview preview;
    // Clipped here for display; finished() needs no clipping, as Selection::apply() does it.
    if (anchor())
        preview.cells = QRegion(cellRect(*anchor(), corner()).intersected(mapCells()));
    return preview;
}

} // namespace bf::editor
