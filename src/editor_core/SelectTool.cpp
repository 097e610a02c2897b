// The rectangle selection tool.
#include "editor_core/SelectTool.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/CellGeometry.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

QString SelectTool::name() const {
    return EditorTexts::selectTool();
}

void SelectTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton)
        return;
    anchor_ = event.cell;
    corner_ = event.cell;
    mode_ = selectionMode(event.modifiers);
}

void SelectTool::move(const CellEvent& event) {
    if (anchor_)
        corner_ = event.cell;
}

void SelectTool::release(const CellEvent& event) {
    if (!anchor_)
        return;
    corner_ = event.cell;
    Selection selection = box_.selection();
    selection.apply(mode_, cellRect(*anchor_, corner_));
    anchor_.reset();
    box_.setSelection(selection);
}

ToolPreview SelectTool::preview() const {
    ToolPreview preview;
    if (anchor_)
        preview.cells =
            QRegion(cellRect(*anchor_, corner_).intersected(QRect(0, 0, MapWidth, MapHeight)));
    return preview;
}

} // namespace bf::editor
