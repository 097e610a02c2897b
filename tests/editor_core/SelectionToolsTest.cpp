// The selection, clipboard, stamp, line and outline tools as the view drives them, and what each
// tool shows before a click: the tiles it would put down and the cells it would change.
#include "ToolBoxFixture.h"

#include "editor_core/ClipboardActions.h"
#include "editor_core/SelectTool.h"

#include <QSignalSpy>

namespace bf::editor::test {
namespace {

// Drives the tool box with keys, presses, moves and releases as a view would, then checks the
// world, the preview, the signals and the undo stack. Most stamp tests take the same path: select
// the block, copy it to text, paste the text as a held stamp, and press to lay it down. The
// selection outlives the paste, so later copies and deletes still act on the block. SetUp places
// each cell for a purpose, and the expected counts depend on that layout, so a cell added there
// can change numbers in several tests.
class SelectionTools : public ToolBoxTest {
protected:
    void SetUp() override {
        // A 3 x 2 block: a wall, a shop, cannabis, a gopnik with money 7, a dealer, one empty
        // cell; a junkie and a teacher where stamps come down; a code the game does not know.
        openWorld({{10, 10, Wall}, {11, 10, ShopTile}, {12, 10, Cannabis}, {30, 30, 'x'}},
                  {{10, 11, Gopnik, 7}, {11, 11, Dealer, 70}, {41, 41, Junkie}, {51, 50, Teacher}});
    }

    // Selects the six cells from (10, 10) to (12, 11) and leaves the selection tool active. The
    // box stays on whichever layer it had, which decides what a one-layer copy takes.
    void selectBlock() {
        box.chooseKey(Qt::Key_R);
        drag({{10, 10}, {12, 11}});
    }
    // Checks the rule that a character never shares a cell with terrain other than Ground. It
    // scans the whole map, so it also catches characters left behind outside the stamped cells.
    void expectCharactersOnlyOnGround() const {
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < MapHeight; ++y)
                EXPECT_TRUE(isEmptyHero(hero(x, y)) || terrain(x, y) == Ground) << x << ", " << y;
    }
    // Every cell of the block's 3 x 2 as it lay at (10, 10), now with its top-left at `at`.
    void expectBlockAt(QPoint at) const {
        // Indexed [x][y], so each inner pair is a column, top cell first: {Wall, Ground} is the
        // wall at (10, 10) with the ground under the gopnik at (10, 11).
        const std::int32_t terrains[3][2] = {
            {Wall, Ground}, {ShopTile, Ground}, {Cannabis, Ground}};
        const std::int32_t heroes[3][2] = {{NoHero, Gopnik}, {NoHero, Dealer}, {NoHero, NoHero}};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) {
                EXPECT_EQ(terrain(at.x() + x, at.y() + y), terrains[x][y]) << x << ", " << y;
                EXPECT_EQ(hero(at.x() + x, at.y() + y), heroes[x][y]) << x << ", " << y;
            }
    }
};

TEST_F(SelectionTools, RSelectsADraggedRectangleShiftAddsCtrlTakesAway) {
    QSignalSpy changed(&box, &ToolBox::selectionChanged);
    box.chooseKey(Qt::Key_R);
    box.press({{2, 2}});
    box.move({{4, 4}});
    EXPECT_EQ(box.preview().cells, QRegion(2, 2, 3, 3)) << "the rectangle under way";
    EXPECT_TRUE(box.selection().isEmpty()) << "selected on release";
    box.release({{4, 4}});
    EXPECT_EQ(box.selection().count(), 9);
    // Shift adds the two cells (6, 6) and (6, 7) to the nine; Ctrl below takes one of the eleven
    // away.
    drag({{6, 6}, {6, 7}}, Qt::ShiftModifier);
    EXPECT_EQ(box.selection().count(), 11);
    drag({{3, 3}}, Qt::ControlModifier);
    EXPECT_EQ(box.selection().count(), 10);
    EXPECT_FALSE(box.selection().contains({3, 3}));
    // With no modifier the new rectangle replaces the old selection. Columns 98 to 105 are cut to
    // 98 and 99, and rows -3 to 98 to 0 to 98, which makes 2 x 99 cells.
    drag({{98, 98}, {105, -3}});
    EXPECT_EQ(box.selection().region(), QRegion(98, 0, 2, 99)) << "clipped to the map";
    // One signal for each of the four drags; the moves before a release send none.
    EXPECT_EQ(changed.size(), 4);
    EXPECT_EQ(doc.undoStack().count(), 0) << "selecting edits nothing";
}

