// S, select same: selects every cell of the map that holds the clicked cell's terrain or
// character kind on the active layer, wherever it lies.
#pragma once

#include "editor_core/SameCells.h"

namespace bf::editor {

class SelectSameTool : public SameCellsTool {
public:
    using SameCellsTool::SameCellsTool;

protected:
    bool connected() const override { return false; }
};

} // namespace bf::editor
