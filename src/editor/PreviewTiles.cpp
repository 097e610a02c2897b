// Tiles and counts of the previews, from the edits their commands would make.
#include "editor/PreviewTiles.h"

#include "editor/EditCommands.h"
#include "editor/MapDocument.h"
#include "editor/StampCommands.h"

#include <algorithm>
#include <cstddef>

namespace bf::editor {

namespace {

// Works out what an edit would look like and how many cells it would change. Each preview lists
// tiles as a cell, a terrain code and a character code, with 0 for a layer that is not drawn.
// Brush and stamp previews take their count from the edits of a command, while the fill counts
// from its region's flags. bounds() then gives the rectangle that holds both the tiles and the
// marked cells.
int changedCells(const CellsCommand& command) {
    return int(command.edits().cells().size());
}

} // namespace

QRect ToolPreview::bounds() const {
    // Without tiles there is no front() to start from, so the region alone decides.
    if (tiles.empty())
        return cells.boundingRect();
    int left = tiles.front().cell.x(), right = left;
    int top = tiles.front().cell.y(), bottom = top;
    for (const PreviewTile& tile : tiles) {
        left = std::min(left, tile.cell.x());
        right = std::max(right, tile.cell.x());
        top = std::min(top, tile.cell.y());
        bottom = std::max(bottom, tile.cell.y());
    }
    // A QRect made from two points includes both: tiles at (2, 3) and (5, 4) give 4 by 2 cells.
    return cells.boundingRect().united(QRect(QPoint(left, top), QPoint(right, bottom)));
}

ToolPreview brushPreview(const MapDocument& document, const Brush& brush,
                         const QList<QPoint>& cells, const CellsCommand& command) {
    ToolPreview preview;
    const World& world = document.world();
    for (const QPoint& cell : cells) {
        if (!onMap(cell))
            continue;
        if (brush.layer == Layer::Terrain)
            preview.tiles.push_back({cell, brush.code, 0});
        else if (takesCharacter(world, cell))
            preview.tiles.push_back({cell, 0, brush.code});
    }
    // Tiles are listed even where the map already holds the code, so their number cannot serve as
    // the count.
    preview.changes = changedCells(command);
    return preview;
}

// The flags run column by column, in the order of Heroes in memory, so one index serves both. The
// start must be on the map, as a terrain fill reads its kind.
ToolPreview fillPreview(const World& world, const Brush& brush, QPoint start,
                        const std::vector<std::uint8_t>& inside) {
    ToolPreview preview;
    preview.tiles.reserve(std::size_t(std::count(inside.begin(), inside.end(), 1)));
    int changes = 0;
    const Hero* const heroes = &world.Heroes[0][0];
    for (std::size_t cell = 0; cell < inside.size(); ++cell) {
        if (!inside[cell])
            continue;
        // Index GridHeight + 3 is x 1, y 3.
        const QPoint at(int(cell) / GridHeight, int(cell) % GridHeight);
        if (brush.layer == Layer::Terrain) {
            preview.tiles.push_back({at, brush.code, 0});
            ++changes;
        } else {
            preview.tiles.push_back({at, 0, brush.code});
            // The region's cells are empty Ground: each takes a character of another kind.
            changes += heroes[cell].Kind != brush.code;
        }
    }
    // A terrain fill with the region's own code changes nothing.
    if (brush.layer == Layer::Terrain && world.Territory[start.x()][start.y()].Kind == brush.code)
        changes = 0;
    preview.changes = changes;
    return preview;
}

ToolPreview stampPreview(MapDocument& document, const Stamp& stamp, QPoint topLeft) {
    ToolPreview preview;
    const World& world = document.world();
    const StampLayers layers = stamp.layers();
    for (int x = 0; x < stamp.width(); ++x)
        for (int y = 0; y < stamp.height(); ++y) {
            const StampCell& cell = stamp.at(x, y);
            const QPoint at = topLeft + QPoint(x, y);
            if (!cell.inStamp || !onMap(at))
                continue;
            // A stamp without terrain leaves the map's own in place, and that decides whether a
            // character can stand here.
            const std::int32_t terrain =
                layers.terrain ? cell.terrain : world.Territory[at.x()][at.y()].Kind;
            const std::int32_t character =
                layers.characters && cell.character && terrain == Ground ? cell.character->kind : 0;
            // With the terrain layer each stamped cell on the map gives a tile; without it, just
            // those that receive a character.
            if (layers.terrain || character != 0)
                preview.tiles.push_back({at, layers.terrain ? terrain : 0, character});
        }
    preview.changes = changedCells(PasteStampCommand(document, stamp, topLeft));
    return preview;
}

} // namespace bf::editor
