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

const std::array<QString, 16>& spriteFileNames() {
    static const std::array<QString, 16> names = [] {
        std::array<QString, 16> list;
        std::size_t i = 0;
        for (const HeroKindInfo& kind : HeroKinds) {
            if (!kind.drawn)
                continue;
            for (int facing = 1; facing <= (kind.drawnByFacing ? 4 : 1); ++facing)
                list.at(i++) = QStringLiteral("chuvak%1%2.bmp").arg(kind.code - '0').arg(facing);
        }
        return list;
    }();
    return names;
}

int spriteIndex(const Hero& hero) {
    int base = 0;
    for (const HeroKindInfo& kind : HeroKinds) {
        if (!kind.drawn)
            continue;
        if (kind.code == hero.Kind) {
            if (!kind.drawnByFacing)
                return base;
            return hero.Facing >= 1 && hero.Facing <= 4 ? base + hero.Facing - 1 : -1;
        }
        base += kind.drawnByFacing ? 4 : 1;
    }
    return -1;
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
