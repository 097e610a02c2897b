// The stamp a paste holds: it follows the pointer, its middle cell under it, and a click puts
// it down, as often as wanted. Escape, a right click or another tool drops it.
#pragma once

#include "editor_core/Tool.h"

namespace bf::editor {

class StampTool : public PointerTool {
public:
    using PointerTool::PointerTool;
    void press(const CellEvent& event) override;
    void move(const CellEvent&) override {}
    void release(const CellEvent&) override {}
    ToolPreview preview() const override;
};

} // namespace bf::editor
