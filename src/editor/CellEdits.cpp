// Recording, merging and applying the cell changes of one edit.
#include "editor/CellEdits.h"

#include <cstring>

namespace bf::editor {

namespace {

// Compares the whole record, so a change in any value counts as an edit, not only a change of
// kind.
bool sameHero(const Hero& a, const Hero& b) {
    return std::memcmp(&a, &b, sizeof(Hero)) == 0;
}

} // namespace

// Only real changes are recorded, and the world itself is left alone until apply. An edit that
// would change nothing therefore stays empty.
void CellEdits::setTerrain(const World& world, int x, int y, std::int32_t kind) {
    const std::int32_t before = world.Territory[x][y].Kind;
    if (before != kind) {
        terrain_.push_back({cellIndex(x, y), before, kind});
        cellsKnown_ = false;
    }
}

// The caller vouches that each of these cells holds before; nothing is compared with a world here.
void CellEdits::setTerrain(const std::vector<int>& cells, std::int32_t before, std::int32_t after) {
    const std::size_t had = terrain_.size();
    terrain_.resize(had + cells.size());
    // Taken after the resize, which may move the storage; entries recorded earlier keep their
    // places in front.
    TerrainEdit* edit = terrain_.data() + had;
    for (const int cell : cells)
        *edit++ = {cell, before, after};
    cellsKnown_ = false;
}

void CellEdits::setHero(const World& world, int x, int y, const Hero& hero) {
    const Hero& before = world.Heroes[x][y];
    if (sameHero(before, hero))
        return;
    heroes_.push_back({cellIndex(x, y), before, hero});
    cellsKnown_ = false;
}

// Maps each cell to its position in the lists, built only when a first merge needs it. Later
// merges keep it up to date but the setters do not, so they must all have run before the first
// merge.
void CellEdits::index() {
    if (indexed_)
        return;
    for (qsizetype i = 0; i < qsizetype(terrain_.size()); ++i)
        terrainAt_.insert(terrain_[i].cell, i);
    for (qsizetype i = 0; i < qsizetype(heroes_.size()); ++i)
        heroAt_.insert(heroes_[i].cell, i);
    indexed_ = true;
}

// For a cell changed by both, the first before and the latest after survive: 1 to 2 followed by 2
// to 3 becomes 1 to 3, so one undo goes back to the state ahead of both.
void CellEdits::merge(const CellEdits& next) {
    index();
    for (const TerrainEdit& edit : next.terrain_) {
        const int at = edit.cell;
        if (auto found = terrainAt_.constFind(at); found != terrainAt_.cend()) {
            terrain_[*found].after = edit.after;
        } else {
            // The size before push_back is the position the new entry is about to get.
            terrainAt_.insert(at, qsizetype(terrain_.size()));
            terrain_.push_back(edit);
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
    // The list is rebuilt only after edits were added or merged, so repeated undo and redo reuse
    // it.
    if (cellsKnown_)
        return cells_;
    cells_.resize(qsizetype(terrain_.size()));
    QPoint* cell = cells_.data();
    for (const TerrainEdit& edit : terrain_)
        *cell++ = QPoint(edit.x(), edit.y());
    if (terrain_.empty()) {
        for (const HeroEdit& edit : heroes_)
            cells_.append(QPoint(edit.x(), edit.y()));
    } else if (!heroes_.empty()) {
        // A cell of both layers is told once.
        std::vector<bool> told(MapWidth * GridHeight);
        for (const TerrainEdit& edit : terrain_)
            told[edit.cell] = true;
        for (const HeroEdit& edit : heroes_)
            if (!told[edit.cell])
                cells_.append(QPoint(edit.x(), edit.y()));
    }
    cellsKnown_ = true;
    return cells_;
}

void CellEdits::apply(World& world, bool forward) const {
    // The grid is walked as one flat array, so edit.cell must follow its memory order, x first and
    // then y. Only Kind is written; a cell's other fields keep their values.
    TerrainCell* const terrain = &world.Territory[0][0];
    if (forward)
        for (const TerrainEdit& edit : terrain_)
            terrain[edit.cell].Kind = edit.after;
    else
        for (const TerrainEdit& edit : terrain_)
            terrain[edit.cell].Kind = edit.before;
    Hero* const heroes = &world.Heroes[0][0];
    for (const HeroEdit& edit : heroes_)
        heroes[edit.cell] = forward ? edit.after : edit.before;
}

} // namespace bf::editor
