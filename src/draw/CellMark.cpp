// Cell rectangles on the map view's screen.
#include "draw/CellMark.h"

#include "world/World.h"

namespace bf {

void drawCellMark(QImage& screen, const CanvasTools& tools, int x, int y, std::int32_t viewX,
                  std::int32_t viewY) {
    const int left = (x - viewX) * CellSize;
    const int top = (y - viewY) * CellSize;
    Rectangle(screen, tools, left, top, left + CellSize, top + CellSize);
}

} // namespace bf
