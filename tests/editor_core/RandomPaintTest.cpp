// Random mode: the brush and the fill put one of the picked codes into each cell, chosen by the
// cell and the seed, so the preview shows exactly what the click makes; each edit is one step
// and moves the seed on.
#include "ToolBoxFixture.h"

#include "editor_core/BrushTool.h"
#include "editor_core/FillTool.h"
#include "editor_core/Stamp.h"

#include <QSignalSpy>
#include <map>

namespace bf::editor::test {
namespace {

// Fixes the seed and the picked codes so that random painting can be repeated, then compares what
// the preview showed, what the world holds after the edit and what undo brings back. The fixture
// drives the tool box with hovers and drags, reads cells back through terrain() and hero(), and
// counts them by code. An edit moves the seed on, so a test that repeats one must set the seed
// again first. The stamp test at the end needs no world and checks turning alone.
class RandomPaint : public ToolBoxTest {
protected:
    void SetUp() override {
        openWorld({}, {{10, 10, Gopnik}});
        // The brush code is one of the picked codes. A brush set to a code outside them would
        // replace the pick and leave nothing to mix.
        box.setBrush({Layer::Terrain, Cannabis});
        box.setPickedCodes(Layer::Terrain, {Cannabis, BloodPuddle});
        box.setRandomMode(true);
        box.setSeed(12345);
    }
    // Counts the cells of the rectangle by terrain code. QRect::right() and bottom() are the last
    // cells inside, hence the <= in both loops.
    std::map<std::int32_t, int> kindsIn(const QRect& rect) const {
        std::map<std::int32_t, int> kinds;
        for (int x = rect.left(); x <= rect.right(); ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                ++kinds[terrain(x, y)];
        return kinds;
    }
};

TEST_F(RandomPaint, AFillMixesThePickedCodesAsItsPreviewShowedInOneStep) {
    box.setTool<FillTool>();
    hover({50, 50});
    // A copy, taken before the click: the edit changes both the world and the seed that the
    // preview is worked out from.
    const std::vector<PreviewTile> shown = box.preview().tiles;
    ASSERT_EQ(shown.size(), std::size_t(MapWidth * MapHeight));
    // Terrain laid over the gopnik at (10, 10) takes him away, and the preview counts him
    // beforehand.
    EXPECT_EQ(box.preview().removed, 1);
    drag({{50, 50}});
    EXPECT_EQ(doc.undoStack().count(), 1);
    for (const PreviewTile& tile : shown)
        ASSERT_EQ(terrain(tile.cell.x(), tile.cell.y()), tile.terrain);
    const auto kinds = kindsIn(QRect(0, 0, MapWidth, MapHeight));
    ASSERT_EQ(kinds.size(), 2u);
    // About half each: a fair pick, not a pattern stuck on one code.
    EXPECT_GT(kinds.at(Cannabis), 4000);
    EXPECT_GT(kinds.at(BloodPuddle), 4000);
    EXPECT_EQ(hero(10, 10), NoHero);
    EXPECT_NE(box.seed(), 12345u) << "the next edit gets another seed";
    doc.undoStack().undo();
    EXPECT_EQ(kindsIn(QRect(0, 0, MapWidth, MapHeight)).at(Ground), MapWidth * MapHeight);
    EXPECT_EQ(hero(10, 10), Gopnik);
}

TEST_F(RandomPaint, TheSameSeedPaintsTheSameCellsAndAStrokeIsOneStep) {
    drag({{20, 20}, {29, 20}, {29, 29}});
    ASSERT_EQ(doc.undoStack().count(), 1);
    std::vector<std::int32_t> first;
    for (int x = 20; x < 30; ++x)
        first.push_back(terrain(x, 20));
    // Three points make one stroke, and the seed moves on once for all of it.
    EXPECT_EQ(box.seed(), nextSeed(12345));
    doc.undoStack().undo();
    box.setSeed(12345);
    // A shorter stroke than the first: the codes along row 20 must depend on the cell and the
    // seed, not on where the stroke goes next.
    drag({{20, 20}, {29, 20}});
    for (int x = 20; x < 30; ++x)
        EXPECT_EQ(terrain(x, 20), first[std::size_t(x - 20)]) << x;
}

TEST_F(RandomPaint, CharactersArePickedAtRandomOnlyOnGround) {
    box.setLayer(Layer::Characters);
    box.setBrush({Layer::Characters, Nerd});
    box.setPickedCodes(Layer::Characters, {Nerd, Dealer, Teacher});
    box.setTool<FillTool>();
    drag({{0, 0}});
    EXPECT_EQ(doc.undoStack().count(), 1);
    std::map<std::int32_t, int> kinds;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            ++kinds[hero(x, y)];
    // No empty cell is left, or NoHero would be a fifth kind. The gopnik differs from the empty
    // cells being filled, so he stays.
    EXPECT_EQ(kinds.size(), 4u) << "three kinds and the gopnik";
    EXPECT_EQ(kinds.at(Gopnik), 1);
}

TEST_F(RandomPaint, OffOrWithOneCodePickedThePlainBrushPaints) {
    box.setRandomMode(false);
    box.setTool<FillTool>();
    drag({{0, 0}});
    EXPECT_EQ(kindsIn(QRect(0, 0, MapWidth, MapHeight)).size(), 1u);
    // A fill without random choice uses up no seed.
    EXPECT_EQ(box.seed(), 12345u);
    box.setRandomMode(true);
    box.setBrush({Layer::Terrain, Wall}); // not among the picked: the pick becomes the wall
    EXPECT_EQ(box.pickedCodes(Layer::Terrain), std::vector<std::int32_t>{Wall});
    box.setTool<BrushTool>();
    drag({{5, 5}, {9, 5}});
    EXPECT_EQ(kindsIn(QRect(5, 5, 5, 1)), (std::map<std::int32_t, int>{{Wall, 5}}));
}

TEST(StampTurns, AQuarterTurnMovesEachCellAndFourComeBack) {
    Stamp stamp(3, 2, {true, false});
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            stamp.at(x, y).inStamp = true;
            // Gives '0' to '5': (0, 1) holds '1' and (2, 1) holds '5', so a cell that lands in the
            // wrong place shows.
            stamp.at(x, y).terrain = '0' + x * 2 + y; // a different code in each cell
        }
    // A right turn swaps the sides, and cell (x, y) of the result comes from (y, 1 - x) of the 3 x
    // 2 stamp: (0, 2) from (2, 1).
    const Stamp right = stamp.rotated(true);
    ASSERT_EQ(right.width(), 2);
    ASSERT_EQ(right.height(), 3);
    // Clockwise: the bottom-left corner comes to the top-left.
    EXPECT_EQ(right.at(0, 0).terrain, stamp.at(0, 1).terrain);
    EXPECT_EQ(right.at(1, 0).terrain, stamp.at(0, 0).terrain);
    EXPECT_EQ(right.at(0, 2).terrain, stamp.at(2, 1).terrain);
    EXPECT_EQ(stamp.rotated(false), stamp.rotated(true).rotated(true).rotated(true));
    EXPECT_EQ(right.rotated(false), stamp);
    EXPECT_EQ(right.rotated(true).rotated(true).rotated(true), stamp);
}

} // namespace
} // namespace bf::editor::test
