// Scroll limits, edge bands, minimap placement and walking pictures.
#include "draw/Viewport.h"

#include "world/World.h"

#include <algorithm>

namespace bf {

// Turns positions into view decisions with plain integer arithmetic and no state of its own:
// scrolling by one cell, edge detection, minimap lookup and the choice of walking picture.
// Scrolling changes the caller's view and mark together, or neither when it returns false at a
// limit.
bool scrollView(StepDirection direction, std::int32_t& viewX, std::int32_t& viewY,
                std::int32_t& markX, std::int32_t& markY) {
    switch (direction) {
    case StepDirection::Right:
        if (viewX >= MaxView)
            return false;
        ++viewX;
        // The mark is in screen pixels, so it moves against the view by one cell to stay over the
        // same map cell.
        markX -= CellSize;
        return true;
    case StepDirection::Left:
        if (viewX <= 0)
            return false;
        --viewX;
        markX += CellSize;
        return true;
    case StepDirection::Down:
        if (viewY >= MaxView)
            return false;
        ++viewY;
        markY -= CellSize;
        return true;
    case StepDirection::Up:
        if (viewY <= 0)
            return false;
        --viewY;
        markY += CellSize;
        return true;
    }
    return false;
}

EdgeBands edgeBandsAt(int x, int y) {
    // The limits themselves lie outside the bands: x = 580 sets nothing, 581 does. A corner sets
    // two flags.
    return {x > 580, x<50, y> 550, y < 50};
}

int minimapCell(int pixel) {
    return std::clamp(pixel, 0, MapWidth - 1);
}

int minimapViewStart(int cell) {
    // A real start is never negative, so -1 cannot be mistaken for one.
    if (cell + 15 >= MapWidth)
        return -1;
    return std::max(cell - 5, 0);
}

int heroFrameFor(StepDirection direction, int coordinate) {
    // Comparing with 0 also counts negative odd coordinates, whose remainder is -1.
    const bool odd = coordinate % 2 != 0;
    switch (direction) {
    case StepDirection::Right:
        return odd ? 1 : 5;
    case StepDirection::Left:
        return odd ? 2 : 6;
    case StepDirection::Down:
        return odd ? 3 : 7;
    case StepDirection::Up:
        return odd ? 4 : 8;
    }
    return 1;
}

} // namespace bf
