// One cell as the map view draws it, for the palette and the inspector.
#pragma once

#include "editor_window/TileArt.h"

#include <QPixmap>

namespace bf::editor_window {

// A terrain code on its own; a character kind standing on Ground.
QPixmap terrainPicture(std::int32_t code, const TileArt& art);
QPixmap heroPicture(std::int32_t kind, const TileArt& art);

} // namespace bf::editor_window
