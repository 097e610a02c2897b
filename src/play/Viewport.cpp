// Scroll limits, edge bands, minimap placement and walking pictures.
#include "play/Viewport.h"

#include "world/World.h"

#include <algorithm>

namespace bf {

bool scrollView(StepDirection direction, std::int32_t& viewX, std::int32_t& viewY,
                std::int32_t& markX, std::int32_t& markY) {
    const bool horizontal = direction == StepDirection::Right || direction == StepDirection::Left;
    const int delta =
        direction == StepDirection::Right || direction == StepDirection::Down ? 1 : -1;
    std::int32_t& view = horizontal ? viewX : viewY;
    std::int32_t& mark = horizontal ? markX : markY;
    // Tested before either reference is written, so a refused scroll changes neither. At view 0 a
    // step left would give -1 and is refused; from view 3 a step right gives 4 and takes the
    // marker from 90 to 60.
    if (view + delta < 0 || view + delta > MaxView)
        return false;
    view += delta;
    mark -= delta * CellSize;
    return true;
}

EdgeBands bandsOf(int x, int y, int lowX, int highX, int lowY, int highY) {
    EdgeBands bands;
    bands.right = x > highX;
    bands.left = x < lowX;
    bands.down = y > highY;
    bands.up = y < lowY;
    return bands;
}

EdgeBands edgeBandsAt(int x, int y) {
    // The limits themselves lie in no band: x = 580 is not right, 581 is.
    return bandsOf(x, y, 50, 580, 50, 550);
}

int minimapCell(int pixel) {
    return std::clamp(pixel, 0, MapWidth - 1);
}

int minimapViewStart(int cell) {
    // Cell 84 gives start 79; cell 85 reaches 100 and gives -1, which is no view position, so a
    // caller must test for it.
    if (cell + 15 >= MapWidth)
        return -1;
    return std::max(cell - 5, 0);
}

int heroFrameFor(StepDirection direction, int coordinate) {
    // Compared with 0, as an odd negative number leaves -1, not 1.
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
