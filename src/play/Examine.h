// A left click on a cell: what the two panels describe, which values they show and how the
// click switches the selection frames.
#pragma once

#include "world/World.h"

namespace bf {

// The terrain kinds the terrain panel describes (Wall to Poop: those with a name), with their
// name and picture; null for Ground, the shop tile and any other value.
inline const TerrainKindInfo* inspectedTerrain(std::int32_t kind) {
    const TerrainKindInfo* info = terrainKind(kind);
    return info && !info->name.empty() ? info : nullptr;
}

// Only a cell already selected opens the terrain panel: the first click frames the object, the
// second shows the panel and takes the frame away. The wall's panel opens before its picture
// loads, the other objects' after it.
inline bool opensTerrainPanel(const TerrainCell& terrain) {
    return terrain.Selected == 1;
}
inline bool terrainPanelBeforePicture(std::int32_t kind) {
    return kind == Wall;
}

// The gopnik shows his face before he speaks; everyone else speaks first.
inline bool faceBeforeVoice(std::int32_t kind) {
    return kind == Gopnik;
}

// The character panel's values are written only for a cell of Ground whose record is not '0'
// (an empty record of Kind 0 writes its values too).
inline bool inspectionShowsValues(std::int32_t terrainKind, std::int32_t heroKind) {
    return terrainKind == Ground && heroKind != EmptyHero;
}

// A click switches the terrain frame of every kind but Ground (unloaded cells too), and the
// character frame of every record but an empty one.
inline bool switchesTerrainFrame(std::int32_t terrainKind) {
    return terrainKind != Ground;
}
inline bool switchesHeroFrame(std::int32_t heroKind) {
    return !isEmptyHero(heroKind);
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
