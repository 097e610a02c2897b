// The cell commands: exact undo and redo, strokes as one step, the fill's region, rectangles
// and characters kept on Ground.
#include "EditorFixture.h"

#include "editor_core/CellCommands.h"
#include "editor_core/ShapeCommands.h"
#include "editor_core/StampCommands.h"

#include <QSignalSpy>
#include <algorithm>
#include <functional>

namespace bf::editor::test {
namespace {

// Pushes editor commands onto a document's undo stack and checks the world they leave, the number
// of steps on the stack and the cells told by the cellsChanged signal. The fixture opens one small
// world for each test. A table of command factories runs through three general rules: exact undo
// and redo, exact change reports, and characters kept on Ground. A second table lists fill regions
// with their sizes, which are counted from that same world. The single tests cover what depends on
// the order of pushes, such as strokes merging by number and fills after an undo.
class CellCommands : public EditorTest {
protected:
    // The expected numbers further down are counted from this layout: the wall ring is 5 x 5 - 3 x
    // 3 = 16 cells around 9 cells of Ground, and two more cells, (20, 20) and (9, 9), differ from
    // Ground outside it. Moving or adding a cell here means recounting the fill cases. The
    // dealer's 77 is his Money, which later tests read back.
    void SetUp() override {
        // A walled room (2..6, 2..6) with a gopnik inside, a dealer outside, a poop cell, and
        // codes no game table knows: terrain 'x' at (9, 9), a character of kind 99 at (8, 8).
        openWorld({{2, 2, Wall},
                   {3, 2, Wall},
                   {4, 2, Wall},
                   {5, 2, Wall},
                   {6, 2, Wall},
                   {2, 6, Wall},
                   {3, 6, Wall},
                   {4, 6, Wall},
                   {5, 6, Wall},
                   {6, 6, Wall},
                   {2, 3, Wall},
                   {2, 4, Wall},
                   {2, 5, Wall},
                   {6, 3, Wall},
                   {6, 4, Wall},
                   {6, 5, Wall},
                   {20, 20, Poop},
                   {9, 9, 'x'}},
                  {{4, 4, Gopnik}, {10, 10, Dealer, 77}, {8, 8, 99}});
    }