TEST_F(SelectionTools, ACopyStampedTwiceIsTwoStepsThatUndoToTheWorldBefore) {
    selectBlock();
    // The first flag asks for both layers instead of the active one, the second for a cut instead
    // of a copy.
    const ClipboardOutcome copied = copySelection(doc, box, true, false);
    ASSERT_TRUE(copied.text);
    EXPECT_EQ(copied.status, QStringLiteral("Скопировано: оба слоя, клеток: 6"));
    EXPECT_EQ(doc.undoStack().count(), 0);
    const auto before = copyOf(world());

    EXPECT_FALSE(pasteStamp(box, *copied.text, true).refusal);
    ASSERT_TRUE(box.stamp());
    // The stamp's middle cell (1, 1) follows the pointer.
    hover({41, 41});
    // Wall, shop and cannabis laid, the gopnik placed, the dealer over the junkie.
    EXPECT_EQ(box.preview().changes, 5);
    box.press({{41, 41}});
    box.release({{41, 41}});
    box.press({{51, 51}});
    box.release({{51, 51}});
    expectBlockAt({40, 40});
    expectBlockAt({50, 50});
    EXPECT_EQ(world().Heroes[40][41].Money, 7);
    // Heroes is indexed [x][y], and a character also carries its own position, which must follow
    // it to the new cell instead of staying at 10.
    EXPECT_EQ(world().Heroes[40][41].X, 40);
    EXPECT_EQ(hero(51, 50), NoHero) << "the teacher under the pasted shop goes";
    expectCharactersOnlyOnGround();
    EXPECT_TRUE(box.stamp()) << "held for the next click";
    EXPECT_EQ(doc.undoStack().count(), 2);

    const auto after = copyOf(world());
    // One undo for each click: a stamp that laid terrain and characters as separate steps would
    // not be back at the first world after two.
    doc.undoStack().undo();
    doc.undoStack().undo();
    EXPECT_TRUE(sameWorld(*before, world()));
    doc.undoStack().redo();
    doc.undoStack().redo();
    EXPECT_TRUE(sameWorld(*after, world()));
}

TEST_F(SelectionTools, APasteTakesTheActiveLayerOrWithShiftBoth) {
    selectBlock();
    const QString both = *copySelection(doc, box, true, false).text;
    // The text holds both layers, but without the last flag the paste takes only the active one,
    // here the terrain.
    EXPECT_FALSE(pasteStamp(box, both, false).refusal);
    EXPECT_EQ(box.stamp()->layers(), (StampLayers{true, false}));
    box.press({{41, 41}});
    EXPECT_EQ(terrain(40, 40), Wall);
    EXPECT_EQ(hero(40, 41), NoHero) << "only the terrain";
    // The stamp's terrain at (41, 41) is Ground, which a character may stand on, so the junkie
    // stays.
    EXPECT_EQ(hero(41, 41), Junkie);

    box.setLayer(Layer::Characters);
    EXPECT_FALSE(box.stamp()) << "another layer drops the stamp";
    EXPECT_FALSE(pasteStamp(box, both, false).refusal);
    EXPECT_EQ(box.stamp()->layers(), (StampLayers{false, true}));
    box.press({{61, 61}});
    EXPECT_EQ(hero(60, 61), Gopnik);
    EXPECT_EQ(terrain(60, 60), Ground);

    // The active layer is now Characters, so this text has no terrain in it. Pasting it on the
    // terrain layer must fail with a message and hold no stamp.
    const QString characters = *copySelection(doc, box, false, false).text;
    box.setLayer(Layer::Terrain);
    const ClipboardOutcome refused = pasteStamp(box, characters, false);
    EXPECT_FALSE(box.stamp());
    EXPECT_EQ(refused.status,
              QStringLiteral("В штампе нет слоя «Местность»; Ctrl+Shift+V вставляет его слои"));
    EXPECT_FALSE(pasteStamp(box, characters, true).refusal);
    EXPECT_EQ(box.stamp()->layers(), (StampLayers{false, true}));
}

TEST_F(SelectionTools, TextThatIsNoStampIsRefusedWithItsReason) {
    // Text in another format comes back as a refusal with its reason, and the box holds nothing
    // afterwards.
    const ClipboardOutcome r = pasteStamp(box, QStringLiteral("просто текст"), true);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(*r.refusal, QStringLiteral("В буфере обмена нет штампа карты: первая строка не "
                                         "«brakkenfold-stamp»."));
    EXPECT_FALSE(box.stamp());
    EXPECT_FALSE(r.text);
}

