// Minimap frames and marks, drawn with the canvas's rectangle operation.
#include "draw/MiniMapFrame.h"

#include "world/World.h"

namespace bf {

void drawMiniMapFrame(QImage& canvas, CanvasTools& tools, std::int32_t viewX, std::int32_t viewY,
                      std::int32_t playerX, std::int32_t playerY) {
    // 110 x 111, past the 100 x 100 image: the right and bottom edges are clipped away.
    Rectangle(canvas, tools, 0, 0, 110, 111);
    Rectangle(canvas, tools, viewX, viewY, viewX + ViewCells, viewY + ViewCells);
    tools.brush = QColor(255, 0, 0); // clRed
    Rectangle(canvas, tools, playerX, playerY, playerX + 2, playerY + 2);
}

void drawMiniMapMark(QImage& canvas, const CanvasTools& tools, int x, int y) {
    Rectangle(canvas, tools, x, y, x + 2, y + 2);
}

} // namespace bf
