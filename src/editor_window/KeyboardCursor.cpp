// The map view's keyboard cursor: each key gives the tools the press, move or release a mouse
// would give at the cursor's cell.
#include "editor_window/KeyboardCursor.h"

#include "editor_core/LineTool.h"
#include "editor_core/RectangleTool.h"
#include "editor_core/SelectTool.h"
#include "editor_window/MapView.h"

#include <QKeyEvent>
#include <algorithm>

namespace bf::editor_window {

QPoint KeyboardCursor::cell() const {
    if (const auto marked = view_.markedCell())
        return *marked;
    const CellRect sight = view_.visibleCells();
    return {std::clamp(sight.left, 0, MapWidth - 1), std::clamp(sight.top, 0, MapHeight - 1)};
}

bool KeyboardCursor::keyPressed(const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
        moveBy(-1, 0);
        return true;
    case Qt::Key_Right:
        moveBy(1, 0);
        return true;
    case Qt::Key_Up:
        moveBy(0, -1);
        return true;
    case Qt::Key_Down:
        moveBy(0, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        apply();
        return true;
    default:
        return false;
    }
}

bool KeyboardCursor::takesTwoCorners() const {
    if (tools_->stamp())
        return false;
    // The tools that drag from one corner to the other.
    return tools_->uses<editor::RectangleTool>() || tools_->uses<editor::LineTool>() ||
           tools_->uses<editor::SelectTool>();
}

void KeyboardCursor::apply() {
    if (!tools_)
        return;
    const editor::CellEvent at{cell(), Qt::LeftButton, Qt::NoModifier};
    if (!takesTwoCorners()) {
        tools_->press(at);
        tools_->release(at);
        anchored_ = false;
    } else if (!anchored_) {
        tools_->press(at);
        anchored_ = true;
    } else {
        tools_->release(at);
        anchored_ = false;
    }
}

void KeyboardCursor::moveBy(int dx, int dy) {
    const QPoint from = cell();
    const QPoint to(std::clamp(from.x() + dx, 0, MapWidth - 1),
                    std::clamp(from.y() + dy, 0, MapHeight - 1));
    view_.setMarkedCell(to);
    view_.ensureCellVisible(to);
    // As the pointer's move: the preview follows, and a shape under way grows to the cell.
    if (tools_)
        tools_->move({to, anchored_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier});
    if (moved)
        moved(to);
}

} // namespace bf::editor_window