    // QUndoStack::push runs the command's redo at once and takes ownership. It may also delete the
    // command, for instance after merging it into the one before, so a pushed pointer must not be
    // used again.
    void push(QUndoCommand* command) { doc.undoStack().push(command); }
};

struct EditCase {
    const char* name;
    // A factory, not a finished command, because the table is built before any test has a
    // document. The caller owns the returned command until it is pushed.
    std::function<QUndoCommand*(MapDocument&)> make;
};

// GoogleTest finds this by argument lookup. Without it a failing case would be printed as the raw
// bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

const Brush WallBrush{Layer::Terrain, Wall};
const Brush GroundBrush{Layer::Terrain, Ground};
const Brush NerdBrush{Layer::Characters, Nerd};

// An entry must change the fixture's world and do so in one command, since the tests below require
// a differing world, a single step and a single signal. An entry that does nothing fails them.
const EditCase EditCases[] = {
    {"PaintWallOverCharacters",
     [](MapDocument& d) {
         // The last argument is the stroke's number: successive paint commands with the same
         // number become one step. Three of these cells hold a character on Ground, so both layers
         // change there; (9, 9) changes terrain alone.
         return new PaintStrokeCommand(d, WallBrush, {{4, 4}, {10, 10}, {8, 8}, {9, 9}}, 1);
     }},
    {"PlaceCharacters",
     [](MapDocument& d) {
         // (2, 2) is a wall and must stay without a character, while (99, 99) is the last visible
         // cell of the map.
         return new PaintStrokeCommand(d, NerdBrush, {{0, 0}, {4, 4}, {2, 2}, {99, 99}}, 1);
     }},
    {"EraseCharacters",
     [](MapDocument& d) {
         return new EraseStrokeCommand(d, Layer::Characters, {{4, 4}, {8, 8}, {10, 10}}, 1);
     }},
    {"EraseTerrain",
     [](MapDocument& d) {
         return new EraseStrokeCommand(d, Layer::Terrain, {{2, 2}, {9, 9}, {20, 20}}, 1);
     }},
    {"Rectangle",
     [](MapDocument& d) {
         // The rectangle is x, y, width, height, so it covers 3..12 on both axes. Seven of its 100
         // cells, the room's right and bottom walls, are Wall already, so 93 cells may be reported
         // as changed.
         return new RectangleCommand(d, WallBrush, {3, 3, 10, 10});
     }},
    {"FillTerrain",
     [](MapDocument& d) {
         return new FillCommand(d, WallBrush, {0, 0});
     }},
    {"FillCharacters",
     [](MapDocument& d) {
         return new FillCommand(d, NerdBrush, {4, 3});
     }},
    {"Outline",
     [](MapDocument& d) {
         return rectangleCommand(d, WallBrush, {3, 3, 10, 10}, true);
     }},
    {"Line",
     [](MapDocument& d) {
         // The diagonal meets two walls, at (2, 2) and (6, 6), all three characters and the
         // unknown terrain at (9, 9).
         return lineCommand(d, WallBrush, {0, 0}, {12, 12});
     }},
    {"PasteBothLayers",
     [](MapDocument& d) {
         // The room's corner over the unknown character, the gopnik over the dealer.
         Selection corner;
         corner.apply(SelectionMode::Replace, {2, 2, 3, 3});
         // The 3 x 3 stamp keeps its offsets: the gopnik lifted from (4, 4) lies 2 cells in from
         // (2, 2) and so lands on (10, 10), while the wall from (2, 2) lands on (8, 8).
         return new PasteStampCommand(d, liftStamp(d.world(), corner, BothLayers).stamp, {8, 8});
     }},
    {"PasteCharacters",
     [](MapDocument& d) {
         Selection room;
         room.apply(SelectionMode::Replace, {2, 2, 5, 5});
         return new PasteStampCommand(d, liftStamp(d.world(), room, {false, true}).stamp, {10, 10});
     }},
    {"PasteOverTheEdge",
     [](MapDocument& d) {
         Selection room;
         room.apply(SelectionMode::Replace, {2, 2, 5, 5});
         // Of the 5 x 5 stamp, just the first 3 columns and rows fit between 97 and 99. The
         // gopnik, 2 cells in, lands on the corner (99, 99).
         return new PasteStampCommand(d, liftStamp(d.world(), room, BothLayers).stamp, {97, 97});
     }},
    {"ClearBothLayers",
     [](MapDocument& d) {
         return new ClearCellsCommand(d, {{4, 4}, {9, 9}, {8, 8}, {2, 2}, {10, 10}}, BothLayers,
                                      QStringLiteral("Удалить"));
     }},
    {"EditCharacter",
     [](MapDocument& d) {
         CharacterValues v = valuesOf(d.world().Heroes[10][10]);
         v.Money = -5;
         v.Prices[2] = 1000;
         return new EditCharacterCommand(d, {10, 10}, v);
     }},
};

class EveryEdit : public CellCommands, public testing::WithParamInterface<EditCase> {};

TEST_P(EveryEdit, UndoAndRedoGiveBackExactlyTheWorldBeforeAndAfter) {
    // A copy is needed because world() reads the live document, which the push changes.
    const auto before = copyOf(world());
    push(GetParam().make(doc));
    ASSERT_EQ(doc.undoStack().count(), 1);
    // Guards the test itself: a command without effect would pass both comparisons below.
    EXPECT_FALSE(sameWorld(*before, world()));
    const auto after = copyOf(world());
    doc.undoStack().undo();
    EXPECT_TRUE(sameWorld(*before, world()));
    doc.undoStack().redo();
    EXPECT_TRUE(sameWorld(*after, world()));
}

TEST_P(EveryEdit, ChangedCellsAreTheCellsThatDiffer) {
    const auto before = copyOf(world());
    // The spy has to exist before the push, because the signal comes while the command is being
    // applied.
    QSignalSpy spy(&doc, &MapDocument::cellsChanged);
    push(GetParam().make(doc));
    ASSERT_EQ(spy.size(), 1);
    Cells differ;
    // The scan runs to GridHeight, not MapHeight, so a change in the hidden row would show up as
    // well.
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y)
            if (std::memcmp(&before->Territory[x][y], &world().Territory[x][y],
                            sizeof(TerrainCell)) ||
                std::memcmp(&before->Heroes[x][y], &world().Heroes[x][y], sizeof(Hero)))
                differ.insert({x, y});
    // Turning the list into a set hides repeated cells, which is why the list's own length is
    // compared too.
    const auto told = spy[0][0].value<QList<QPoint>>();
    EXPECT_EQ(cellsOf(told), differ);
    EXPECT_EQ(told.size(), qsizetype(differ.size())) << "each cell told once";
}

TEST_P(EveryEdit, NoCharacterIsLeftOnAnythingButGround) {
    push(GetParam().make(doc));
    // The hidden row is left out: its terrain is a line end, not Ground, so the rule doesn't apply
    // to it.
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            EXPECT_TRUE(isEmptyHero(hero(x, y)) || terrain(x, y) == Ground) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(CellCommands, EveryEdit, testing::ValuesIn(EditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellCommands, AnEditThatChangesNothingLeavesNoStep) {
    push(new PaintStrokeCommand(doc, GroundBrush, {{0, 0}, {1, 1}}, 1));
    push(new FillCommand(doc, NerdBrush, {3, 2})); // a wall: no empty Ground to fill
    push(new EraseStrokeCommand(doc, Layer::Characters, {{0, 0}}, 2));
    EXPECT_EQ(doc.undoStack().count(), 0);
    EXPECT_TRUE(doc.isClean());
}

TEST_F(CellCommands, AStrokeIsOneStepAndTheNextStrokeAnother) {
    const auto before = copyOf(world());
    push(new PaintStrokeCommand(doc, WallBrush, {{30, 30}}, 1));
    push(new PaintStrokeCommand(doc, WallBrush, {{30, 31}, {30, 32}}, 1));
    push(new PaintStrokeCommand(doc, WallBrush, {{31, 32}}, 1));
    ASSERT_EQ(doc.undoStack().count(), 1);
    const auto firstStroke = copyOf(world());
    push(new PaintStrokeCommand(doc, WallBrush, {{40, 40}}, 2));
    EXPECT_EQ(doc.undoStack().count(), 2);
    doc.undoStack().undo();
    EXPECT_TRUE(sameWorld(*firstStroke, world()));
    // Attached after the first undo, so it records just the undo of the merged stroke. That one
    // signal must name the cells of all three pushes.
    QSignalSpy spy(&doc, &MapDocument::cellsChanged);
    doc.undoStack().undo();
    EXPECT_TRUE(sameWorld(*before, world()));
    ASSERT_EQ(spy.size(), 1);
    const auto told = spy[0][0].value<QList<QPoint>>();
    EXPECT_EQ(cellsOf(told), (Cells{{30, 30}, {30, 31}, {30, 32}, {31, 32}}));
    EXPECT_EQ(told.size(), 4);
    EXPECT_TRUE(doc.isClean());
}

TEST_F(CellCommands, AStrokeThatPassesACellTwiceUndoesToItsFirstState) {
    const auto before = copyOf(world());
    // Wall removes the gopnik; erasing the wall in the same stroke does not bring it back.
    push(new PaintStrokeCommand(doc, WallBrush, {{4, 4}}, 1));
    // The gopnik is already gone when this piece is pushed. Merging must therefore keep the state
    // recorded by the first piece; taking a later one would make undo restore a cell without him.
    push(new PaintStrokeCommand(doc, GroundBrush, {{4, 4}}, 1));
    push(new PaintStrokeCommand(doc, WallBrush, {{4, 4}}, 1));
    ASSERT_EQ(doc.undoStack().count(), 1);
    doc.undoStack().undo();
    EXPECT_TRUE(sameWorld(*before, world()));
}

TEST_F(CellCommands, TerrainOtherThanGroundUnderACharacterRemovesItInTheSameStep) {
    push(new PaintStrokeCommand(doc, {Layer::Terrain, Cannabis}, {{10, 10}}, 1));
    EXPECT_EQ(terrain(10, 10), Cannabis);
    EXPECT_EQ(hero(10, 10), NoHero);
    doc.undoStack().undo();
    EXPECT_EQ(terrain(10, 10), Ground);
    EXPECT_EQ(hero(10, 10), Dealer);
    EXPECT_EQ(world().Heroes[10][10].Money, 77);
}

TEST_F(CellCommands, GroundPaintedUnderACharacterKeepsIt) {
    push(new PaintStrokeCommand(doc, GroundBrush, {{10, 10}, {9, 9}}, 1));
    EXPECT_EQ(hero(10, 10), Dealer);
    EXPECT_EQ(terrain(9, 9), Ground); // the unknown code is painted over
}

TEST_F(CellCommands, CharactersArePlacedOnlyOnGroundAndKeepTheSameKindsValues) {
    push(new RectangleCommand(doc, {Layer::Characters, Gopnik}, {1, 1, 6, 6}));
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 6; ++y)
            EXPECT_EQ(hero(x, y), terrain(x, y) == Ground ? Gopnik : NoHero) << x << ", " << y;
    EXPECT_EQ(world().Heroes[4][4].Money, 10) << "the gopnik already there keeps his values";
    EXPECT_EQ(world().Heroes[4][4].Health, 50);
}

TEST_F(CellCommands, CodesNoTableKnowsStayUnlessPaintedOverOrErased) {
    push(new RectangleCommand(doc, WallBrush, {30, 30, 5, 5}));
    push(new FillCommand(doc, {Layer::Characters, Nerd}, {3, 3}));
    EXPECT_EQ(terrain(9, 9), 'x');
    EXPECT_EQ(hero(8, 8), 99);
    push(new EraseStrokeCommand(doc, Layer::Terrain, {{9, 9}}, 1));
    EXPECT_EQ(terrain(9, 9), Ground);
    push(new EraseStrokeCommand(doc, Layer::Characters, {{8, 8}}, 2));
    EXPECT_EQ(hero(8, 8), NoHero);
}

TEST_F(CellCommands, AFillRemovesTheCharactersThatStandThereNowNotAtTheOpen) {
    push(new FillCommand(doc, WallBrush, {20, 20})); // a first fill takes in the characters
    push(new PaintStrokeCommand(doc, NerdBrush, {{0, 0}}, 1));
    push(new EraseStrokeCommand(doc, Layer::Characters, {{10, 10}}, 2));
    push(new FillCommand(doc, {Layer::Terrain, Cannabis}, {1, 1}));
    EXPECT_EQ(terrain(0, 0), Cannabis);
    EXPECT_EQ(hero(0, 0), NoHero);
    EXPECT_EQ(hero(10, 10), NoHero);
    doc.undoStack().undo();
    EXPECT_EQ(hero(0, 0), Nerd);
    // The first undo took back the big fill, and this one takes back the erasing of the dealer.
    // The next fill must look at the characters as they are now; a list kept from the earlier fill
    // would miss him.
    doc.undoStack().undo();
    push(new FillCommand(doc, {Layer::Terrain, Cannabis}, {1, 1}));
    EXPECT_EQ(hero(10, 10), NoHero) << "the dealer is back after the undo, and goes again";
    doc.undoStack().undo();
    EXPECT_EQ(hero(10, 10), Dealer);
}

struct FillCase {
    const char* name;
    Brush brush;
    QPoint start;
    int cells;             // size of the region, -1: the region is every cell outside the room
    Cells inside, outside; // cells that must and must not be filled
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

// Sizes follow from the fixture: 8 is the room's 9 cells less the gopnik's, and the outside is
// 10000 - 25 - 2 = 9973, the 2 being the Poop and the unknown terrain. Terrain regions ignore
// characters, so (4, 4) and (10, 10) count as Ground. A brush must differ from the kind it fills,
// or no cell would count as painted.
const FillCase FillCases[] = {
    // The room's Ground inside: 3 x 3, the gopnik's cell included; no diagonal leak.
    {"RoomGround",
     {Layer::Terrain, Poop},
     {3, 3},
     9,
     {{3, 3}, {5, 5}, {4, 4}},
     {{2, 2}, {1, 1}, {7, 7}}},
    {"WallRing", {Layer::Terrain, Cannabis}, {2, 2}, 16, {{6, 6}, {2, 5}}, {{3, 3}, {1, 2}}},
    {"SinglePoop", {Layer::Terrain, Wall}, {20, 20}, 1, {{20, 20}}, {{20, 21}, {21, 20}}},
    {"OutsideReachesTheEdges",
     {Layer::Terrain, ShopTile},
     {99, 99},
     MapWidth* MapHeight - 25 - 2,
     {{0, 0}, {99, 0}, {0, 99}, {10, 10}},
     {{4, 4}, {9, 9}, {20, 20}}},
    {"EmptyGroundInTheRoom",
     {Layer::Characters, Nerd},
     {3, 3},
     8,
     {{3, 3}, {5, 5}},
     {{4, 4}, {2, 2}}},
    {"OccupiedCellFillsNothing", {Layer::Characters, Nerd}, {4, 4}, 0, {}, {{3, 3}}},
    {"OffTheMapFillsNothing", {Layer::Terrain, Wall}, {100, 5}, 0, {}, {}},
    {"HiddenRowFillsNothing", {Layer::Terrain, Wall}, {5, 100}, 0, {}, {}},
};

class Fills : public CellCommands, public testing::WithParamInterface<FillCase> {};

TEST_P(Fills, RegionIsTheFourConnectedCellsOfTheStartsKind) {
    const FillCase& c = GetParam();
    const Cells region = cellsOf(fillRegion(world(), c.brush.layer, c.start));
    EXPECT_EQ(int(region.size()), c.cells);
    for (const auto& cell : c.inside)
        EXPECT_TRUE(region.count(cell)) << cell.first << ", " << cell.second;
    for (const auto& cell : c.outside)
        EXPECT_FALSE(region.count(cell)) << cell.first << ", " << cell.second;
    for (const auto& [x, y] : region)
        EXPECT_TRUE(x >= 0 && x < MapWidth && y >= 0 && y < MapHeight);
}

TEST_P(Fills, FillPaintsTheRegionAsOneStep) {
    const FillCase& c = GetParam();
    const auto codeAt = [&](int x, int y) {
        return c.brush.layer == Layer::Terrain ? terrain(x, y) : hero(x, y);
    };
    // Filled column by column, so cell (x, y) is at x * MapHeight + y. The lookups below depend on
    // this loop order.
    std::vector<std::int32_t> before;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            before.push_back(codeAt(x, y));
    push(new FillCommand(doc, c.brush, c.start));
    EXPECT_EQ(doc.undoStack().count(), c.cells == 0 ? 0 : 1);
    int painted = 0;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            if (const std::int32_t code = codeAt(x, y); code != before[x * MapHeight + y]) {
                EXPECT_EQ(code, c.brush.code) << x << ", " << y;
                ++painted;
            }
    EXPECT_EQ(painted, c.cells);
    for (const auto& [x, y] : c.inside)
        EXPECT_EQ(codeAt(x, y), c.brush.code) << x << ", " << y;
    for (const auto& [x, y] : c.outside)
        EXPECT_EQ(codeAt(x, y), before[x * MapHeight + y]) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(CellCommands, Fills, testing::ValuesIn(FillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellCommands, RectangleFromEachCornerPaintsTheSameCells) {
    // Four drags between opposite corners of one area, columns 30..33 and rows 40..45, which makes
    // 4 x 6 = 24 cells.
    const QPoint corners[][2] = {
        {{30, 40}, {33, 45}}, {{33, 45}, {30, 40}}, {{33, 40}, {30, 45}}, {{30, 45}, {33, 40}}};
    for (const auto& corner : corners) {
        push(new RectangleCommand(doc, WallBrush, cellRect(corner[0], corner[1])));
        Cells walls;
        // The window reaches beyond the rectangle on all sides, so cells painted just outside it
        // would spoil the count.
        for (int x = 25; x < 40; ++x)
            for (int y = 35; y < 50; ++y)
                if (terrain(x, y) == Wall)
                    walls.insert({x, y});
        EXPECT_EQ(walls.size(), 4u * 6u);
        EXPECT_TRUE(walls.count({30, 40}) && walls.count({33, 45}));
        // Clears the walls again; otherwise the next drag would find them in place and prove
        // nothing.
        doc.undoStack().undo();
    }
}

TEST_F(CellCommands, RectangleReachingOffTheMapIsClipped) {
    push(new RectangleCommand(doc, WallBrush, cellRect({97, 98}, {130, 140})));
    EXPECT_EQ(terrain(99, 99), Wall);
    EXPECT_EQ(terrain(97, 98), Wall);
    EXPECT_EQ(terrain(99, 100), '\n') << "the hidden row is never painted";
}

} // namespace
} // namespace bf::editor::test

namespace bf::editor::test {
namespace {

TEST_F(CellCommands, AValueEditNamesTheFieldAndBothValuesInTheHistory) {
    struct Case {
        std::function<void(CharacterValues&)> change;
        // Prices are numbered from 1 in the text, so Prices[2] reads as price 3.
        const char* text;
    } cases[] = {
        {[](CharacterValues& v) { v.Money = 500; }, "Деньги (10, 10): 77 → 500"},
        {[](CharacterValues& v) { v.Prices[2] = -3; }, "Цена 3 (10, 10): 0 → -3"},
        {[](CharacterValues& v) { v.Authority[5] = 9; }, "Прочее уважение (10, 10): 4 → 9"},
        // More than one value: the place alone.
        {[](CharacterValues& v) { v.Money = 1, v.Power = 2; }, "Персонаж (10, 10)"},
    };
    for (const Case& c : cases) {
        CharacterValues values = valuesOf(world().Heroes[10][10]);
        c.change(values);
        // Never pushed: the text is ready once the command is constructed, and the world stays as
        // it was, so each case starts from the dealer's original values.
        EditCharacterCommand edit(doc, {10, 10}, values);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace bf::editor::test
