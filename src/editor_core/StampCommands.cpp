// Putting a stamp down and clearing cells, as cell edits.
#include "editor_core/StampCommands.h"
#include "editor_core/EditorTexts.h"

#include "editor_core/MapDocument.h"
#include <QCoreApplication>

namespace bf::editor {

// Records clipboard actions as cell edits, closed by finish() once all are collected. A paste
// walks the stamp, skipping holes and cells off the map, and settles each cell's terrain before
// its character, because characters may stand only on Ground. Clearing treats its two layers
// independently, and stampCells() gives the footprint without clipping.
PasteStampCommand::PasteStampCommand(MapDocument& document, const Stamp& stamp, QPoint topLeft)
    : CellsCommand(document, EditorTexts::pasteCommand().arg(stamp.width()).arg(stamp.height())) {
    const World& world = document.world();
    const StampLayers layers = stamp.layers();
    for (int sx = 0; sx < stamp.width(); ++sx)
        for (int sy = 0; sy < stamp.height(); ++sy) {
            const StampCell& cell = stamp.at(sx, sy);
            const QPoint at = topLeft + QPoint(sx, sy);
            if (!cell.inStamp || !onMap(at))
                continue;
            const int x = at.x(), y = at.y();
            // The terrain the cell will have after the paste: the stamp's if it carries terrain,
            // else the map's. The character rules below depend on this result, not on the old
            // terrain.
            const std::int32_t terrain = layers.terrain ? cell.terrain : world.Territory[x][y].Kind;
            if (layers.terrain)
                edits_.setTerrain(world, x, y, terrain);
            // This also holds for a stamp of characters alone: over terrain other than Ground its
            // character is not placed.
            if (terrain != Ground) {
                if (!isEmptyHero(world.Heroes[x][y].Kind))
                    edits_.setHero(world, x, y, emptyCell(x, y));
            } else if (layers.characters && cell.character) {
                edits_.setHero(world, x, y,
                               placedCharacter(cell.character->kind, x, y, cell.character->values));
            }
        }
    finish();
}

ClearCellsCommand::ClearCellsCommand(MapDocument& document, const QList<QPoint>& cells,
                                     StampLayers layers, const QString& text)
    : CellsCommand(document, text) {
    const World& world = document.world();
    for (const QPoint& at : cells) {
        if (!onMap(at))
            continue;
        const int x = at.x(), y = at.y();
        if (layers.terrain)
            edits_.setTerrain(world, x, y, Ground);
        // Cells without a character are skipped, so no edit is recorded for them.
        if (layers.characters && !isEmptyHero(world.Heroes[x][y].Kind))
            edits_.setHero(world, x, y, emptyCell(x, y));
    }
    finish();
}

QList<QPoint> stampCells(const Stamp& stamp, QPoint topLeft) {
    QList<QPoint> cells;
    for (int x = 0; x < stamp.width(); ++x)
        for (int y = 0; y < stamp.height(); ++y)
            if (stamp.at(x, y).inStamp)
                cells.append(topLeft + QPoint(x, y));
    return cells;
}

} // namespace bf::editor
