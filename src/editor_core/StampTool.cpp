// Putting the held stamp down.
#include "editor_core/StampTool.h"

#include "editor_core/MapDocument.h"
#include "editor_core/PreviewTiles.h"
#include "editor_core/StampCommands.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

// Pastes the held stamp at each left click without dropping it, so clicks can be repeated. press()
// and preview() both place it with topLeftAt(): a 3 x 3 stamp with the pointer on (10, 10) starts
// at (9, 9).
void StampTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton || !box_.stamp())
        return;
    const Stamp& stamp = *box_.stamp();
    box_.push(new PasteStampCommand(document_, stamp, stamp.topLeftAt(event.cell)));
}

ToolPreview StampTool::preview() const {
    const auto pointer = box_.pointer();
    if (!pointer || !box_.stamp())
        return {};
    const Stamp& stamp = *box_.stamp();
    return stampPreview(document_, stamp, stamp.topLeftAt(pointer->cell));
}

} // namespace bf::editor
