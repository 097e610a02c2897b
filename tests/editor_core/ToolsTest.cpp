// The tools as the view drives them: mouse events on cells, keys, picking.
#include "ToolBoxFixture.h"

#include "editor_core/CellCommands.h"
#include "editor_core/EraserTool.h"
#include "editor_core/PreviewTiles.h"

#include <QSignalSpy>
#include <algorithm>

namespace bf::editor::test {
namespace {

// Drives the tool box with presses, moves, releases and keys, and checks its brush, preview and
// signals, the world's cells and the undo stack. What the tools paint goes onto that stack as
// commands, so tests that loop over painted cases undo between them to start again from the same
// map. SetUp leaves one Wall at (20, 20), which is why counts of walls read 1 + n, and a Dealer
// whose Money of 555 shows later whether picking carries values along. Tests that choose no brush
// rely on the box starting with Wall on the terrain layer.
class Tools : public ToolBoxTest {
protected:
    void SetUp() override {
        openWorld({{20, 20, Wall}, {21, 20, Cannabis}}, {{30, 30, Dealer, 555}, {31, 30, Nerd}});
    }

    // Looks at the whole map, so a cell painted outside the expected shape changes the result too.
    int count(std::int32_t kind) const {
        int n = 0;
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < MapHeight; ++y)
                n += terrain(x, y) == kind;
        return n;
    }
};

// The tools in the order of the toolbar and the menu, each with its name, key and tooltip.
TEST_F(Tools, EveryToolSaysItsNameAndKeyAndItsKeyChoosesIt) {
    const struct {
        const char16_t* name;
        int key;
        const char16_t* tip;
        const char16_t* icon = nullptr; // the toolbar's shorter word, where the name is long
    } Expected[] = {
        {u"Кисть", Qt::Key_B, u"Кисть (B)"},
        {u"Прямоугольник", Qt::Key_P, u"Прямоугольник (P)"},
        {u"Линия", Qt::Key_L, u"Линия (L)"},
        {u"Заливка", Qt::Key_F, u"Заливка (F)"},
        {u"Ластик", Qt::Key_E, u"Ластик (E)"},
        {u"Выделение", Qt::Key_R, u"Выделение (R)"},
        {u"Волшебная палочка", Qt::Key_W, u"Волшебная палочка (W)", u"Палочка"},
        {u"Выделение одинаковых", Qt::Key_S, u"Выделение одинаковых (S)", u"Одинаковые"},
    };
    // The loop below indexes both lists by i, so a differing length must end the test here.
    ASSERT_EQ(box.tools().size(), std::size(Expected));
    EXPECT_EQ(&box.tool(), box.tools().front()) << "the first tool is chosen at the start";
    for (std::size_t i = 0; i < std::size(Expected); ++i) {
        const Tool& tool = *box.tools()[i];
        EXPECT_EQ(tool.name(), QString::fromUtf16(Expected[i].name)) << i;
        EXPECT_EQ(tool.iconText(),
                  Expected[i].icon ? QString::fromUtf16(Expected[i].icon) : tool.name())
            << i;
        EXPECT_EQ(tool.toolTip(), QString::fromUtf16(Expected[i].tip)) << i;
        EXPECT_EQ(tool.key(), Expected[i].key) << i;
    }
    // The keys are taken out of toolbar order and end with the eraser's. After Key_Q, which no
    // tool has, uses<EraserTool>() then shows that a refused key leaves the tool as it was.
    for (const auto& expected : {Expected[3], Expected[5], Expected[0], Expected[4]}) {
        EXPECT_TRUE(box.chooseKey(expected.key));
        EXPECT_EQ(box.tool().name(), QString::fromUtf16(expected.name));
    }
    EXPECT_FALSE(box.chooseKey(Qt::Key_Q));
    EXPECT_TRUE(box.uses<EraserTool>());
}

TEST_F(Tools, DigitsChooseTheActiveLayersBrush) {
    struct Case {
        Layer layer;
        int digit;
        std::optional<std::int32_t> code;
    };
    const Case cases[] = {
        {Layer::Terrain, 0, Ground},    {Layer::Terrain, 5, ShopTile},
        {Layer::Terrain, 6, {}},        {Layer::Characters, 0, {}},
        {Layer::Characters, 1, Gopnik}, {Layer::Characters, 8, Wanderer},
        {Layer::Characters, 9, {}},
    };
    for (const Case& c : cases) {
        // A brush that none of the cases expects: had a digit without a brush changed the code, or
        // a valid one failed to, the comparison with value_or(before) would show it.
        const std::int32_t before = c.layer == Layer::Terrain ? std::int32_t{Wall} : Teacher;
        box.setLayer(c.layer);
        box.setBrush({c.layer, before});
        EXPECT_EQ(box.chooseDigit(c.digit), c.code.has_value()) << c.digit;
        EXPECT_EQ(box.brush().code, c.code.value_or(before));
    }
}

TEST_F(Tools, LayersStepUpAndDownAndKeepTheirOwnBrushes) {
    QSignalSpy layers(&box, &ToolBox::layerChanged);
    box.chooseDigit(2);
    box.setLayer(layerAbove(box.layer()));
    EXPECT_EQ(box.layer(), Layer::Characters);
    EXPECT_EQ(layerAbove(Layer::Characters), Layer::Characters);
    box.chooseDigit(7);
    box.setLayer(layerBelow(box.layer()));
    EXPECT_EQ(box.layer(), Layer::Terrain);
    EXPECT_EQ(layerBelow(Layer::Terrain), Layer::Terrain);
    EXPECT_EQ(box.brush(), (Brush{Layer::Terrain, Cannabis}));
    EXPECT_EQ(box.brushOf(Layer::Characters), (Brush{Layer::Characters, Dealer}));
    // layerAbove and layerBelow just compute a layer and stop at the ends; the two signals come
    // from the two setLayer calls.
    EXPECT_EQ(layers.size(), 2);
}

TEST_F(Tools, AFastDragPaintsEveryCellBetweenAsOneStep) {
    // The pointer reports four cells of a path of 28: 10 along row 50, 9 more down column 9 and 9
    // on the diagonal. The tool has to fill in the rest.
    drag({{0, 50}, {9, 50}, {9, 59}, {0, 68}});
    EXPECT_EQ(doc.undoStack().count(), 1);
    for (int x = 0; x <= 9; ++x)
        EXPECT_EQ(terrain(x, 50), Wall) << x;
    for (int y = 50; y <= 59; ++y)
        EXPECT_EQ(terrain(9, y), Wall) << y;
    EXPECT_EQ(terrain(0, 68), Wall);
    // The diagonal part: 9 steps down-left with one cell per row.
    for (int y = 60; y <= 68; ++y) {
        // Row 60 has its cell at x 8 and row 68 at x 0; two in a row would mean a thickened
        // diagonal, none a gap.
        int inRow = 0;
        for (int x = 0; x <= 9; ++x)
            inRow += terrain(x, y) == Wall;
        EXPECT_EQ(inRow, 1) << y;
    }
    doc.undoStack().undo();
    EXPECT_EQ(count(Wall), 1);
}

TEST_F(Tools, ShiftClickPaintsALineFromTheLastPaintedCell) {
    drag({{40, 40}});
    // The line begins at the last painted cell, (40, 40), and covers y 40 to 45; its end then
    // becomes the last painted cell.
    drag({{40, 45}}, Qt::ShiftModifier);
    for (int y = 40; y <= 45; ++y)
        EXPECT_EQ(terrain(40, y), Wall) << y;
    EXPECT_EQ(doc.undoStack().count(), 2);
    EXPECT_EQ(box.lastPainted(), QPoint(40, 45));
}

TEST_F(Tools, ShiftClickWithNothingPaintedYetPaintsOneCell) {
    drag({{40, 40}}, Qt::ShiftModifier);
    // SetUp's wall and the clicked cell: with nothing painted before, there is no start for a
    // line.
    EXPECT_EQ(count(Wall), 2);
}

TEST_F(Tools, ADragOffTheMapPaintsOnlyTheCellsOnIt) {
    drag({{97, 5}, {104, 5}, {97, 5}});
    EXPECT_EQ(count(Wall), 1 + 3);
    EXPECT_EQ(box.lastPainted(), QPoint(97, 5));
}

TEST_F(Tools, RectangleToolPaintsOnReleaseFromAnyCorner) {
    box.chooseKey(Qt::Key_P);
    const QPoint from[] = {{50, 50}, {53, 50}, {50, 52}, {53, 52}};
    for (const QPoint& a : from) {
        // The opposite corner of the same 4 x 3 rectangle: the x values sum to 50 + 53 = 103 and
        // the y values to 50 + 52 = 102, so (53, 50) gives (50, 52).
        const QPoint b(103 - a.x(), 102 - a.y());
        box.press({a});
        // A detour beyond the final corner: the preview has to shrink again when the pointer comes
        // back.
        box.move({QPoint(70, 70)});
        box.move({b});
        EXPECT_EQ(box.preview().cells, QRegion(50, 50, 4, 3));
        EXPECT_EQ(count(Wall), 1) << "nothing painted before the release";
        box.release({b});
        EXPECT_TRUE(box.preview().cells.isEmpty());
        EXPECT_EQ(count(Wall), 1 + 12);
        doc.undoStack().undo();
    }
}

TEST_F(Tools, ARectangleDraggedPastAnEdgeStopsAtTheEdge) {
    box.chooseKey(Qt::Key_P);
    QSignalSpy previews(&box, &ToolBox::previewChanged);
    struct Case {
        QPoint from, to;
        QRect painted; // empty: nothing
    };
    // What is expected is the part of the dragged rectangle on the map: from (96, 10) to (130, 12)
    // that is x 96 to 99 by y 10 to 12, 4 x 3 cells.
    const Case cases[] = {
        {{96, 10}, {130, 12}, {96, 10, 4, 3}}, // past the right edge
        {{2, 97}, {0, 140}, {0, 97, 3, 3}},    // past the bottom
        {{3, 3}, {-5, -8}, {0, 0, 4, 4}},      // past the top-left corner
        {{-3, 10}, {2, 11}, {0, 10, 3, 2}},    // from off the map onto it
        {{-9, 10}, {-2, 40}, {}},              // never on the map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.painted.width());
        previews.clear();
        box.press({c.from});
        box.move({c.to});
        EXPECT_EQ(box.preview().cells, QRegion(c.painted));
        if (!c.painted.isEmpty()) {
            ASSERT_FALSE(previews.isEmpty()) << "the new preview is sent";
            EXPECT_EQ(previews.last().at(0).value<ToolPreview>().cells, QRegion(c.painted));
        }
        box.release({c.to});
        EXPECT_TRUE(box.preview().cells.isEmpty());
        EXPECT_EQ(count(Wall), 1 + c.painted.width() * c.painted.height());
        EXPECT_EQ(doc.undoStack().count(), c.painted.isEmpty() ? 0 : 1) << "one step or none";
        if (doc.undoStack().count())
            doc.undoStack().undo();
        // undo() keeps the command for redo and count() includes it, so without clear() the next
        // case would count a step it did not make.
        doc.undoStack().clear();
    }
}

TEST_F(Tools, ACharacterACellCannotTakeIsRefusedWithAWord) {
    QSignalSpy refused(&box, &ToolBox::refused);
    box.setLayer(Layer::Characters);
    const struct {
        int key;
        QPoint from, to;
        bool refused;
    } cases[] = {
        {Qt::Key_B, {20, 20}, {20, 20}, true},  // a click on the wall
        {Qt::Key_B, {19, 22}, {22, 22}, false}, // a stroke over ground only
        {Qt::Key_B, {19, 19}, {22, 21}, true},  // a stroke over the wall and cannabis
        {Qt::Key_P, {18, 18}, {25, 25}, true},  // a rectangle over them
        {Qt::Key_F, {21, 20}, {21, 20}, true},  // a fill from cannabis
        {Qt::Key_F, {60, 60}, {60, 60}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.x() * 1000 + c.from.y());
        refused.clear();
        box.chooseKey(c.key);
        drag({c.from, c.to});
        // One signal for the whole drag, even where the stroke meets both the wall and the
        // cannabis. It is an ASSERT because refused[0] is read next.
        ASSERT_EQ(refused.size(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_TRUE(refused[0][0].toString().startsWith(
                QStringLiteral("Персонаж ставится только на землю: клетка x ")));
        }
        // Index 0 undoes whatever the case placed, so its characters are not in the way of the
        // next one.
        doc.undoStack().setIndex(0);
    }
    EXPECT_EQ(hero(20, 20), NoHero);
    box.chooseKey(Qt::Key_B);
    drag({{20, 20}});
    EXPECT_EQ(refused.last()[0].toString(),
              QStringLiteral("Персонаж ставится только на землю: клетка x 20, y 20 — Стена"));
}

TEST_F(Tools, RightClickDuringARectangleDropsItAndPicks) {
    box.chooseKey(Qt::Key_P);
    box.press({{50, 50}});
    box.move({{55, 55}});
    box.press({{21, 20}, Qt::RightButton});
    box.release({{21, 20}, Qt::RightButton});
    // The left button's release still arrives after the right press has dropped the rectangle, and
    // must paint nothing.
    box.release({{55, 55}});
    EXPECT_EQ(doc.undoStack().count(), 0);
    EXPECT_EQ(box.brush().code, Cannabis);
}

TEST_F(Tools, FillToolFillsTheRegionUnderTheClick) {
    box.chooseKey(Qt::Key_F);
    box.chooseDigit(4);
    drag({{20, 20}});
    EXPECT_EQ(terrain(20, 20), Poop);
    // The neighbour at (21, 20) is Cannabis and the others are Ground, so the wall's region is
    // that one cell.
    EXPECT_EQ(count(Poop), 1);
}

// The brush's preview counts its cells one by one, without a command: the counts must be those
// of the stroke's own command, whatever the cells hold.
TEST_F(Tools, TheBrushsPreviewCountsWhatItsStrokeWouldChange) {
    // A gopnik on a wall, as a file may have one.
    openWorld({{20, 20, Wall}, {21, 20, Cannabis}, {40, 40, Wall}},
              {{30, 30, Dealer}, {31, 30, Nerd}, {40, 40, Gopnik}});
    const Paint random(Layer::Terrain, {Ground, Wall, Poop}, 7);
    const Paint randomCharacters(Layer::Characters, {Nerd, Dealer}, 3);
    const struct {
        const char* what;
        Paint paint;
        QList<QPoint> cells;
    } cases[] = {
        {"Wall on Ground and on Wall", Brush{Layer::Terrain, Wall}, {{5, 5}, {20, 20}}},
        {"Wall on characters", Brush{Layer::Terrain, Wall}, {{30, 30}, {31, 30}, {40, 40}}},
        {"Ground under characters", Brush{Layer::Terrain, Ground}, {{30, 30}, {20, 20}}},
        {"Ground under the gopnik on a wall", Brush{Layer::Terrain, Ground}, {{40, 40}}},
        {"Cannabis on its own cell", Brush{Layer::Terrain, Cannabis}, {{21, 20}}},
        {"a dealer on a dealer, a nerd, Ground and a wall",
         Brush{Layer::Characters, Dealer},
         {{30, 30}, {31, 30}, {6, 6}, {20, 20}}},
        {"a line half off the map", Brush{Layer::Terrain, Wall}, {{-1, 3}, {0, 3}, {1, 3}}},
        {"random terrain", random, {{30, 30}, {40, 40}, {5, 5}, {6, 5}, {7, 5}, {20, 20}}},
        {"random characters", randomCharacters, {{30, 30}, {31, 30}, {8, 8}, {9, 8}}},
    };
    for (const auto& c : cases) {
        const ToolPreview preview = brushPreview(doc, c.paint, c.cells);
        // Built but not pushed: its edits can be read without changing the document, so each case
        // sees the same world. Preview and stroke share one Paint, and a random one must give a
        // cell the same code both times for them to agree.
        const PaintStrokeCommand stroke(doc, c.paint, c.cells, 0);
        ASSERT_TRUE(preview.changes) << c.what;
        EXPECT_EQ(*preview.changes, stroke.edits().cells().size()) << c.what;
        EXPECT_EQ(preview.removed, removedCharacters(stroke.edits())) << c.what;
        EXPECT_EQ(preview.tiles, brushPreview(doc, c.paint, c.cells, stroke).tiles) << c.what;
    }
}

// The fill's preview is kept while the pointer stays in its region; it must show what the fill
// itself would do, from any cell of the region, and follow every edit and brush after it.
TEST_F(Tools, TheFillsPreviewShowsWhatItsFillWouldDoAndFollowsEachEdit) {
    // A wall across the map at column 50 leaves two regions of Ground.
    for (int y = 0; y < MapHeight; ++y)
        doc.undoStack().push(new PaintStrokeCommand(doc, {Layer::Terrain, Wall}, {{50, y}}, 0));
    box.chooseKey(Qt::Key_F);
    // What the preview must be: the fill's own region in the order of the map, its count.
    const auto expectFillsOwn = [this](QPoint at, const char* what) {
        const Brush brush = box.brush();
        QList<QPoint> region = fillRegion(world(), brush.layer, at);
        // The preview's tiles are compared as a sequence, so the region must be put in the same
        // order: by x, then by y, with (0, 99) before (1, 0).
        std::sort(region.begin(), region.end(), [](QPoint a, QPoint b) {
            return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
        });
        // A tile holds the cell, then a terrain code, then a character code, with 0 in the place
        // of the layer that is not painted.
        std::vector<PreviewTile> tiles;
        for (const QPoint cell : region)
            tiles.push_back(brush.layer == Layer::Terrain ? PreviewTile{cell, brush.code, 0}
                                                          : PreviewTile{cell, 0, brush.code});
        const FillCommand fill(doc, brush, at);
        EXPECT_EQ(box.preview().tiles, tiles) << what;
        EXPECT_EQ(box.preview().changes, int(fill.edits().cells().size())) << what;
    };
    struct Step {
        Layer layer;
        std::int32_t brush;
        QPoint at;
        const char* what;
    };
    // The order matters: the second step stays in the first one's region with the same brush,
    // where a kept preview still holds, while the third and fourth change the brush alone, where
    // its tiles no longer do.
    const Step steps[] = {
        {Layer::Terrain, Poop, {10, 10}, "the left region, its two characters going"},
        {Layer::Terrain, Poop, {49, 99}, "the same region from its far corner"},
        {Layer::Terrain, Cannabis, {49, 99}, "another brush on the same region"},
        {Layer::Terrain, Ground, {49, 99}, "the region's own code: no change"},
        {Layer::Terrain, Wall, {50, 3}, "the wall itself"},
        {Layer::Terrain, Wall, {80, 80}, "the right region"},
        {Layer::Characters, Gopnik, {80, 80}, "characters on the right's free ground"},
        {Layer::Characters, Gopnik, {30, 30}, "a cell with a character: nothing"},
        {Layer::Characters, Teacher, {0, 0}, "the left's free ground"},
    };
    for (const Step& step : steps) {
        box.setLayer(step.layer);
        box.setBrush({step.layer, step.brush});
        hover(step.at);
        expectFillsOwn(step.at, step.what);
    }
    // Edits under a kept preview: the wall opened, the regions join; undone, they part again.
    box.setLayer(Layer::Terrain);
    box.setBrush({Layer::Terrain, Poop});
    hover({10, 10});
    // No pointer move comes between this edit and the check, so the preview has to follow the
    // document itself. Opening (50, 40) joins both halves; the undo below takes back this command
    // alone and leaves the column of walls.
    doc.undoStack().push(new PaintStrokeCommand(doc, {Layer::Terrain, Ground}, {{50, 40}}, 0));
    expectFillsOwn({10, 10}, "the wall opened");
    hover({90, 5});
    expectFillsOwn({90, 5}, "the joined region from the right");
    doc.undoStack().undo();
    expectFillsOwn({90, 5}, "the wall closed again");
    // A press and release on one cell fills the region with Poop, so the preview must now describe
    // a region that already holds the brush's own code.
    drag({{90, 5}});
    expectFillsOwn({90, 5}, "after its own fill");
    doc.undoStack().undo();
    expectFillsOwn({90, 5}, "after its undo");
}

TEST_F(Tools, EraserRemovesCharactersOrLaysGround) {
    box.chooseKey(Qt::Key_E);
    drag({{20, 20}, {21, 20}});
    EXPECT_EQ(count(Ground), MapWidth * MapHeight);
    box.setLayer(Layer::Characters);
    // The stroke starts and ends on cells without characters and passes both of them, at x 30 and
    // 31. With the terrain stroke before it that makes two steps, one per drag.
    drag({{29, 30}, {32, 30}});
    EXPECT_EQ(hero(30, 30), NoHero);
    EXPECT_EQ(hero(31, 30), NoHero);
    EXPECT_EQ(doc.undoStack().count(), 2);
}

TEST_F(Tools, RightClickPicksTerrainOrACharacterWithItsValues) {
    box.press({{21, 20}, Qt::RightButton});
    EXPECT_EQ(box.brush(), (Brush{Layer::Terrain, Cannabis}));
    box.setLayer(Layer::Characters);
    box.press({{30, 30}, Qt::RightButton});
    EXPECT_EQ(box.brush(), (Brush{Layer::Characters, Dealer}));
    box.press({{0, 0}, Qt::RightButton}); // an empty cell picks nothing
    EXPECT_EQ(box.brush().code, Dealer);
    // The left button places the picked dealer: Money comes from the one at (30, 30), while X and
    // Y must be those of the new cell.
    drag({{5, 5}});
    EXPECT_EQ(hero(5, 5), Dealer);
    EXPECT_EQ(world().Heroes[5][5].Money, 555);
    EXPECT_EQ(world().Heroes[5][5].Health, 50);
    EXPECT_EQ(world().Heroes[5][5].X, 5);
    EXPECT_EQ(world().Heroes[5][5].Y, 5);
}

TEST_F(Tools, APlacedCharacterWithNothingPickedGetsDefaults) {
    box.setLayer(Layer::Characters);
    box.chooseDigit(5);
    drag({{5, 5}});
    const Hero& h = world().Heroes[5][5];
    EXPECT_EQ(h.Kind, Teacher);
    EXPECT_EQ(valuesOf(h), (CharacterValues{10, 100, 1, {}, {0, 0, 0, 0, 100, 0}}));
}

} // namespace
} // namespace bf::editor::test