TEST_F(SelectionTools, EscapeARightClickOrAnotherToolDropTheStamp) {
    selectBlock();
    const QString text = *copySelection(doc, box, false, false).text;
    QSignalSpy held(&box, &ToolBox::stampChanged);
    pasteStamp(box, text, false);
    box.cancel();
    EXPECT_FALSE(box.stamp());
    pasteStamp(box, text, false);
    // The cell under this click holds the shop, so a brush still on Wall proves that the click did
    // not pick up the code there.
    box.press({{11, 10}, Qt::RightButton});
    box.release({{11, 10}, Qt::RightButton});
    EXPECT_FALSE(box.stamp());
    EXPECT_EQ(box.brush().code, Wall) << "the right click only dropped the stamp";
    EXPECT_TRUE(box.uses<SelectTool>()) << "the tool comes back";
    pasteStamp(box, text, false);
    box.chooseKey(Qt::Key_R);
    EXPECT_FALSE(box.stamp());
    // Three pastes and three drops, each announced once.
    EXPECT_EQ(held.size(), 6);
    EXPECT_EQ(doc.undoStack().count(), 0);
}

TEST_F(SelectionTools, XAndYFlipTheHeldStamp) {
    selectBlock();
    pasteStamp(box, *copySelection(doc, box, true, false).text, true);
    // Columns 0 and 2 change places and column 1 stays: the wall and the gopnik go from the left
    // side to the right, with the characters following their terrain.
    box.flipStamp(Qt::Horizontal);
    box.press({{41, 41}});
    EXPECT_EQ(terrain(40, 40), Cannabis);
    EXPECT_EQ(terrain(42, 40), Wall);
    EXPECT_EQ(hero(42, 41), Gopnik);
    // The stamp is still held after the click and already flipped, so this flip adds to the first.
    // The characters' row is now on top: the gopnik comes to (62, 60) and the wall to (62, 61).
    box.flipStamp(Qt::Vertical);
    box.press({{61, 61}});
    EXPECT_EQ(terrain(60, 61), Cannabis);
    EXPECT_EQ(terrain(62, 61), Wall);
    EXPECT_EQ(hero(62, 60), Gopnik);
    expectCharactersOnlyOnGround();
}

TEST_F(SelectionTools, CutCopiesAndClearsAsOneStepDeleteClearsTheActiveLayer) {
    selectBlock();
    const auto before = copyOf(world());
    const ClipboardOutcome cut = copySelection(doc, box, true, true);
    ASSERT_TRUE(cut.text);
    EXPECT_EQ(doc.undoStack().count(), 1);
    for (int x = 10; x <= 12; ++x)
        for (int y = 10; y <= 11; ++y) {
            EXPECT_EQ(terrain(x, y), Ground);
            EXPECT_EQ(hero(x, y), NoHero);
        }
    // Pointing at (11, 11) puts the stamp back exactly where it was cut, so the block must read as
    // before.
    pasteStamp(box, *cut.text, true);
    box.press({{11, 11}});
    expectBlockAt({10, 10});
    // Lets go of the stamp but keeps the selection, which the deletes below still need.
    box.cancel();
    doc.undoStack().undo();
    doc.undoStack().undo();
    EXPECT_TRUE(sameWorld(*before, world()));

    deleteSelection(doc, box);
    EXPECT_EQ(terrain(10, 10), Ground);
    EXPECT_EQ(hero(10, 11), Gopnik) << "Delete on Местность lays Ground only";
    box.setLayer(Layer::Characters);
    deleteSelection(doc, box);
    EXPECT_EQ(hero(10, 11), NoHero);
    EXPECT_EQ(terrain(11, 10), Ground);
    // Only the two deletes: the cut and the paste were undone, and a new step on a QUndoStack
    // discards undone ones.
    EXPECT_EQ(doc.undoStack().count(), 2);
    EXPECT_EQ(doc.undoStack().undoText(), QStringLiteral("Удалить"));
}

TEST_F(SelectionTools, NothingSelectedCopiesNothing) {
    // Even a cut makes no step when nothing is selected; the status tells the user what to do
    // instead.
    const ClipboardOutcome copied = copySelection(doc, box, true, true);
    EXPECT_FALSE(copied.text);
    EXPECT_EQ(copied.status,
              QStringLiteral("Ничего не выделено: выделите клетки инструментом «Выделение» (R)"));
    EXPECT_FALSE(deleteSelection(doc, box).status.isEmpty());
    EXPECT_EQ(doc.undoStack().count(), 0);
}

