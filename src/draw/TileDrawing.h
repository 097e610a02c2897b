// Composition of the map window: terrain, characters and the player, drawn into a back buffer.
#pragma once

#include "platform/Bitmap.h"
#include "world/World.h"

#include <QPainter>
#include <array>
#include <memory>

namespace bf {

using TextureSet = std::array<std::unique_ptr<TBitmap>, 6>;
using SpriteSet = std::array<std::unique_ptr<TBitmap>, 16>;

// The six terrain tiles in Textures order, as the kind table names them ("texture1.bmp" ...).
const std::array<QString, 6>& textureFileNames();

// The sixteen character tiles in Sprites order: kind by kind, one per Facing 1..4 for the kinds
// drawn by facing ("chuvak11.bmp" .. "chuvak14.bmp"), else one ("chuvak31.bmp").
const std::array<QString, 16>& spriteFileNames();

// The Sprites index of a character, or -1 when it is not drawn (kind "8", any other value,
// and the kinds drawn by facing whose Facing is not 1..4).
int spriteIndex(const Hero& hero);

// A rectangle of grid cells: columns left .. left + width - 1, rows top .. top + height - 1.
struct CellRect {
    int left, top, width, height;
};

// The cells of `cells` that lie inside the grid (no others are read), cell (x, y) drawn with its
// top-left corner at ((x - originX) * 30, (y - originY) * 30). Each cell gets its texture
// (opaque) and, when Selected, the yellow frame, before the next cell is drawn.
void drawTerritory(QPainter& painter, const TerritoryGrid& territory, CellRect cells, int originX,
                   int originY, const TextureSet& textures);
// The same for the characters; `pick` chooses each one's Sprites index (-1: none).
using SpritePick = int (*)(const Hero&);
void drawHeroes(QPainter& painter, const HeroesGrid& heroes, CellRect cells, int originX,
                int originY, const SpriteSet& sprites, SpritePick pick = spriteIndex);

// The game's window: the 20 x 20 cells from (viewX, viewY).
void drawTerritory(QPainter& painter, const TerritoryGrid& territory, int viewX, int viewY,
                   const TextureSet& textures);
void drawHeroes(QPainter& painter, const HeroesGrid& heroes, int viewX, int viewY,
                const SpriteSet& sprites);

// The outline of a cell in a 2-pixel yellow pen with a clear brush.
void drawSelectionFrame(QPainter& painter, int left, int top);

} // namespace bf
