// Rules that move the visible 20 x 20 window over the map and pick the player's picture.
#pragma once

#include "world/World.h"

#include <cstdint>

namespace bf {

enum class StepDirection { Right, Left, Down, Up };

// One-cell scrolls: the view stays in 0 .. 80 and the marker moves 30 pixels the other way, so
// it keeps marking its cell. False (and nothing changed) at the limit.
bool scrollView(StepDirection direction, std::int32_t& viewX, std::int32_t& viewY,
                std::int32_t& markX, std::int32_t& markY);

// The grid column (or row) of a pixel of the map view, for a view starting at `view`.
inline int cellAt(std::int32_t view, int pixel) {
    return view + pixel / CellSize;
}

// Which edge bands of the map view a pointer at (x, y) lies in.
struct EdgeBands {
    bool right, left, down, up;
};
EdgeBands edgeBandsAt(int x, int y);

// The bands of a point (x, y): right past highX, left before lowX, down past highY, up before
// lowY.
EdgeBands bandsOf(int x, int y, int lowX, int highX, int lowY, int highY);

// A minimap coordinate as a map column or row: a drag with a button held reports positions
// outside the minimap, which must not leave the grid.
int minimapCell(int pixel);

// The first visible column (or row) that puts the pointed cell in the view's column 5, when
// the view's far edge stays inside the map; -1 when the pointer is too near the far edge.
// Pointing into the first five cells starts the view at 0.
int minimapViewStart(int cell);

// "hero<N>.bmp" for a walking step: the first of each pair when the coordinate stepped to is
// odd.
int heroFrameFor(StepDirection direction, int coordinate);

} // namespace bf
