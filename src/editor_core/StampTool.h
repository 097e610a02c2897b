// The stamp a paste holds: it follows the pointer, its middle cell under it, and a click puts
// it down, as often as wanted. Escape, a right click or another tool drops it.
#pragma once

#include "editor_core/Tools.h"

namespace bf::editor {

class StampTool : public Tool {
public:
    using Tool::Tool;
    void press(const CellEvent& event) override;
    void move(const CellEvent&) override {}
    void release(const CellEvent&) override {}
    ToolPreview preview() const override;
};

} // namespace bf::editor
