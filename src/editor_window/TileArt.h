// The game's map tiles as the editor draws them: the six textures and sixteen sprites, read from
// the data folder the game uses.
#pragma once

#include "draw/TileDrawing.h"

#include <QStringList>

namespace bf::editor_window {

struct TileArt {
    TextureSet textures;
    SpriteSet sprites;
    // One line for every tile that could not be read; such a tile draws nothing.
    QStringList failures;
};

// Every tile is tried: one missing file leaves only its own tile empty.
TileArt loadTileArt(const QString& dataDir);

// The Sprites index the editor shows for a character: the game's, and for a kind drawn by
// facing that has not stepped yet, its first facing tile. -1 for wanderers and unknown kinds.
int editorSpriteIndex(const Hero& hero);

} // namespace bf::editor_window
