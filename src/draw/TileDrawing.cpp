// Terrain and character layers of a frame.
#include "draw/TileDrawing.h"

namespace bf {

namespace {

// Calls body(x, y, left, top) for every cell of the rectangle that lies inside the grid.
template <class Body> void forEachCell(CellRect cells, int originX, int originY, Body&& body) {
    // The right and bottom bounds are cut to the grid here and the start values to 0 below, so a
    // rectangle partly or wholly outside never reaches body with an index off the grid. The pixel
    // position still comes from the uncut origin: with originX = cells.left = -5 and a width of
    // 20, columns 0 to 14 are visited and column 0 lands at (0 + 5) * 30 = 150.
    const int right = std::min(cells.left + cells.width, MapWidth);
    const int bottom = std::min(cells.top + cells.height, GridHeight);
    for (int x = std::max(cells.left, 0); x < right; ++x)
        for (int y = std::max(cells.top, 0); y < bottom; ++y)
            body(x, y, (x - originX) * CellSize, (y - originY) * CellSize);
}

} // namespace

const std::array<QString, 6>& textureFileNames() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid
    // for the life of the program.
    static const std::array<QString, 6> names = [] {
        std::array<QString, 6> list;
        for (std::size_t k = 0; k < list.size(); ++k)
            list[k] = QString::fromLatin1(TerrainKinds[k].texture.data(),
                                          qsizetype(TerrainKinds[k].texture.size()));
        return list;
    }();
    return names;
}

const std::array<QString, 16>& spriteFileNames() {
    static const std::array<QString, 16> names = [] {
        std::array<QString, 16> list;
        // Counts tiles across kinds, since a kind takes four slots or one. spriteIndex walks the
        // table by the same rule, and the two must stay in step or characters get each other's
        // pictures.
        std::size_t i = 0;
        for (const HeroKindInfo& kind : HeroKinds) {
            if (!kind.drawn)
                continue;
            // Kind codes are digit characters, so subtracting '0' gives the number in the name:
            // code '1' with facing 3 becomes chuvak13.bmp. at() throws if the table ever yields
            // more than 16 tiles.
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
            // Facing counts from 1: with base 4, facing 3 gives 4 + 3 - 1 = 6. A facing outside
            // 1..4 has to be refused, or it would pick a neighbouring kind's tile.
            return hero.Facing >= 1 && hero.Facing <= 4 ? base + hero.Facing - 1 : -1;
        }
        base += kind.drawnByFacing ? 4 : 1;
    }
    return -1;
}

void drawSelectionFrame(QPainter& painter, int left, int top) {
    // The pixels a 2-pixel pen leaves around (left + 1, top + 1, CellSize - 2, CellSize - 2),
    // its two left corner pixels left out as the stroke's path leaves them, as six fills: a
    // wide pen is stroked as a path, many times dearer.
    const QColor yellow(255, 255, 0);
    painter.fillRect(left + 1, top, CellSize - 1, 1, yellow);
    painter.fillRect(left, top + 1, CellSize, 1, yellow);
    painter.fillRect(left, top + CellSize - 2, CellSize, 1, yellow);
    painter.fillRect(left + 1, top + CellSize - 1, CellSize - 1, 1, yellow);
    // The side bars cover only the rows between the two top and two bottom ones: for a 30-pixel
    // cell, top + 2 to top + 27.
    painter.fillRect(left, top + 2, 2, CellSize - 4, yellow);
    painter.fillRect(left + CellSize - 2, top + 2, 2, CellSize - 4, yellow);
}

void drawTerritory(QPainter& painter, const TerritoryGrid& territory, CellRect cells, int originX,
                   int originY, const TextureSet& textures) {
    forEachCell(cells, originX, originY, [&](int x, int y, int left, int top) {
        const TerrainCell& cell = territory[x][y];
        // A code outside this range has no texture and leaves the pixels as they were; the frame
        // below is drawn regardless.
        if (cell.Kind >= Ground && cell.Kind <= ShopTile) {
            if (const auto& texture = textures[cell.Kind - Ground])
                texture->Draw(painter, left, top);
        }
        if (cell.Selected != 0)
            drawSelectionFrame(painter, left, top);
    });
}

void drawHeroes(QPainter& painter, const HeroesGrid& heroes, CellRect cells, int originX,
                int originY, const SpriteSet& sprites, SpritePick pick) {
    forEachCell(cells, originX, originY, [&](int x, int y, int left, int top) {
        const Hero& hero = heroes[x][y];
        const int index = pick(hero);
        // pick may be the caller's own function, so its result is checked at both ends before it
        // indexes the sprites.
        if (index >= 0 && index < int(sprites.size()) && sprites[index])
            sprites[index]->Draw(painter, left, top);
        if (hero.Selected != 0)
            drawSelectionFrame(painter, left, top);
    });
}

void drawTerritory(QPainter& painter, const TerritoryGrid& territory, int viewX, int viewY,
                   const TextureSet& textures) {
    // The view's corner serves as rectangle and origin both, so cell (viewX + 2, viewY + 1) lands
    // at pixel (60, 30).
    drawTerritory(painter, territory, {viewX, viewY, ViewCells, ViewCells}, viewX, viewY, textures);
}

void drawHeroes(QPainter& painter, const HeroesGrid& heroes, int viewX, int viewY,
                const SpriteSet& sprites) {
    drawHeroes(painter, heroes, {viewX, viewY, ViewCells, ViewCells}, viewX, viewY, sprites);
}

} // namespace bf
