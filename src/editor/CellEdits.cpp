// Recording, merging and applying the cell changes of one edit.
#include "editor/CellEdits.h"

#include <cstring>

namespace bf::editor {

namespace {

int cellIndex(int x, int y) {
    return x * GridHeight + y;
}

bool sameHero(const Hero& a, const Hero& b) {
    return std::memcmp(&a, &b, sizeof(Hero)) == 0;
}

} // namespace

void CellEdits::addCell(int x, int y) {
    const QPoint cell(x, y);
    // A builder records a cell's terrain and character one after the other.
    if (!cells_.isEmpty() && cells_.constLast() == cell)
        return;
    if (!cellAt_.isEmpty() && cellAt_.contains(cellIndex(x, y)))
        return;
    cells_.append(cell);
    if (!cellAt_.isEmpty())
        cellAt_.insert(cellIndex(x, y), true);
}

void CellEdits::setTerrain(const World& world, int x, int y, std::int32_t kind) {
    const std::int32_t before = world.Territory[x][y].Kind;
    if (before == kind)
        return;
    terrain_.push_back({x, y, before, kind});
    addCell(x, y);
}

void CellEdits::setHero(const World& world, int x, int y, const Hero& hero) {
    const Hero& before = world.Heroes[x][y];
    if (sameHero(before, hero))
        return;
    heroes_.push_back({x, y, before, hero});
    addCell(x, y);
}

void CellEdits::index() {
    if (!cellAt_.isEmpty() || cells_.isEmpty())
        return;
    for (qsizetype i = 0; i < qsizetype(terrain_.size()); ++i)
        terrainAt_.insert(cellIndex(terrain_[i].x, terrain_[i].y), i);
    for (qsizetype i = 0; i < qsizetype(heroes_.size()); ++i)
        heroAt_.insert(cellIndex(heroes_[i].x, heroes_[i].y), i);
    for (const QPoint& cell : cells_)
        cellAt_.insert(cellIndex(cell.x(), cell.y()), true);
}

void CellEdits::merge(const CellEdits& next) {
    index();
    for (const TerrainEdit& edit : next.terrain_) {
        const int at = cellIndex(edit.x, edit.y);
        if (auto found = terrainAt_.constFind(at); found != terrainAt_.cend()) {
            terrain_[*found].after = edit.after;
        } else {
            terrainAt_.insert(at, qsizetype(terrain_.size()));
            terrain_.push_back(edit);
        }
    }
    for (const HeroEdit& edit : next.heroes_) {
        const int at = cellIndex(edit.x, edit.y);
        if (auto found = heroAt_.constFind(at); found != heroAt_.cend()) {
            heroes_[*found].after = edit.after;
        } else {
            heroAt_.insert(at, qsizetype(heroes_.size()));
            heroes_.push_back(edit);
        }
    }
    for (const QPoint& cell : next.cells_) {
        const int at = cellIndex(cell.x(), cell.y());
        if (!cellAt_.contains(at)) {
            cellAt_.insert(at, true);
            cells_.append(cell);
        }
    }
}

void CellEdits::apply(World& world, bool forward) const {
    for (const TerrainEdit& edit : terrain_)
        world.Territory[edit.x][edit.y].Kind = forward ? edit.after : edit.before;
    for (const HeroEdit& edit : heroes_)
        world.Heroes[edit.x][edit.y] = forward ? edit.after : edit.before;
}

} // namespace bf::editor
