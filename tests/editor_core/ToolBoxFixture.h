// A document with the tool box the view drives, and the pointer's ways of driving it.
#pragma once

#include "EditorFixture.h"

#include "editor_core/ToolBox.h"

namespace bf::editor::test {

class ToolBoxTest : public EditorTest {
protected:
    // A press on the first cell, a move to each next one and a release on the last.
    void drag(std::initializer_list<QPoint> cells, Qt::KeyboardModifiers mods = Qt::NoModifier,
              Qt::MouseButton button = Qt::LeftButton) {
        auto it = cells.begin();
        box.press({*it, button, mods});
        for (++it; it != cells.end(); ++it)
            box.move({*it, button, mods});
        box.release({*(cells.end() - 1), button, mods});
    }
    // The pointer over a cell with no button down.
    void hover(QPoint cell, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        box.move({cell, Qt::NoButton, mods});
    }

    ToolBox box{doc};
};

} // namespace bf::editor::test
