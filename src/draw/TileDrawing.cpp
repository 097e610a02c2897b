// Terrain and character layers of a frame.
#include "draw/TileDrawing.h"

namespace bf {

namespace {

// Calls body(x, y, left, top) for every cell of the window that lies inside the grid.
template <class Body> void forEachVisibleCell(int viewX, int viewY, Body&& body) {
    for (int x = std::max(viewX, 0); x < std::min(viewX + ViewCells, MapWidth); ++x)
        for (int y = std::max(viewY, 0); y < std::min(viewY + ViewCells, GridHeight); ++y)
            body(x, y, (x - viewX) * CellSize, (y - viewY) * CellSize);
}

} // namespace

int spriteIndex(const Hero& hero) {
    const bool facingKnown = hero.Facing >= 1 && hero.Facing <= 4;
    switch (hero.Kind) {
    case Gopnik:
        return facingKnown ? hero.Facing - 1 : -1;
    case Nerd:
        return facingKnown ? 4 + hero.Facing - 1 : -1;
    case Neformal:
        return 8;
    case Rapper:
        return 9;
    case Teacher:
        return facingKnown ? 10 + hero.Facing - 1 : -1;
    case Junkie:
        return 14;
    case Dealer:
        return 15;
    default:
        return -1;
    }
}

void drawSelectionFrame(QPainter& painter, int left, int top) {
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(left + 1, top + 1, CellSize - 2, CellSize - 2);
}

void drawTerritory(QPainter& painter, const TerritoryGrid& territory, int viewX, int viewY,
                   const TextureSet& textures) {
    forEachVisibleCell(viewX, viewY, [&](int x, int y, int left, int top) {
        const TerrainCell& cell = territory[x][y];
        if (cell.Kind >= Ground && cell.Kind <= ShopTile) {
            if (const auto& texture = textures[cell.Kind - Ground])
                texture->Draw(painter, left, top);
        }
        if (cell.Selected != 0)
            drawSelectionFrame(painter, left, top);
    });
}

void drawHeroes(QPainter& painter, const HeroesGrid& heroes, int viewX, int viewY,
                const SpriteSet& sprites) {
    forEachVisibleCell(viewX, viewY, [&](int x, int y, int left, int top) {
        const Hero& hero = heroes[x][y];
        const int index = spriteIndex(hero);
        if (index >= 0 && sprites[index])
            sprites[index]->Draw(painter, left, top);
        if (hero.Selected != 0)
            drawSelectionFrame(painter, left, top);
    });
}

} // namespace bf
