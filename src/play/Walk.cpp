// Walk steps, arrival and the scroll after a walk.
#include "play/Walk.h"

#include <cstdlib>

namespace bf {

namespace {

// One run along an axis, stopping in front of the first cell `blocked` refuses; returns where
// it ended.
template <class Blocked>
int walkRun(bool horizontal, int from, int to, Blocked blocked, std::vector<WalkStep>& steps) {
    // False when from equals to, so a lone step in place faces left or up.
    const bool forward = to > from;
    const StepDirection direction = horizontal
                                        ? (forward ? StepDirection::Right : StepDirection::Left)
                                        : (forward ? StepDirection::Down : StepDirection::Up);
    const int delta = forward ? 1 : -1;
    int at = from;
    // The end is tested after the push, which gives the step in place even when from equals to.
    // From 3 to 5 this pushes 3, 4 and 5; with 5 blocked it pushes 3 and 4 and returns 4.
    for (int cell = from;; cell += delta) {
        if (blocked(cell))
            break;
        at = cell;
        steps.push_back({horizontal, cell, heroFrameFor(direction, cell)});
        if (cell == to)
            break;
    }
    return at;
}

} // namespace

std::vector<WalkStep> planWalk(const TerritoryGrid& territory, int fromX, int fromY, int toX,
                               int toY) {
    std::vector<WalkStep> steps;
    steps.reserve(std::abs(toX - fromX) + std::abs(toY - fromY) + 2);
    // The second run keeps to the column where this one ended, which is short of toX when a wall
    // stopped it.
    const int x = walkRun(
        true, fromX, toX, [&](int col) { return territory[col][fromY].Kind == Wall; }, steps);
    walkRun(
        false, fromY, toY, [&](int row) { return territory[x][row].Kind == Wall; }, steps);
    return steps;
}

std::vector<WalkStep> planMiniMapWalk(int fromX, int toX) {
    std::vector<WalkStep> steps;
    steps.reserve(std::abs(toX - fromX) + 1);
    walkRun(
        true, fromX, toX, [](int) { return false; }, steps);
    return steps;
}

Arrival arrivalOn(std::int32_t terrain) {
    if (terrain == Wall)
        return {TerrainArrival::WallBox, 0};
    if (terrain == ShopTile)
        return {TerrainArrival::Shop, 0};
    // A null kind or a menu number of 0 falls through to Nothing.
    if (const TerrainKindInfo* kind = terrainKind(terrain); kind && kind->menu)
        return {TerrainArrival::TerrainMenu, kind->menu};
    return {TerrainArrival::Nothing, 0};
}

EdgeBands autoScrollBands(int x, int y) {
    const int column = x / CellSize;
    const int row = y / CellSize;
    // Cells are compared, not pixels: x = 119 is column 3 and lies in the left band, 120 is column
    // 4 and lies in neither side band.
    return bandsOf(column, row, 4, 16, 4, 16);
}

} // namespace bf
