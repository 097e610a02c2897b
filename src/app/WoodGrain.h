// The game menu's background picture.
#pragma once

#include <QImage>

namespace bf {

// A 53 x 334 olive-brown wood-grain texture, the same in every run.
QImage woodGrainPicture();

} // namespace bf
