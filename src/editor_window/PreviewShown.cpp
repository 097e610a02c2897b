// Leaving out the preview's tiles that change nothing.
#include "editor_window/PreviewShown.h"

#include "editor_core/CellGeometry.h"

#include <algorithm>
#include <iterator>

namespace bf::editor_window {

// Sorts out the preview tiles worth drawing. shownPreview puts each tile to changesCell and
// returns the preview itself or a filtered copy in scratch; the result is a reference to one of
// them, so both must outlive its use.
bool changesCell(const World& world, const editor::PreviewTile& tile) {
    // Tested before the world's arrays are indexed; a tile off the map is kept.
    if (!editor::onMap(tile.cell))
        return true;
    const std::int32_t terrain = world.Territory[tile.cell.x()][tile.cell.y()].Kind;
    const std::int32_t character = world.Heroes[tile.cell.x()][tile.cell.y()].Kind;
    // Ground over Ground changes nothing even under a character; another terrain repeated there
    // does.
    if (tile.terrain != 0 &&
        (tile.terrain != terrain || (tile.terrain != Ground && !isEmptyHero(character))))
        return true;
    return tile.character != 0 && tile.character != character;
}

const editor::ToolPreview& shownPreview(const World& world, const editor::ToolPreview& preview,
                                        editor::ToolPreview& scratch) {
    const auto changes = [&](const editor::PreviewTile& tile) { return changesCell(world, tile); };
    if (std::all_of(preview.tiles.begin(), preview.tiles.end(), changes))
        return preview;
    scratch.cells = preview.cells;
    scratch.changes = preview.changes;
    scratch.removed = preview.removed;
    // scratch may still hold the tiles of an earlier call.
    scratch.tiles.clear();
    std::copy_if(preview.tiles.begin(), preview.tiles.end(), std::back_inserter(scratch.tiles),
                 changes);
    return scratch;
}

} // namespace bf::editor_window
