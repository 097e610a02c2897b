// The cell commands: each builds its cell edits from the world, keeping characters on Ground.
#include "editor_core/CellCommands.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/CharacterGround.h"
#include "editor_core/MapDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace bf::editor {

// Builds undo commands whose constructors record every cell change from the world as it stands;
// redo and undo then write the recorded after or before states through the document. Strokes,
// rectangles, and random or character fills go cell by cell through paintCell, while a terrain
// fill with one code records its region in bulk. Edits are compared with the world and not with
// each other, so a command has to be pushed before anything else changes the world it was built
// from.
void paintCell(const MapDocument& document, CellEdits& edits, const Brush& brush, int x, int y) {
    const World& world = document.world();
    if (brush.layer == Layer::Terrain) {
        edits.setTerrain(world, x, y, brush.code);
        if (brush.code != Ground && !isEmptyHero(world.Heroes[x][y].Kind))
            edits.setHero(world, x, y, emptyCell(x, y));
        return;
    }
    if (!takesCharacter(world, {x, y}) || world.Heroes[x][y].Kind == brush.code)
        return;
    edits.setHero(world, x, y, placedCharacter(brush.code, x, y, document.valuesFor(brush.code)));
}

// Mirrors the conditions of paintCell, so a change to one belongs in the other too. A wall brush
// on a wall that holds a character still counts as a change, because the character goes although
// the terrain code stays.
PaintedCell paintedCell(const MapDocument& document, const Brush& brush, int x, int y) {
    const World& world = document.world();
    const bool hasCharacter = !isEmptyHero(world.Heroes[x][y].Kind);
    if (brush.layer == Layer::Terrain) {
        const bool removes = brush.code != Ground && hasCharacter;
        return {world.Territory[x][y].Kind != brush.code || removes, removes};
    }
    // A character of the brush's kind placed where there was none or one of another kind.
    return {takesCharacter(world, {x, y}) && world.Heroes[x][y].Kind != brush.code, false};
}

namespace {

// The kind test keeps empty cells out of the edit: setHero compares whole heroes, so an empty cell
// whose other fields differ from emptyCell would otherwise be recorded.
void eraseCell(const World& world, CellEdits& edits, Layer layer, int x, int y) {
    if (layer == Layer::Terrain)
        edits.setTerrain(world, x, y, Ground);
    else if (!isEmptyHero(world.Heroes[x][y].Kind))
        edits.setHero(world, x, y, emptyCell(x, y));
}

// The 4-connected cells from start for which belongs(cell) holds, breadth first, numbered as
// in CellEdits.
template <class Belongs> std::vector<int> floodFill(QPoint start, Belongs&& belongs) {
    std::vector<int> region;
    const int first = cellIndex(start.x(), start.y());
    // The map test comes first because belongs uses the cell number to index the world's arrays.
    if (!onMap(start) || !belongs(first))
        return region;
    region.reserve(MapWidth * MapHeight);
    // Sized by GridHeight and not MapHeight, since cell numbers are x * GridHeight + y.
    std::vector<std::uint8_t> seen(MapWidth * GridHeight);
    const auto reach = [&](int cell) {
        // A cell is marked when it joins the queue, not when it is taken from it, so one reached
        // from several neighbours is queued once and the region stays within the reserved size.
        if (!seen[cell] && belongs(cell)) {
            seen[cell] = 1;
            region.push_back(cell);
        }
    };
    reach(first);
    // The region is its own queue.
    for (std::size_t next = 0; next < region.size(); ++next) {
        const int cell = region[next];
        const int y = cell % GridHeight;
        // Adding or subtracting GridHeight moves one column; these two tests stop at the last and
        // first columns.
        if (cell + GridHeight < MapWidth * GridHeight)
            reach(cell + GridHeight);
        if (cell >= GridHeight)
            reach(cell - GridHeight);
        // Rows are limited by MapHeight, which keeps the fill to editable cells. The tests on y
        // are also needed because numbers run on from column to column: at y = 0, cell - 1 is the
        // bottom of the previous column.
        if (y + 1 < MapHeight)
            reach(cell + 1);
        if (y > 0)
            reach(cell - 1);
    }
    return region;
}

} // namespace

