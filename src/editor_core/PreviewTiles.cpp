// Tiles and counts of the previews: the edits their commands would make, or the same counted
// cell by cell where a command would be made at every move.
#include "editor_core/PreviewTiles.h"

#include "editor_core/CellCommands.h"
#include "editor_core/CharacterGround.h"
#include "editor_core/CharacterValues.h"
#include "editor_core/MapDocument.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace bf::editor {

namespace {

void count(ToolPreview& preview, const CellsCommand& command) {
    preview.changes = int(command.edits().cells().size());
    preview.removed = removedCharacters(command.edits());
}

bool sameHero(const Hero& a, const Hero& b) {
    return std::memcmp(&a, &b, sizeof(Hero)) == 0;
}

} // namespace

QRect ToolPreview::tileBounds() const {
    if (tiles.empty())
        return {};
    int left = tiles.front().cell.x(), right = left;
    int top = tiles.front().cell.y(), bottom = top;
    for (const PreviewTile& tile : tiles) {
        left = std::min(left, tile.cell.x());
        right = std::max(right, tile.cell.x());
        top = std::min(top, tile.cell.y());
        bottom = std::max(bottom, tile.cell.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

namespace {

// The paint's tiles on the cells of the map, and what they change, when count.
ToolPreview paintTiles(const MapDocument& document, const Paint& paint, const QList<QPoint>& cells,
                       bool count) {
    ToolPreview preview;
    const World& world = document.world();
    int changes = 0;
    for (const QPoint& cell : cells) {
        if (!onMap(cell))
            continue;
        const Brush brush = paint.at(cell.x(), cell.y());
        if (brush.layer == Layer::Terrain)
            preview.tiles.push_back({cell, brush.code, 0});
        else if (takesCharacter(world, cell))
            preview.tiles.push_back({cell, 0, brush.code});
        if (count) {
            const PaintedCell painted = paintedCell(document, brush, cell.x(), cell.y());
            changes += painted.changes;
            preview.removed += painted.removesCharacter;
        }
    }
    if (count)
        preview.changes = changes;
    return preview;
}

} // namespace

ToolPreview brushPreview(const MapDocument& document, const Paint& paint,
                         const QList<QPoint>& cells, const CellsCommand& command) {
    ToolPreview preview = paintTiles(document, paint, cells, false);
    count(preview, command);
    return preview;
}

ToolPreview brushPreview(const MapDocument& document, const Paint& paint,
                         const QList<QPoint>& cells) {
    return paintTiles(document, paint, cells, true);
}

ToolPreview fillPreview(MapDocument& document, const Paint& paint, QPoint start,
                        const std::vector<std::uint8_t>& inside) {
    ToolPreview preview;
    preview.tiles.reserve(std::size_t(std::count(inside.begin(), inside.end(), 1)));
    for (std::size_t cell = 0; cell < inside.size(); ++cell) {
        if (!inside[cell])
            continue;
        const int x = int(cell) / GridHeight, y = int(cell) % GridHeight;
        if (const Brush brush = paint.at(x, y); brush.layer == Layer::Terrain)
            preview.tiles.push_back({{x, y}, brush.code, 0});
        else
            preview.tiles.push_back({{x, y}, 0, brush.code});
    }
    const World& world = document.world();
    const std::int32_t startKind = world.Territory[start.x()][start.y()].Kind;
    if (paint.isRandom()) {
        // Some cells may keep their code: the fill's own edits tell.
        count(preview, FillCommand(document, paint, start));
    } else if (paint.layer == Layer::Terrain) {
        // Every cell of the region holds the start's code: all change, or none with that code;
        // a code other than Ground takes the characters there off the map.
        const std::int32_t code = paint.codes.front();
        preview.changes = code == startKind ? 0 : int(preview.tiles.size());
        if (code != startKind && code != Ground)
            for (std::size_t cell = 0; cell < inside.size(); ++cell)
                preview.removed += inside[cell] && document.hasCharacter(int(cell));
    } else {
        // The region's cells are empty Ground: each takes a character of another kind.
        const Hero* const heroes = &world.Heroes[0][0];
        int changes = 0;
        for (std::size_t cell = 0; cell < inside.size(); ++cell)
            changes += inside[cell] && heroes[cell].Kind != paint.codes.front();
        preview.changes = changes;
    }
    return preview;
}

ToolPreview stampPreview(MapDocument& document, const Stamp& stamp, QPoint topLeft) {
    ToolPreview preview;
    const World& world = document.world();
    const StampLayers layers = stamp.layers();
    preview.tiles.reserve(std::size_t(stamp.width()) * std::size_t(stamp.height()));
    // Counted cell by cell as the paste would change them, without making its edits: the
    // preview follows every move and every change of the map under a held stamp.
    int changes = 0, removed = 0;
    for (int x = 0; x < stamp.width(); ++x)
        for (int y = 0; y < stamp.height(); ++y) {
            const StampCell& cell = stamp.at(x, y);
            const QPoint at = topLeft + QPoint(x, y);
            if (!cell.inStamp || !onMap(at))
                continue;
            const std::int32_t before = world.Territory[at.x()][at.y()].Kind;
            const std::int32_t terrain = layers.terrain ? cell.terrain : before;
            const bool placed = layers.characters && cell.character && terrain == Ground;
            const std::int32_t character = placed ? cell.character->kind : 0;
            if (layers.terrain || character != 0)
                preview.tiles.push_back({at, layers.terrain ? terrain : 0, character});
            const Hero& hero = world.Heroes[at.x()][at.y()];
            const bool takenOff = terrain != Ground && !isEmptyHero(hero.Kind);
            const bool heroChanged =
                takenOff || (placed && !sameHero(hero, placedCharacter(character, at.x(), at.y(),
                                                                       cell.character->values)));
            changes += terrain != before || heroChanged;
            removed += takenOff;
        }
    preview.changes = changes;
    preview.removed = removed;
    return preview;
}

} // namespace bf::editor
