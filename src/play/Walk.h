// The walks: a right click's cells, first along x, then along y, stopping in front of walls;
// the minimap's run along the player's row.
#pragma once

#include "play/Viewport.h"
#include "world/World.h"

#include <vector>

namespace bf {

struct WalkStep {
    bool horizontal; // the step sets Player.X (else Player.Y)
    int cell;        // the column or row stepped to
    int heroFrame;   // "hero<N>.bmp" shown for the step
    bool operator==(const WalkStep&) const = default;
};

// Every step of the walk from (fromX, fromY) to (toX, toY), both inside the grid. Each run
// starts with a step in place on the player's own cell; a wall ends its run at once, leaving the
// player before it, and the other run still goes. Nothing moves during a walk, so the whole
// walk is known before its first step.
std::vector<WalkStep> planWalk(const TerritoryGrid& territory, int fromX, int fromY, int toX,
                               int toY);

// The minimap's right-button walk along the player's row to column toX, both inside the grid:
// one run like the map walk's, starting in place, but through walls.
std::vector<WalkStep> planMiniMapWalk(int fromX, int toX);

// What the terrain the player stands on after a walk offers; a character standing there offers
// its hero menu besides (HeroKindInfo::menu).
enum class TerrainArrival { Nothing, WallBox, TerrainMenu, Shop };
struct Arrival {
    TerrainArrival terrain;
    int terrainMenu; // N of "menu_t<N>.txt" for TerrainMenu, else 0
};
Arrival arrivalOn(std::int32_t terrain);

// The automatic scroll after a walk, by the clicked pixel's cell in the view: five calls toward
// each edge band the click lies in (the outer four columns or rows).
EdgeBands autoScrollBands(int x, int y);
inline constexpr int AutoScrollCalls = 5;

// A scroll to the right after a walk is made only while this holds, tested before each call.
inline bool mayAutoScrollRight(std::int32_t viewX, std::int32_t playerX) {
    return static_cast<std::int64_t>(viewX) + playerX < 94;
}

} // namespace bf
