// Following a drag from its press to its release.
#include "editor_core/DragTool.h"

namespace bf::editor {

void DragTool::press(const CellEvent& event) {
    if (event.button != Qt::LeftButton)
        return;
    anchor_ = event.cell;
    corner_ = event.cell;
    started(event);
}

void DragTool::move(const CellEvent& event) {
    if (anchor_)
        corner_ = event.cell;
}

void DragTool::release(const CellEvent& event) {
    if (!anchor_)
        return;
    const QPoint from = *anchor_;
    anchor_.reset();
    corner_ = event.cell;
    finished(from, event.cell);
}

} // namespace bf::editor
