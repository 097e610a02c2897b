// The magic wand, select same and invert selection, and the layers' eye and lock: a hidden or
// locked layer takes no edit by any tool, also not the characters a terrain edit would take.
#include "ToolBoxFixture.h"

#include "editor_core/BrushTool.h"
#include "editor_core/ClipboardActions.h"
#include "editor_core/EraserTool.h"
#include "editor_core/FillTool.h"
#include "editor_core/LineTool.h"
#include "editor_core/RectangleTool.h"
#include "editor_core/SelectSameTool.h"
#include "editor_core/WandTool.h"

#include <QSignalSpy>
#include <functional>

namespace bf::editor::test {
namespace {

// Drives the tool box as the pointer would, through hover, press, move and release, over one small
// world, and checks the selection, the preview, the refusals and the undo history. The first tests
// cover which cells the wand and select same take. The later ones try each entry of a table of
// edits twice, first on a hidden or locked layer, where nothing may change, then on the freed
// layer, where it must make one undo step.
class LayersAndSameCells : public ToolBoxTest {
protected:
    void SetUp() override {
        // Two walls of cannabis apart, a wall ring round (20, 20), and a gopnik on the left one.
        openWorld({{2, 2, Cannabis},
                   {3, 2, Cannabis},
                   {3, 3, Cannabis},
                   {8, 8, Cannabis},
                   {20, 19, Wall},
                   {19, 20, Wall},
                   {21, 20, Wall},
                   {20, 21, Wall}},
                  {{5, 5, Gopnik}, {6, 5, Gopnik}, {50, 50, Gopnik}, {20, 20, Nerd}});
    }
    // Builds the expected region cell by cell; QRegion compares by the area covered, so the order
    // of the cells does not matter.
    QRegion region(std::initializer_list<QPoint> cells) {
        QRegion r;
        for (const QPoint c : cells)
            r += QRect(c, QSize(1, 1));
        return r;
    }
};

// Cells connect by their edges, not their corners: the four walls of the ring touch only at
// corners, yet they hold the wand at (20, 20) to a single cell.
TEST_F(LayersAndSameCells, WandTakesConnectedCellsSelectSameEveryCellOfTheKind) {
    struct Case {
        bool wand; // else select same
        Layer layer;
        QPoint click;
        QRegion selected;
    } cases[] = {
        {true, Layer::Terrain, {3, 2}, region({{2, 2}, {3, 2}, {3, 3}})},
        {false, Layer::Terrain, {3, 2}, region({{2, 2}, {3, 2}, {3, 3}, {8, 8}})},
        // The ground inside the ring is not connected to the rest.
        {true, Layer::Terrain, {20, 20}, region({{20, 20}})},
        {true, Layer::Characters, {5, 5}, region({{5, 5}, {6, 5}})},
        {false, Layer::Characters, {6, 5}, region({{5, 5}, {6, 5}, {50, 50}})},
        {false, Layer::Characters, {20, 20}, region({{20, 20}})},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty selection, so that the outline and the result come from
        // this click alone.
        box.setSelection({});
        box.setLayer(c.layer);
        if (c.wand)
            box.setTool<WandTool>();
        else
            box.setTool<SelectSameTool>();
        hover(c.click);
        EXPECT_EQ(box.preview().cells, c.selected) << "outlined before the click";
        drag({c.click});
        EXPECT_EQ(box.selection().region(), c.selected) << c.wand << " at " << c.click.x();
    }
    // No character is a kind of its own: every empty cell of the map but the five.
    box.setSelection({});
    // The last case left select same active on the characters layer, so this click on an empty
    // cell takes the whole map without the four characters placed in SetUp.
    drag({{0, 0}});
    EXPECT_EQ(box.selection().count(), MapWidth * MapHeight - 4);
    EXPECT_EQ(doc.undoStack().count(), 0) << "selecting edits nothing";
}

TEST_F(LayersAndSameCells, ShiftAddsCtrlTakesAwayAndCtrlIInverts) {
    box.setTool<WandTool>();
    drag({{2, 2}});
    box.setTool<SelectSameTool>();
    // Select same takes all four walls though none of them are connected, which gives 3 cannabis
    // and 4 wall cells, 7 in all.
    drag({{19, 20}}, Qt::ShiftModifier);
    EXPECT_EQ(box.selection().count(), 3 + 4);
    box.setTool<WandTool>();
    // The wand takes away the connected patch of three cannabis cells, and the four walls stay.
    drag({{3, 3}}, Qt::ControlModifier);
    EXPECT_EQ(box.selection().region(), region({{20, 19}, {19, 20}, {21, 20}, {20, 21}}));
    box.invertSelection();
    EXPECT_EQ(box.selection().count(), MapWidth * MapHeight - 4);
    EXPECT_FALSE(box.selection().contains({20, 19}));
    box.invertSelection();
    EXPECT_EQ(box.selection().count(), 4);
    EXPECT_EQ(box.toolForKey(Qt::Key_W), &box.find<WandTool>());
    EXPECT_EQ(box.toolForKey(Qt::Key_S), &box.find<SelectSameTool>());
}

TEST_F(LayersAndSameCells, AHiddenLayerIsNotSelectedFrom) {
    QSignalSpy refused(&box, &ToolBox::refused);
    box.setLayerShown(Layer::Terrain, false);
    box.setTool<SelectSameTool>();
    hover({2, 2});
    EXPECT_TRUE(box.preview().isEmpty());
    drag({{2, 2}});
    EXPECT_TRUE(box.selection().isEmpty());
    // One refusal for the hover and the click together: hovering over a hidden layer shows no
    // outline but does not complain.
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0][0].toString().contains(QStringLiteral("скрыт")));
}

