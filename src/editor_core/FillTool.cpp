// The bucket fill.
#include "editor_core/FillTool.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/CellCommands.h"
#include "editor_core/CellGeometry.h"
#include "editor_core/CharacterGround.h"
#include "editor_core/MapDocument.h"
#include "editor_core/PreviewTiles.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

QString FillTool::name() const {
    return EditorTexts::fillTool();
}

void FillTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton || !onMap(event.cell))
        return;
    const Brush brush = box_.brush();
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
