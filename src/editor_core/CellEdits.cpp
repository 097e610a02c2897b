// Recording, merging and applying the cell changes of one edit.
#include "editor_core/CellEdits.h"

#include "editor_core/CharacterValues.h"

#include <cstring>
#include <utility>

namespace bf::editor {

namespace {

// Keeps one edit as lists of changed cells with their states before and after: terrain in three
// parallel vectors that must keep equal length and order, heroes in a list of records. The setters
// add entries, merge folds in a later edit through hash tables from cell to position, and apply
// writes one side into a world. The setters do not update those tables, so recording has to be
// finished before the first merge. The list of changed cells is cached, and each change to the
// edit marks it stale.
bool sameHero(const Hero& a, const Hero& b) {
    return std::memcmp(&a, &b, sizeof(Hero)) == 0;
}

} // namespace

void CellEdits::setTerrain(const World& world, int x, int y, std::int32_t kind) {
    const std::int32_t before = world.Territory[x][y].Kind;
    if (before != kind) {
        terrainCells_.push_back(cellIndex(x, y));
        terrainBefore_.push_back(before);
        terrainAfter_.push_back(kind);
        cellsKnown_ = false;
    }
}

void CellEdits::setTerrain(std::vector<int>&& cells, std::int32_t before, std::int32_t after) {
    const std::size_t had = terrainCells_.size();
    if (had == 0)
        terrainCells_ = std::move(cells);
    else
        terrainCells_.insert(terrainCells_.end(), cells.begin(), cells.end());
    // Only the new tail is filled. With two changes already held and three cells added, the size
    // grows to five and places 2 to 4 get these codes, while the first two keep their own.
    terrainBefore_.resize(terrainCells_.size(), before);
    terrainAfter_.resize(terrainCells_.size(), after);
    cellsKnown_ = false;
}

void CellEdits::setHero(const World& world, int x, int y, const Hero& hero) {
    const Hero& before = world.Heroes[x][y];
    // Compared byte by byte, so a difference in any field counts as a change, not just the kind.
    if (sameHero(before, hero))
        return;
    // The old hero is copied from the world into the record, so this has to happen before the
    // world is changed.
    heroes_.push_back({cellIndex(x, y), before, hero});
    cellsKnown_ = false;
}

void CellEdits::removeHeroes(const World& world, const std::vector<int>& cells) {
    if (cells.empty())
        return;
    const Hero* const heroes = &world.Heroes[0][0];
    heroes_.reserve(heroes_.size() + cells.size());
    // No comparison is made here, unlike in setHero: each cell given becomes a change, even one
    // that was already empty.
    for (const int cell : cells)
        heroes_.push_back({cell, heroes[cell], emptyCell(cell / GridHeight, cell % GridHeight)});
    cellsKnown_ = false;
}

void CellEdits::index() {
    // Built once, and only for edits that take part in a merge; merge itself then keeps both
    // tables up to date.
    if (indexed_)
        return;
    for (qsizetype i = 0; i < qsizetype(terrainCells_.size()); ++i)
        terrainAt_.insert(terrainCells_[i], i);
    for (qsizetype i = 0; i < qsizetype(heroes_.size()); ++i)
        heroAt_.insert(heroes_[i].cell, i);
    indexed_ = true;
}

void CellEdits::merge(const CellEdits& next) {
    index();
    for (std::size_t i = 0; i < next.terrainCells_.size(); ++i) {
        const int at = next.terrainCells_[i];
        if (auto found = terrainAt_.constFind(at); found != terrainAt_.cend()) {
            // Only the later state is replaced. A cell first painted '0' to '1' and then '1' to
            // '2' becomes one change from '0' to '2', so a single undo brings back '0'.
            terrainAfter_[std::size_t(*found)] = next.terrainAfter_[i];
        } else {
            // The size is read before the push, which makes it the position the new entry is about
            // to take in all three vectors.
            terrainAt_.insert(at, qsizetype(terrainCells_.size()));
            terrainCells_.push_back(at);
            terrainBefore_.push_back(next.terrainBefore_[i]);
            terrainAfter_.push_back(next.terrainAfter_[i]);
        }
    }
    for (const HeroEdit& edit : next.heroes_) {
        const int at = edit.cell;
        if (auto found = heroAt_.constFind(at); found != heroAt_.cend()) {
            heroes_[*found].after = edit.after;
        } else {
            heroAt_.insert(at, qsizetype(heroes_.size()));
            heroes_.push_back(edit);
        }
    }
    cellsKnown_ = false;
}

const QList<QPoint>& CellEdits::cells() const {
    if (cellsKnown_)
        return cells_;
    // Resizing also cuts off what an earlier call left behind, so the hero cells appended below
    // follow directly after the terrain cells.
    cells_.resize(qsizetype(terrainCells_.size()));
    QPoint* point = cells_.data();
    for (const int cell : terrainCells_)
        *point++ = QPoint(cell / GridHeight, cell % GridHeight);
    if (terrainCells_.empty()) {
        for (const HeroEdit& edit : heroes_)
            cells_.append(QPoint(edit.x(), edit.y()));
    } else if (!heroes_.empty()) {
        // A cell of both layers is told once.
        std::vector<bool> told(MapWidth * GridHeight);
        // Marks the terrain cells by number, so finding a hero change on the same cell takes one
        // lookup instead of a search through the list.
        for (const int cell : terrainCells_)
            told[cell] = true;
        for (const HeroEdit& edit : heroes_)
            if (!told[edit.cell])
                cells_.append(QPoint(edit.x(), edit.y()));
    }
    cellsKnown_ = true;
    return cells_;
}

void CellEdits::apply(World& world, bool forward) const {
    // Cell numbers follow the layout of the grid, column after column, so they index it directly
    // from its first cell.
    TerrainCell* const terrain = &world.Territory[0][0];
    const std::vector<std::int32_t>& kinds = forward ? terrainAfter_ : terrainBefore_;
    for (std::size_t i = 0; i < terrainCells_.size(); ++i)
        terrain[terrainCells_[i]].Kind = kinds[i];
    Hero* const heroes = &world.Heroes[0][0];
    // The whole hero is written, so its values and place return along with its kind.
    for (const HeroEdit& edit : heroes_)
        heroes[edit.cell] = forward ? edit.after : edit.before;
}

} // namespace bf::editor