TEST_F(SelectionTools, ACutLeavesTheCodesItCannotCarry) {
    box.chooseKey(Qt::Key_R);
    // Three cells with the unknown 'x' in the middle. The two known ones are cut and counted, and
    // 'x' stays in the world, since clearing it would lose a code the stamp does not hold.
    drag({{29, 30}, {31, 30}});
    const ClipboardOutcome cut = copySelection(doc, box, false, true);
    EXPECT_EQ(cut.status, QStringLiteral("Вырезано: слой «Местность», клеток: 2; клеток с "
                                         "кодами, которых игра не знает, оставлено: 1"));
    EXPECT_EQ(terrain(30, 30), 'x');
}

TEST_F(SelectionTools, LDrawsALineOnReleaseAsOneStepClippedToTheMap) {
    box.chooseKey(Qt::Key_L);
    box.press({{95, 10}});
    box.move({{97, 11}});
    box.move({{101, 12}});
    // The line climbs two rows over six columns, through (95, 10), (96, 10), (97, 11), (98, 11)
    // and (99, 11); its last two cells, at x 100 and 101, are off the map.
    EXPECT_EQ(box.preview().tiles.size(), 5u) << "the line's cells on the map";
    EXPECT_EQ(box.preview().changes, 5);
    EXPECT_EQ(terrain(95, 10), Ground) << "painted on release";
    box.release({{101, 12}});
    for (const QPoint c :
         {QPoint(95, 10), QPoint(96, 10), QPoint(97, 11), QPoint(98, 11), QPoint(99, 11)})
        EXPECT_EQ(terrain(c.x(), c.y()), Wall) << c.x() << ", " << c.y();
    EXPECT_EQ(doc.undoStack().count(), 1);
    // Characters along the top row, over the wall at (97, 11): refused there with a word.
    QSignalSpy refused(&box, &ToolBox::refused);
    box.setLayer(Layer::Characters);
    box.chooseKey(Qt::Key_L);
    drag({{94, 11}, {99, 11}});
    // The wall covers x 97 to 99 of this row, yet one drag gives one message, naming the first
    // cell refused. The ground cells before it still get their characters.
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0][0].toString(),
              QStringLiteral("Персонаж ставится только на землю: клетка x 97, y 11 — Стена"));
    EXPECT_EQ(hero(94, 11), Gopnik);
    EXPECT_EQ(hero(97, 11), NoHero);
    box.setLayer(Layer::Terrain);
    box.chooseKey(Qt::Key_L);
    box.press({{5, 5}});
    box.move({{9, 5}});
    box.cancel();
    // The button comes up after the cancel, and this late release must not paint.
    box.release({{9, 5}});
    EXPECT_EQ(doc.undoStack().count(), 2) << "Escape dropped the line";
}

TEST_F(SelectionTools, OMakesTheRectangleAnOutline) {
    QSignalSpy toggled(&box, &ToolBox::outlineChanged);
    box.chooseKey(Qt::Key_P);
    box.setOutline(true);
    box.press({{20, 20}});
    box.move({{23, 22}});
    // A 4 x 3 rectangle has 12 cells; without the inner (21, 21) and (22, 21), 10 are left. The
    // cells checked next still cover the full rectangle.
    EXPECT_EQ(box.preview().tiles.size(), 10u);
    EXPECT_EQ(box.preview().cells, QRegion(20, 20, 4, 3));
    box.release({{23, 22}});
    EXPECT_EQ(terrain(21, 21), Ground);
    EXPECT_EQ(terrain(22, 22), Wall);
    EXPECT_EQ(terrain(23, 21), Wall);
    box.setOutline(false);
    drag({{30, 20}, {32, 21}});
    EXPECT_EQ(terrain(31, 20), Wall);
    EXPECT_EQ(toggled.size(), 2);

    // Characters round the wall, the shop and the cannabis of row 10 stand on ground: nothing to
    // refuse; over the wall, refused.
    QSignalSpy refused(&box, &ToolBox::refused);
    box.setOutline(true);
    box.setLayer(Layer::Characters);
    // The edge runs through rows 9 and 11 and columns 9 and 13, so the three cells of other
    // terrain at (10, 10) to (12, 10) lie inside it and are never tried.
    drag({{9, 9}, {13, 11}});
    EXPECT_EQ(refused.size(), 0);
    EXPECT_EQ(hero(9, 9), Gopnik);
    // One column wide, so every cell is edge, the wall at (10, 10) included.
    drag({{10, 10}, {10, 12}});
    EXPECT_EQ(refused.size(), 1);
}

