// A left click on a cell: which values it shows and how it switches the selection frames.
#pragma once

#include "world/World.h"

namespace bf {

// The character panel's values are written only for a cell of Ground whose record is not '0'
// (an empty record of Kind 0 writes its values too).
inline bool inspectionShowsValues(std::int32_t terrainKind, std::int32_t heroKind) {
    return terrainKind == Ground && heroKind != EmptyHero;
}

// Switches the frame of cell (cx, cy) of a grid: off when it is on; else the frame at the
// remembered cell (selX, selY) goes, this cell's comes and becomes the remembered one. The
// terrain and the characters share the one remembered cell.
template <class Grid>
void toggleSelection(Grid& grid, int cx, int cy, std::int32_t& selX, std::int32_t& selY) {
    auto& cell = grid[cx][cy];
    if (cell.Selected != 0) {
        cell.Selected = 0;
        return;
    }
    grid[selX][selY].Selected = 0;
    cell.Selected = 1;
    selX = cx;
    selY = cy;
}

} // namespace bf
