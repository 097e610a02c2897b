// What the magic wand and select same have in common: the cells of the map that hold what a
// clicked cell holds on the active layer (its terrain code, or its character's kind, no
// character being a kind of its own), and the tool that selects them with R's keys.
#pragma once

#include "editor_core/Brush.h"
#include "editor_core/Tool.h"

#include <vector>

namespace bf::editor {

// Marked by cellIndex; all unmarked for a cell off the map. Only those 4-connected to start
// when `connected`, else every such cell of the map.
std::vector<bool> sameCells(const World& world, Layer layer, QPoint start, bool connected);

// A click selects the cells (Shift adds them, Ctrl takes them away, as with R); before it, the
// cells a click would take are outlined under the pointer. A hidden layer is not read.
class SameCellsTool : public Tool {
public:
    using Tool::Tool;
    bool selectsOnly() const override { return true; }
    void press(const CellEvent& event) override;
    void move(const CellEvent&) override {}
    void release(const CellEvent&) override {}
    ToolPreview preview() const override;

protected:
    virtual bool connected() const = 0;
};

} // namespace bf::editor
