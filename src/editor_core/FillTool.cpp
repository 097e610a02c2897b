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
    if (const auto refused =
            refusedCharacter(document_.world(), box_.brush(), QList<QPoint>{event.cell}))
        box_.refuse(*refused);
    auto* fill = new FillCommand(document_, box_.paint(), event.cell);
    const bool changes = !fill->isObsolete();
    if (!box_.push(fill) && changes)
        box_.randomEditDone();
}

ToolPreview FillTool::preview() const {
    const auto& pointer = box_.pointer();
    if (!pointer)
        return {};
    return fillPreview(document_, box_.paint(), pointer->cell);
}

} // namespace bf::editor