TEST_F(SelectionTools, EachToolShowsWhatAClickWouldPutDownAndHowManyCellsChange) {
    // The brush: its tile under the pointer; nothing to change where it lies already.
    hover({5, 5});
    // A tile is the cell, its terrain and its character; 0 stands for the layer the tool leaves
    // alone.
    EXPECT_EQ(box.preview().tiles, (std::vector<PreviewTile>{{{5, 5}, Wall, 0}}));
    EXPECT_EQ(box.preview().changes, 1);
    hover({10, 10});
    EXPECT_EQ(box.preview().changes, 0);
    hover({10, 11});
    EXPECT_EQ(box.preview().changes, 1) << "the gopnik goes with it, in the same cell";
    hover({104, 5});
    EXPECT_TRUE(box.preview().tiles.empty()) << "off the map";

    // A Shift+click's line from the last painted cell.
    drag({{0, 0}});
    hover({3, 0}, Qt::ShiftModifier);
    EXPECT_EQ(box.preview().tiles.size(), 4u);
    // The line starts on (0, 0), already a wall, so it shows four tiles but changes three.
    EXPECT_EQ(box.preview().changes, 3);

    // Characters stand only on ground: over the wall there is nothing to show.
    box.setLayer(Layer::Characters);
    hover({10, 10});
    EXPECT_TRUE(box.preview().tiles.empty());
    EXPECT_EQ(box.preview().changes, 0);
    hover({20, 20});
    EXPECT_EQ(box.preview().tiles, (std::vector<PreviewTile>{{{20, 20}, 0, Gopnik}}));

    // The fill: its whole region.
    box.setLayer(Layer::Terrain);
    box.chooseKey(Qt::Key_F);
    hover({12, 10});
    // The cannabis touches no other cell of its kind, so its region is a single cell.
    EXPECT_EQ(box.preview().tiles, (std::vector<PreviewTile>{{{12, 10}, Wall, 0}}));
    EXPECT_EQ(box.preview().changes, 1);
    hover({0, 50});
    // The map has 10000 cells, and five differ from Ground: 10000 - 5 = 9995. Ground cells with
    // characters on them belong to the region too.
    EXPECT_EQ(box.preview().changes, 9995) << "all but the three, the unknown code, (0, 0)";
    // Watches only from here, after the region was shown, so any signal would come from the move
    // inside it.
    QSignalSpy previews(&box, &ToolBox::previewChanged);
    hover({60, 60});
    EXPECT_EQ(previews.size(), 0) << "the same region from another of its cells";

    // The rectangle before its press: the one cell.
    box.chooseKey(Qt::Key_P);
    hover({7, 7});
    EXPECT_EQ(box.preview().tiles.size(), 1u);

    // The pointer gone: nothing.
    box.leave();
    EXPECT_TRUE(box.preview().isEmpty());

    // An edit under the pointer changes the count.
    box.chooseKey(Qt::Key_B);
    hover({8, 8});
    EXPECT_EQ(box.preview().changes, 1);
    box.press({{8, 8}});
    box.release({{8, 8}});
    // The pointer has not moved since the hover: the edit itself, and then the undo, must refresh
    // the count.
    EXPECT_EQ(box.preview().changes, 0);
    doc.undoStack().undo();
    EXPECT_EQ(box.preview().changes, 1);
}

TEST_F(SelectionTools, TheStampShowsItsTilesWithCharactersOnlyWhereTheyWouldStand) {
    selectBlock();
    pasteStamp(box, *copySelection(doc, box, false, false).text, false); // the terrain
    hover({1, 1});
    // Ground is part of the terrain layer, so the stamp shows all six cells, not just the three
    // with something built or growing on them.
    EXPECT_EQ(box.preview().tiles.size(), 6u);
    box.cancel();
    box.setLayer(Layer::Characters);
    pasteStamp(box, *copySelection(doc, box, false, false).text, false); // the characters
    // The gopnik would come down on the cannabis: he is not shown; the dealer on ground is.
    hover({13, 10});
    EXPECT_EQ(box.preview().tiles, (std::vector<PreviewTile>{{{13, 10}, 0, Dealer}}));
    EXPECT_EQ(box.preview().changes, 1);
}

} // namespace
} // namespace bf::editor::test
