// The part of a preview the map draws: a tile that would leave its cell showing what it shows
// now is left out, so that the preview coming to such a cell or leaving it repaints nothing
// there (the brush's tile on the cell it has just painted).
#pragma once

#include "editor_core/ToolPreview.h"
#include "world/World.h"

namespace bf::editor_window {

// Whether putting the tile down would change what its cell shows: a terrain other than the
// cell's, or the character a terrain other than Ground takes away; a character of another kind.
bool changesCell(const World& world, const editor::PreviewTile& tile);

// The preview with only the tiles that change their cells: the preview itself when all do, else
// a copy kept in `scratch`.
const editor::ToolPreview& shownPreview(const World& world, const editor::ToolPreview& preview,
                                        editor::ToolPreview& scratch);

} // namespace bf::editor_window
