// Tile layers over any rectangle of cells, as the map editor draws them: only the rectangle's
// cells inside the grid are drawn, each at its place from the origin, and the chosen sprite
// pick decides a character's tile.
#include "draw/TileDrawing.h"
#include "support/FixtureData.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

using namespace bf;
using namespace bf::test;

namespace {

struct Tiles {
    explicit Tiles(const FixtureDataDir& data) {
        for (std::size_t k = 0; k < textures.size(); ++k) {
            textures[k] = std::make_unique<TBitmap>();
            textures[k]->LoadFromFile(data.path(QStringLiteral("texture%1.bmp").arg(k + 1)));
        }
        for (std::size_t k = 0; k < sprites.size(); ++k) {
            sprites[k] = std::make_unique<TBitmap>();
            sprites[k]->LoadFromFile(data.path(spriteFileNames()[k]));
            sprites[k]->setTransparent(true);
        }
    }
    TextureSet textures;
    SpriteSet sprites;
};

} // namespace

TEST(CellRect, OnlyTheRectanglesCellsInsideTheGridAreDrawnFromTheOrigin) {
    FixtureDataDir data;
    Tiles tiles(data);
    auto world = std::make_unique<World>();
    for (auto& column : world->Territory)
        for (auto& cell : column)
            cell.Kind = Wall;
    world->Territory[98][99].Kind = Poop;
    QImage image(6 * CellSize, 6 * CellSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Columns 96 .. 101 and rows 97 .. 102 from origin (96, 97): past the grid's edges.
    drawTerritory(painter, world->Territory, {96, 97, 6, 6}, 96, 97, tiles.textures);
    painter.end();
    auto at = [&](int col, int row) { return image.pixelColor(col * 30 + 15, row * 30 + 15); };
    EXPECT_EQ(at(2, 2), textureColour(4)) << "(98, 99)";
    EXPECT_EQ(at(0, 0), textureColour(1));
    EXPECT_EQ(at(3, 3), textureColour(1)) << "row 100 is in the grid";
    EXPECT_EQ(at(4, 0), QColor(Qt::white)) << "column 100 is not";
    EXPECT_EQ(at(0, 4), QColor(Qt::white)) << "row 101 is not";
}

TEST(CellRect, ThePickChoosesEachCharactersTile) {
    FixtureDataDir data;
    Tiles tiles(data);
    auto world = std::make_unique<World>();
    world->Heroes[3][4].Kind = Gopnik; // Facing 0: the game's pick draws nothing
    QImage image(2 * CellSize, 2 * CellSize, QImage::Format_RGB32);
    for (auto pick : {SpritePick(spriteIndex), SpritePick([](const Hero&) { return 9; }),
                      SpritePick([](const Hero&) { return 16; })}) {
        image.fill(Qt::white);
        QPainter painter(&image);
        drawHeroes(painter, world->Heroes, {3, 4, 1, 1}, 2, 3, tiles.sprites, pick);
        painter.end();
        const QColor shown = image.pixelColor(45, 45);
        if (pick(world->Heroes[3][4]) == 9)
            EXPECT_EQ(shown, spriteColour(9));
        else
            EXPECT_EQ(shown, QColor(Qt::white)) << "none, or one past the sprites";
    }
}

// The selection frame is the 2-pixel yellow pen's outline of the cell's inner rectangle, pixel
// for pixel, in either mode a frame's tiles leave the painter in and under a clip.
TEST(CellRect, TheSelectionFrameLeavesThePixelsOfATwoPixelPen) {
    QImage background(50, 50, QImage::Format_RGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixelColor(x, y, QColor(5 * x, 5 * y, 3 * (x + y)));
    const QRegion clips[] = {QRegion(0, 0, 50, 50), QRegion(12, 3, 9, 40) + QRect(0, 30, 50, 4)};
    for (const auto mode : {QPainter::CompositionMode_SourceOver, QPainter::CompositionMode_Source})
        for (const QRegion& clip : clips) {
            QImage framed = background, penned = background;
            {
                QPainter painter(&framed);
                painter.setCompositionMode(mode);
                painter.setClipRegion(clip);
                drawSelectionFrame(painter, 7, 9);
            }
            {
                QPainter painter(&penned);
                painter.setCompositionMode(mode);
                painter.setClipRegion(clip);
                painter.setPen(QPen(QColor(255, 255, 0), 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(7 + 1, 9 + 1, 30 - 2, 30 - 2);
            }
            EXPECT_EQ(framed, penned) << mode << ", " << clip.rectCount();
        }
}
