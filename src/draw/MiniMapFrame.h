// The minimap: one pixel per cell, the visible window, the player and the characters' marks.
#pragma once

#include "platform/Canvas.h"

#include <cstdint>

namespace bf {

// The frame of a tick: the whole image, the visible window from (viewX, viewY), then the
// player's 2 x 2 mark. The brush turns red before the player's mark and is never set back, so
// from the second frame on the whole minimap is red.
void drawMiniMapFrame(QImage& canvas, CanvasTools& tools, std::int32_t viewX, std::int32_t viewY,
                      std::int32_t playerX, std::int32_t playerY);

// A character's 2 x 2 mark at cell (x, y), in the canvas's current pen and brush.
void drawMiniMapMark(QImage& canvas, const CanvasTools& tools, int x, int y);

} // namespace bf
