// The picture of the map: its pixels are the game's own drawing of the same cells, scaled to
// the zoom, with the cells outside a selection left clear; it is written as PNG or refused.
#include "editor_window/MapExport.h"
#include "draw/TileDrawing.h"

#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace bf;
using namespace bf::editor_window;

namespace {

// One world with mixed terrain and characters, drawn with the tile art of the source tree, serves
// all the tests.
class MapExportTest : public testing::Test {
protected:
    // A failed assertion here also keeps the test body from running, so no picture is compared
    // with tiles missing.
    void SetUp() override {
        art = loadTileArt(QStringLiteral(BF_SOURCE_DIR "/data/"));
        ASSERT_TRUE(art.failures.isEmpty()) << art.failures.join('\n').toStdString();
        // Every terrain code in a band of the map, and every kind the game draws with a facing
        // it shows, on ground across the band.
        const std::int32_t terrain[] = {Ground, Wall, Cannabis, BloodPuddle, Poop, ShopTile};
        // A step along x moves on by one code and a step along y by two: (0, 0) is Ground, (1, 0)
        // Wall and (0, 1) Cannabis.
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < GridHeight; ++y)
                world->Territory[x][y].Kind = terrain[(x + 2 * y) % 6];
        const std::int32_t kinds[] = {Gopnik, Nerd, Neformal, Rapper, Teacher, Junkie, Dealer};
        // The seven stand on a diagonal from (40, 45) to (52, 51), with facings 1 to 4 and then 1
        // to 3. The regions exported from around there have to keep containing them, or the
        // comparisons would no longer cover characters.
        for (int i = 0; i < 7; ++i) {
            const int x = 40 + 2 * i, y = 45 + i;
            world->Territory[x][y].Kind = Ground;
            world->Heroes[x][y].Kind = kinds[i];
            world->Heroes[x][y].Facing = 1 + i % 4;
        }
    }

    // The game's frame of the 20 x 20 cells from (viewX, viewY): terrain, then characters.
    QImage gameFrame(int viewX, int viewY) const {
        // Format_RGB32 reads back with full alpha, so its pixels can be compared directly with the
        // opaque pixels of an exported picture.
        QImage frame(ViewCells * CellSize, ViewCells * CellSize, QImage::Format_RGB32);
        QPainter painter(&frame);
        drawTerritory(painter, world->Territory, viewX, viewY, art.textures);
        drawHeroes(painter, world->Heroes, viewX, viewY, art.sprites);
        return frame;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    TileArt art;
};

TEST_F(MapExportTest, ThePictureIsTheGamesDrawingOfTheSameCells) {
    const QImage frame = gameFrame(38, 40);
    const QImage picture = mapImage(*world, art, QRegion(38, 40, 20, 20), 100);
    ASSERT_EQ(picture.size(), QSize(600, 600));
    // Differences are counted and checked once, so a failure gives one number and not a message
    // for each of 360000 pixels.
    int differ = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            differ += picture.pixel(x, y) != frame.pixel(x, y);
    EXPECT_EQ(differ, 0);
    // 96 dots per inch: 96 / 0.0254 is 3779.5, rounded to 3780.
    EXPECT_EQ(picture.dotsPerMeterX(), 3780);
}

TEST_F(MapExportTest, LargerZoomsRepeatEachPixelAndSmallerOnesShrinkTheMap) {
    const QImage whole = mapImage(*world, art, QRegion(38, 40, 20, 20), 100);
    const QImage twice = mapImage(*world, art, QRegion(38, 40, 20, 20), 200);
    ASSERT_EQ(twice.size(), QSize(1200, 1200));
    int differ = 0;
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1200; ++x)
            differ += twice.pixel(x, y) != whole.pixel(x / 2, y / 2);
    // At 200 % pixel (1201, 7) must equal pixel (600, 3) at 100 %; any smoothing between
    // neighbours would show up as a difference.
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(exportSize(QRect(0, 0, 100, 100), 25), QSize(750, 750));
    EXPECT_EQ(mapImage(*world, art, QRegion(0, 0, 100, 100), 50).size(), QSize(1500, 1500));
    // The size is rounded, not cut: 90 x 0.33 = 29.7 gives 30, and 30 x 0.33 = 9.9 gives 10.
    EXPECT_EQ(mapImage(*world, art, QRegion(0, 0, 3, 1), 33).size(), QSize(30, 10));
}

TEST_F(MapExportTest, CellsOutsideASelectionAreLeftClear) {
    // The two parts span columns 10 to 13 and rows 10 to 11, so the picture is 4 x 2 cells
    // although only five of them are selected.
    const QRegion selection = QRegion(10, 10, 2, 2) + QRegion(13, 11, 1, 1);
    const QImage picture = mapImage(*world, art, selection, 100);
    ASSERT_EQ(picture.size(), QSize(4 * 30, 2 * 30));
    // Starts at the same cell as the picture, so the same pixel coordinates can be used in both.
    const QImage frame = gameFrame(10, 10);
    EXPECT_EQ(picture.pixel(5, 5), frame.pixel(5, 5));
    EXPECT_EQ(picture.pixel(3 * 30 + 5, 30 + 5), frame.pixel(3 * 30 + 5, 30 + 5));
    EXPECT_EQ(qAlpha(picture.pixel(2 * 30 + 5, 5)), 0);
    // The last pixel row directly above the selected cell (13, 11), where drawing that spilled
    // over the cell's edge would be seen.
    EXPECT_EQ(qAlpha(picture.pixel(3 * 30 + 29, 29)), 0);
}

TEST_F(MapExportTest, PicturesPastTheirLimitsAreNotMade) {
    // The whole map at 201 % would be 6030 pixels a side and is refused, while 50 cells at 400 %
    // make 6000 and pass. 24 and 401 fail for the zoom alone, since 5 x 5 cells are small at
    // either.
    EXPECT_TRUE(mapImage(*world, art, QRegion(0, 0, 100, 100), 201).isNull());
    EXPECT_FALSE(mapImage(*world, art, QRegion(0, 0, 50, 50), 400).isNull());
    EXPECT_TRUE(mapImage(*world, art, QRegion(0, 0, 5, 5), 24).isNull());
    EXPECT_TRUE(mapImage(*world, art, QRegion(0, 0, 5, 5), 401).isNull());
    EXPECT_TRUE(mapImage(*world, art, QRegion(100, 0, 5, 5), 100).isNull()) << "off the map";
}

TEST_F(MapExportTest, APngIsWrittenWholeOrTheReasonGiven) {
    QTemporaryDir dir;
    const QImage picture = mapImage(*world, art, QRegion(40, 45, 14, 7), 100);
    const QString name = dir.filePath(QStringLiteral("yard.png"));
    // An empty result means that the file was written; otherwise it holds the reason.
    EXPECT_FALSE(savePng(picture, name));
    QImageReader reader(name);
    EXPECT_EQ(reader.format(), "png");
    // QImage compares unequal across formats, so the picture read back is converted before the
    // comparison.
    EXPECT_EQ(reader.read().convertToFormat(picture.format()), picture);
    // The folder "none" does not exist in the new temporary directory, so the file cannot be
    // created.
    const auto failure = savePng(picture, dir.filePath(QStringLiteral("none/yard.png")));
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isEmpty());
}

} // namespace
