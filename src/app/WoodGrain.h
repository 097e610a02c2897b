// The game menu's background picture.
#pragma once

#include <QImage>

namespace bf {

// A 53 x 334 olive-brown wood-grain texture, the same in every run. At a pixel ratio above 1 it
// has that many times the pixels each way, with the same grain finer, and that ratio.
QImage woodGrainPicture(qreal ratio = 1);

} // namespace bf