// A press and release on one cell, or a drag from a to b.
void click(ToolBox& box, QPoint cell) {
    box.press({cell});
    box.release({cell});
}
// Sends a single move straight to the end, so the tool itself must work out the cells between a
// and b.
void dragFrom(ToolBox& box, QPoint a, QPoint b) {
    box.press({a});
    box.move({b});
    box.release({b});
}

// Every way of editing, each on the layer it changes.
struct EditWay {
    const char* name;
    Layer layer;
    std::function<void(ToolBox&, MapDocument&)> edit;
};

// The brush entries choose no tool, because the test sets BrushTool before each run. The others
// work on the cannabis at (2, 2) and the gopnik at (5, 5) of the world the test opens, or on bare
// ground, so each has something to change once its layer is free.
const EditWay EditWays[] = {
    {"brush", Layer::Terrain,
     [](ToolBox& b, MapDocument&) {
         click(b, {30, 30});
     }},
    {"brush", Layer::Characters,
     [](ToolBox& b, MapDocument&) {
         click(b, {30, 30});
     }},
    {"eraser", Layer::Characters,
     [](ToolBox& b, MapDocument&) {
         b.setTool<EraserTool>();
         click(b, {5, 5});
     }},
    {"fill", Layer::Terrain,
     [](ToolBox& b, MapDocument&) {
         b.setTool<FillTool>();
         click(b, {2, 2});
     }},
    {"rectangle", Layer::Terrain,
     [](ToolBox& b, MapDocument&) {
         b.setTool<RectangleTool>();
         dragFrom(b, {30, 30}, {32, 32});
     }},
    {"line", Layer::Characters,
     [](ToolBox& b, MapDocument&) {
         b.setTool<LineTool>();
         dragFrom(b, {30, 30}, {34, 30});
     }},
    {"delete", Layer::Characters,
     [](ToolBox& b, MapDocument& d) {
         Selection all;
         all.selectAll();
         b.setSelection(all);
         deleteSelection(d, b);
     }},
    {"cut", Layer::Terrain,
     [](ToolBox& b, MapDocument& d) {
         Selection some;
         some.apply(SelectionMode::Replace, QRect(0, 0, 10, 10));
         b.setSelection(some);
         copySelection(d, b, false, true);
     }},
    {"stamp", Layer::Terrain,
     [](ToolBox& b, MapDocument& d) {
         Selection some;
         some.apply(SelectionMode::Replace, QRect(2, 2, 2, 2));
         b.setSelection(some);
         // Copying only reads, so it must give text from a hidden or locked layer too: the result
         // is dereferenced at once.
         pasteStamp(b, *copySelection(d, b, false, false).text, false);
         click(b, {40, 40});
     }},
};

class LockedLayers : public LayersAndSameCells {
protected:
    // Both the refused and the permitted attempt go through here, so the state of the layer is all
    // that differs between them.
    void run(const EditWay& way) {
        box.setLayer(way.layer);
        way.edit(box, doc);
    }
};