std::vector<int> fillCells(const World& world, Layer layer, QPoint start) {
    if (!onMap(start))
        return {};
    const TerrainCell* const terrain = &world.Territory[0][0];
    if (layer == Layer::Terrain) {
        const std::int32_t kind = world.Territory[start.x()][start.y()].Kind;
        return floodFill(start, [&](int cell) { return terrain[cell].Kind == kind; });
    }
    const Hero* const heroes = &world.Heroes[0][0];
    // The start has to pass this test as well, so starting on a character or on other terrain
    // gives an empty region.
    return floodFill(start, [&](int cell) {
        return terrain[cell].Kind == Ground && isEmptyHero(heroes[cell].Kind);
    });
}

namespace {

QString paintText(const Paint& paint) {
    if (paint.isRandom())
        return QCoreApplication::translate("CellCommands", "Случайная кисть: %1")
            .arg(paintName(paint));
    return EditorTexts::brushCommand().arg(paintName(paint));
}

// "Деньги (3, 3): 10 → 500" when one value changes, else the character's place.
QString valuesText(QPoint cell, const CharacterValues& before, const CharacterValues& after) {
    // Holds the index of the first difference found; a second one ends the search with the general
    // text, as does finding none.
    std::optional<int> changed;
    for (int index = 0; index < ValueCount; ++index)
        if (valueField(before, index) != valueField(after, index)) {
            if (changed)
                return EditorTexts::characterCommand().arg(cell.x()).arg(cell.y());
            changed = index;
        }
    if (!changed)
        return EditorTexts::characterCommand().arg(cell.x()).arg(cell.y());
    return QCoreApplication::translate("CellCommands", "%1 (%2, %3): %4 → %5")
        .arg(valueTitle(*changed))
        .arg(cell.x())
        .arg(cell.y())
        .arg(valueField(before, *changed))
        .arg(valueField(after, *changed));
}

} // namespace

CellsCommand::CellsCommand(MapDocument& document, const QString& text)
    : QUndoCommand(text), document_(document) {}

// Runs after the last change is recorded, because the flag is worked out once from the edits
// present at that moment.
void CellsCommand::finish() {
    setObsolete(edits_.empty());
}

void CellsCommand::redo() {
    document_.applyEdits(edits_, true);
}

void CellsCommand::undo() {
    document_.applyEdits(edits_, false);
}

// The stack merges only commands of one id, and so of one class.
bool StrokeCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const StrokeCommand*>(other);
    if (next->stroke_ != stroke_)
        return false;
    // The stack has already run the later command when it offers it here, so only the records are
    // joined; the first segment's text stays in the history.
    edits_.merge(next->edits_);
    return true;
}

// Cells off the map are skipped. A cell should appear once in the list: the world does not change
// while the edits are built, so a repeat would be recorded a second time.
PaintStrokeCommand::PaintStrokeCommand(MapDocument& document, const Paint& paint,
                                       const QList<QPoint>& cells, int stroke)
    : StrokeCommand(document, paintText(paint), stroke) {
    for (const QPoint& cell : cells)
        if (onMap(cell))
            paintCell(document, edits_, paint.at(cell.x(), cell.y()), cell.x(), cell.y());
    finish();
}

EraseStrokeCommand::EraseStrokeCommand(MapDocument& document, Layer layer,
                                       const QList<QPoint>& cells, int stroke)
    : StrokeCommand(document, EditorTexts::eraserCommand().arg(layerName(layer)), stroke) {
    for (const QPoint& cell : cells)
        if (onMap(cell))
            eraseCell(document.world(), edits_, layer, cell.x(), cell.y());
    finish();
}

