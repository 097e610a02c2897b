// A cell's rectangle drawn straight onto the map view's screen, as a teacher who saw a robbery
// is shown.
#pragma once

#include "platform/Canvas.h"

#include <cstdint>

namespace bf {

// The 30 x 30 rectangle of grid cell (x, y) in the view from (viewX, viewY), in the canvas's
// pen and brush; a cell outside the view is clipped away.
void drawCellMark(QImage& screen, const CanvasTools& tools, int x, int y, std::int32_t viewX,
                  std::int32_t viewY);

} // namespace bf
