// The cells one edit changes, each with its state before and after, so undo and redo restore
// the world exactly.
#pragma once

#include "world/World.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <cstdint>
#include <vector>

namespace bf::editor {

struct HeroEdit {
    int cell;
    Hero before;
    Hero after;
    int x() const { return cell / GridHeight; }
    int y() const { return cell % GridHeight; }
};

class CellEdits {
public:
    bool empty() const { return terrainCells_.empty() && heroes_.empty(); }
    bool changesTerrain() const { return !terrainCells_.empty(); }

    // A change of a cell from its state in world, recorded only when it changes something.
    // Each builder of edits records a cell at most once per layer.
    void setTerrain(const World& world, int x, int y, std::int32_t kind);
    void setHero(const World& world, int x, int y, const Hero& hero);
    // The characters of these cells (numbered as below) go, each cell left empty with its
    // place; every cell holds a character and has no hero change yet. Room for all is taken
    // at once, as a fill removes thousands.
    void removeHeroes(const World& world, const std::vector<int>& cells);

    // Takes in the later edits of `next`, as one step: a cell both hold keeps its first
    // `before` and takes the later `after`.
    void merge(const CellEdits& next);

    // Terrain changes of cells the caller knows to be changes: each cell (numbered as above)
    // held `before`, is recorded for the first time, and `after` differs. Taken over whole
    // when there are no terrain changes yet, as a fill's region is.
    void setTerrain(std::vector<int>&& cells, std::int32_t before, std::int32_t after);

    // Writes the `after` states (forward) or the `before` states into world.
    void apply(World& world, bool forward) const;
    // The changed cells, each once; worked out at the first call after a change.
    const QList<QPoint>& cells() const;

    const std::vector<HeroEdit>& heroes() const { return heroes_; }

private:
    void index();

    // The terrain changes side by side: a fill's region becomes the cells as it is.
    std::vector<int> terrainCells_;
    std::vector<std::int32_t> terrainBefore_;
    std::vector<std::int32_t> terrainAfter_;
    std::vector<HeroEdit> heroes_;
    mutable QList<QPoint> cells_;
    mutable bool cellsKnown_ = true;
    // Built at the first merge: cell number -> place in the vectors.
    QHash<int, qsizetype> terrainAt_;
    QHash<int, qsizetype> heroAt_;
    bool indexed_ = false;
};

} // namespace bf::editor