TEST_F(LockedLayers, NoToolEditsAHiddenOrLockedLayerAndTheStatusSaysWhy) {
    for (const bool lock : {true, false})
        for (const EditWay& way : EditWays) {
            SCOPED_TRACE(std::string(way.name) + (lock ? " locked" : " hidden"));
            // Opened anew for each entry, so that the undo count starts at 0 and the edit of the
            // entry before is gone.
            openWorld({{2, 2, Cannabis}}, {{5, 5, Gopnik}});
            box.cancel();
            box.setTool<BrushTool>();
            // With lock true the layer is locked and shown, with lock false it is unlocked and
            // hidden. Just one reason applies at a time, and the message must name that one.
            box.setLayerLocked(way.layer, lock);
            box.setLayerShown(way.layer, lock);
            QSignalSpy refused(&box, &ToolBox::refused);
            // A copy is needed because world() refers to the document's live world, which would
            // always equal itself.
            const auto before = copyOf(world());
            run(way);
            EXPECT_TRUE(sameWorld(*before, world()));
            EXPECT_EQ(doc.undoStack().count(), 0);
            ASSERT_FALSE(refused.isEmpty());
            // The last refusal is the one compared, since an edit made of several calls may be
            // refused more than once.
            EXPECT_EQ(refused.back()[0].toString(),
                      (lock ? QStringLiteral("Слой «%1» заперт: правка не сделана")
                            : QStringLiteral("Слой «%1» скрыт: правка не сделана"))
                          .arg(layerName(way.layer)));
            // The same edit once the layer is free again is one step.
            box.setLayerLocked(way.layer, false);
            box.setLayerShown(way.layer, true);
            // The refused attempt may have left a stamp or a begun gesture behind; both attempts
            // start from the same state, with the brush.
            box.cancel();
            box.setTool<BrushTool>();
            run(way);
            // Exactly one step, also for delete, cut and stamp, which work on many cells: a single
            // undo takes back the whole edit.
            EXPECT_EQ(doc.undoStack().count(), 1);
        }
}

TEST_F(LockedLayers, ATerrainEditThatWouldTakeLockedCharactersIsRefused) {
    box.setLayerLocked(Layer::Characters, true);
    box.setTool<RectangleTool>();
    // Covers 4 by 3 cells with the gopniks at (5, 5) and (6, 5) among them. The rectangle is
    // refused as a whole; the cells without a character are not painted either.
    drag({{4, 4}, {7, 6}});
    EXPECT_EQ(hero(5, 5), Gopnik);
    EXPECT_EQ(doc.undoStack().count(), 0);
    drag({{30, 30}, {31, 31}});
    EXPECT_EQ(doc.undoStack().count(), 1) << "where no character stands it is made";
}

TEST_F(LockedLayers, APreviewOnALockedLayerPromisesNothing) {
    hover({30, 30});
    EXPECT_EQ(box.preview().changes, 1);
    box.setLayerLocked(Layer::Terrain, true);
    // The pointer has not moved since the hover, so the preview must follow the lock by itself,
    // and come back when the lock is taken off.
    EXPECT_TRUE(box.preview().isEmpty());
    box.setLayerLocked(Layer::Terrain, false);
    EXPECT_EQ(box.preview().changes, 1);
}

TEST_F(LayersAndSameCells, AFillOrRectangleSaysHowManyCharactersItTakesAway) {
    box.setTool<RectangleTool>();
    box.press({{4, 4}});
    box.move({{7, 6}});
    // Columns 4 to 7 and rows 4 to 6 make 12 cells, and two of them hold gopniks.
    EXPECT_EQ(box.preview().changes, 12);
    EXPECT_EQ(box.preview().removed, 2);
    // Ends the press without a release, so the rectangle is not painted and the fill below sees
    // the world as SetUp left it.
    box.cancel();
    box.setTool<FillTool>();
    hover({0, 0});
    // The ground reached from (0, 0) holds the gopniks at (5, 5), (6, 5) and (50, 50).
    EXPECT_EQ(box.preview().removed, 3) << "the ring's nerd is not in the region";
    box.setBrush({Layer::Terrain, Ground});
    hover({3, 3});
    EXPECT_EQ(box.preview().removed, 0) << "ground keeps them";
}

} // namespace
} // namespace bf::editor::test