RectangleCommand::RectangleCommand(MapDocument& document, const Paint& paint, const QRect& rect)
    : CellsCommand(document, EditorTexts::rectangleCommand().arg(paintName(paint))) {
    // A rectangle from (95, 95) to (110, 110) is cut to 95..99 both ways, 25 cells. One wholly off
    // the map leaves left above right or top above bottom, so nothing is recorded and the command
    // is obsolete.
    const QRect cells = rect.intersected(mapCells());
    for (int x = cells.left(); x <= cells.right(); ++x)
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            paintCell(document, edits_, paint.at(x, y), x, y);
    finish();
}

FillCommand::FillCommand(MapDocument& document, const Paint& paint, QPoint start)
    : CellsCommand(document, EditorTexts::fillCommand().arg(paintName(paint))) {
    const World& world = document.world();
    std::vector<int> region = fillCells(world, paint.layer, start);
    if (paint.layer == Layer::Characters || paint.isRandom()) {
        // Cell by cell: in random mode some cells may keep their code.
        for (const int cell : region) {
            const int x = cell / GridHeight, y = cell % GridHeight;
            paintCell(document, edits_, paint.at(x, y), x, y);
        }
        finish();
        return;
    }
    const Brush brush = paint.at(start.x(), start.y());
    // The region is tested first, as it is empty for a start off the map, where reading the
    // territory would be out of range. If the start already holds the code, so does the whole
    // region and nothing is recorded.
    if (!region.empty() && world.Territory[start.x()][start.y()].Kind != brush.code) {
        // Every cell of the region holds the start's code, so each is a change.
        const std::int32_t before = world.Territory[start.x()][start.y()].Kind;
        if (brush.code != Ground) {
            // removeHeroes expects a character on each cell it is given, so the occupied ones are
            // picked out here, while region still holds its cells.
            std::vector<int> occupied;
            for (const int cell : region)
                if (document.hasCharacter(cell))
                    occupied.push_back(cell);
            edits_.removeHeroes(world, occupied);
        }
        // Comes last because the region's vector is given away here.
        edits_.setTerrain(std::move(region), before, brush.code);
    }
    finish();
}

EditCharacterCommand::EditCharacterCommand(MapDocument& document, QPoint cell,
                                           const CharacterValues& values)
    : CellsCommand(document, EditorTexts::characterCommand().arg(cell.x()).arg(cell.y())) {
    if (onMap(cell)) {
        const Hero& hero = document.world().Heroes[cell.x()][cell.y()];
        if (!isEmptyHero(hero.Kind)) {
            // The change is made on a copy; hero refers to the world's own cell, which has to keep
            // the old state for setHero to compare and record.
            Hero edited = hero;
            storeValues(edited, values);
            // Shows what storeValues really stored and not what was asked for, so a value it left
            // alone is not announced as changed.
            setText(valuesText(cell, valuesOf(hero), valuesOf(edited)));
            edits_.setHero(document.world(), cell.x(), cell.y(), edited);
            // Done while the command is built, even if no value differs; undo applies only the
            // cell edits and does not touch what was remembered.
            document.rememberValues(hero.Kind, valuesOf(edited));
        }
    }
    finish();
}

int removedCharacters(const CellEdits& edits) {
    // A character replaced by one of another kind is not counted, since its cell is not left
    // empty.
    return int(std::count_if(edits.heroes().begin(), edits.heroes().end(), [](const HeroEdit& e) {
        return !isEmptyHero(e.before.Kind) && isEmptyHero(e.after.Kind);
    }));
}

QList<QPoint> fillRegion(const World& world, Layer layer, QPoint start) {
    QList<QPoint> region;
    for (const int cell : fillCells(world, layer, start))
        region.append(QPoint(cell / GridHeight, cell % GridHeight));
    return region;
}

} // namespace bf::editor
