// Selections, stamps lifted and flipped, the clipboard's text of a stamp read back or refused,
// and stamps put down and cells cleared.
#include "EditorFixture.h"

#include "editor_core/ClipboardText.h"
#include "editor_core/PreviewTiles.h"
#include "editor_core/StampCommands.h"

namespace bf::editor::test {
namespace {

// Applies the steps in the order given, which matters: a later Subtract cuts from what earlier
// steps added, and a Replace drops all before it.
Selection selected(std::initializer_list<std::pair<SelectionMode, QRect>> steps) {
    Selection s;
    for (const auto& [mode, rect] : steps)
        s.apply(mode, rect);
    return s;
}

TEST(SelectionTest, ShiftAddsCtrlSubtractsAndTheMapBoundsIt) {
    EXPECT_EQ(selectionMode(Qt::NoModifier), SelectionMode::Replace);
    EXPECT_EQ(selectionMode(Qt::ShiftModifier), SelectionMode::Add);
    EXPECT_EQ(selectionMode(Qt::ControlModifier), SelectionMode::Subtract);

    // The 3x3 block covers (2..4, 2..4) and loses its middle, and the added piece stands apart at
    // (6, 2) and (6, 3). Column 5 stays empty yet lies inside the bounds, which run from x 2 to 6.
    Selection s = selected({{SelectionMode::Replace, QRect(2, 2, 3, 3)},
                            {SelectionMode::Add, QRect(6, 2, 1, 2)},
                            {SelectionMode::Subtract, QRect(3, 3, 1, 1)}});
    EXPECT_EQ(s.count(), 9 - 1 + 2);
    EXPECT_EQ(s.bounds(), QRect(2, 2, 5, 3));
    EXPECT_FALSE(s.contains({3, 3}));
    EXPECT_TRUE(s.contains({6, 3}));
    const QList<QPoint> cells = s.cells();
    ASSERT_EQ(cells.size(), 10);
    // Column by column, top to bottom, as the files hold them.
    EXPECT_EQ(cells.front(), QPoint(2, 2));
    // Column 2 fills indexes 0 to 2, so column 3 starts at index 3. Its subtracted cell (3, 3) is
    // skipped, and (3, 4) follows directly.
    EXPECT_EQ(cells[3], QPoint(3, 2));
    EXPECT_EQ(cells[4], QPoint(3, 4));
    EXPECT_EQ(cells.back(), QPoint(6, 3));

    // The rectangle hangs over the top and right edges. Only x 98..99 and y 0..1 are on the map,
    // hence the 2x2 bounds.
    s.apply(SelectionMode::Replace, QRect(QPoint(98, -3), QPoint(104, 1)));
    EXPECT_EQ(s.bounds(), QRect(98, 0, 2, 2));
    // A Replace that lies wholly off the map still drops the old selection instead of leaving it
    // as it was.
    s.apply(SelectionMode::Replace, QRect(120, 5, 3, 3));
    EXPECT_TRUE(s.isEmpty());
    s.selectAll();
    EXPECT_EQ(s.count(), MapWidth * MapHeight);
    s.clear();
    EXPECT_TRUE(s.isEmpty());
}

class Stamps : public EditorTest {
protected:
    void SetUp() override {
        // A wall and a shop, a nerd on ground beside them, and codes the game does not know.
        openWorld({{10, 10, Wall}, {11, 10, ShopTile}, {12, 12, 'x'}},
                  {{10, 11, Nerd, 33}, {11, 11, 99}});
    }
    // The four cells in stamp coordinates: (0, 0) the wall, (1, 0) the shop, (0, 1) the nerd on
    // ground, (1, 1) the kind-99 character.
    Selection block() const { return selected({{SelectionMode::Replace, QRect(10, 10, 2, 2)}}); }
    // QUndoStack takes ownership of the command and runs its redo() at once, so the world is
    // already changed when this returns.
    void push(QUndoCommand* command) { doc.undoStack().push(command); }
};

TEST_F(Stamps, ALiftCarriesTheSelectedCellsOfItsLayersAndLeavesUnknownCodesOut) {
    LiftedStamp both = liftStamp(world(), block(), BothLayers);
    EXPECT_EQ(both.origin, QPoint(10, 10));
    EXPECT_EQ(both.stamp.width(), 2);
    EXPECT_EQ(both.leftOut, 1) << "the kind-99 character";
    // An unknown character takes its whole cell out of a stamp of both layers, though the ground
    // beneath it has a known code.
    EXPECT_FALSE(both.stamp.at(1, 1).inStamp);
    EXPECT_EQ(both.stamp.at(0, 0).terrain, Wall);
    EXPECT_EQ(both.stamp.at(1, 0).terrain, ShopTile);
    // The character is optional, so it is asserted before the lines below reach through it.
    ASSERT_TRUE(both.stamp.at(0, 1).character);
    EXPECT_EQ(both.stamp.at(0, 1).character->kind, Nerd);
    EXPECT_EQ(both.stamp.at(0, 1).character->values.Money, 33);

    // The layer flags are terrain first, then characters. With terrain alone the kind-99 character
    // is not looked at, so its cell is lifted as ground and all four cells count.
    LiftedStamp terrainOnly = liftStamp(world(), block(), {true, false});
    EXPECT_EQ(terrainOnly.leftOut, 0);
    EXPECT_EQ(terrainOnly.stamp.count(), 4);
    EXPECT_FALSE(terrainOnly.stamp.at(0, 1).character);

    const Selection withX = selected({{SelectionMode::Replace, QRect(12, 12, 1, 1)}});
    // The unknown terrain code at (12, 12) counts as left out only when terrain is lifted. A lift
    // of characters alone passes over it.
    EXPECT_EQ(liftStamp(world(), withX, {true, false}).leftOut, 1);
    EXPECT_EQ(liftStamp(world(), withX, {false, true}).leftOut, 0);
    EXPECT_EQ(liftStamp(world(), Selection(), BothLayers).stamp.count(), 0);
}

TEST_F(Stamps, FlipsMirrorTheCellsAndTwiceGiveTheStampBack) {
    // With (1, 1) cut away the stamp is L-shaped, so a flip along the wrong axis shows: flippedX()
    // moves the hole to (0, 1), flippedY() to (1, 0).
    const Selection l = selected({{SelectionMode::Replace, QRect(10, 10, 2, 2)},
                                  {SelectionMode::Subtract, QRect(11, 11, 1, 1)}});
    const Stamp stamp = liftStamp(world(), l, BothLayers).stamp;
    const Stamp x = stamp.flippedX();
    EXPECT_EQ(x.at(0, 0).terrain, ShopTile);
    EXPECT_EQ(x.at(1, 0).terrain, Wall);
    EXPECT_TRUE(x.at(1, 1).character);
    EXPECT_FALSE(x.at(0, 1).inStamp);
    const Stamp y = stamp.flippedY();
    EXPECT_EQ(y.at(0, 1).terrain, Wall);
    EXPECT_TRUE(y.at(0, 0).character);
    EXPECT_FALSE(y.at(1, 0).inStamp);
    EXPECT_EQ(x.flippedX(), stamp);
    EXPECT_EQ(y.flippedY(), stamp);
    // The given cell ends up in the middle of the stamp, with halves rounded down: 50 - 3 / 2 = 49
    // and 50 - 4 / 2 = 48.
    EXPECT_EQ(Stamp(3, 4, BothLayers).topLeftAt({50, 50}), QPoint(49, 48));
}

TEST_F(Stamps, TheTextReadsBackToTheSameStamp) {
    // The missing corner gives the stamps a hole, so the text has to carry cells outside the stamp
    // as well as those in it.
    const Selection l = selected({{SelectionMode::Replace, QRect(9, 9, 4, 3)},
                                  {SelectionMode::Subtract, QRect(9, 9, 1, 1)}});
    for (const StampLayers layers :
         {StampLayers{true, false}, StampLayers{false, true}, BothLayers}) {
        const Stamp stamp = liftStamp(world(), l, layers).stamp;
        const StampReading back = readStampText(stampText(stamp));
        ASSERT_TRUE(back.stamp) << back.error.toStdString();
        EXPECT_EQ(*back.stamp, stamp);
    }
}

TEST_F(Stamps, TheTextHoldsTheGamesCodesAndHeroesLines) {
    const Selection l = selected({{SelectionMode::Replace, QRect(10, 10, 2, 2)},
                                  {SelectionMode::Subtract, QRect(11, 11, 1, 1)}});
    // Terrain is written one line per column, so "10" is the wall with the ground below it and
    // "5." the shop above the hole. Heroes take one line per cell in the same column order: a row
    // of zeros for a cell with no character, and a dot for the hole.
    EXPECT_EQ(stampText(liftStamp(world(), l, BothLayers).stamp),
              QStringLiteral("brakkenfold-stamp\n"
                             "2 2\n"
                             "territory\n"
                             "10\n"
                             "5.\n"
                             "heroes\n"
                             "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                             "50,33,50,3,0,0,0,0,0,0,100,0,0,0,0,4\n"
                             "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                             ".\n"));
}

TEST(StampTextTest, CrLfAndAMissingLastLineEndAreRead) {
    // The dot is cell (0, 0), outside the stamp, and the line after it is (0, 1). That line begins
    // with the kind, 55, followed by the values, and has no line end. Having only a heroes section
    // makes this a stamp of characters alone.
    const StampReading r = readStampText(QStringLiteral(
        "brakkenfold-stamp\r\n1 2\r\nheroes\r\n.\r\n55,5,6,7,1,2,2,3,3,0,1,2,3,4,5,6"));
    ASSERT_TRUE(r.stamp) << r.error.toStdString();
    EXPECT_EQ(r.stamp->layers(), (StampLayers{false, true}));
    EXPECT_FALSE(r.stamp->at(0, 0).inStamp);
    const auto& dealer = r.stamp->at(0, 1).character;
    ASSERT_TRUE(dealer);
    EXPECT_EQ(dealer->kind, Dealer);
    const CharacterValues expected{5, 6, 7, {1, 2, 3}, {1, 2, 3, 4, 5, 6}};
    EXPECT_EQ(dealer->values, expected);
}

TEST(StampTextTest, BadTextIsRefusedWithItsLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A well-formed character line, kept for the reading after the loop that must succeed.
    const QString person = QStringLiteral("49,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0");
    const Case cases[] = {
        {"", "первая строка не «brakkenfold-stamp»"},
        {"hello, world\n", "первая строка не «brakkenfold-stamp»"},
        {"brakkenfold-stamp\n", "строка 2: ожидались ширина и высота от 1 до 100"},
        {"brakkenfold-stamp\n0 3\nterritory\n", "строка 2: ожидались ширина и высота от 1 до 100"},
        {"brakkenfold-stamp\n101 1\n", "строка 2: ожидались ширина и высота от 1 до 100"},
        {"brakkenfold-stamp\n+1 1\n", "строка 2: ожидались ширина и высота от 1 до 100"},
        {"brakkenfold-stamp\n1 1\n0\n", "строка 3: ожидалось «territory» или «heroes»"},
        {"brakkenfold-stamp\n2 2\nterritory\n01\n", "строка 5: нет строки столбца 1 местности"},
        {"brakkenfold-stamp\n1 2\nterritory\n012\n", "строка 4: ожидалось знаков: 2"},
        {"brakkenfold-stamp\n1 2\nterritory\n07\n", "строка 4: «7» не код местности"},
        {"brakkenfold-stamp\n1 1\nterritory\n.\n", "в штампе нет ни одной клетки"},
        {"brakkenfold-stamp\n1 1\nterritory\n0\nextra\n", "строка 5: лишняя строка после штампа"},
        {"brakkenfold-stamp\n1 2\nheroes\n.\n", "строка 5: нет строки клетки (0, 1) героев"},
        {"brakkenfold-stamp\n1 1\nheroes\n49,1,1\n", "строка 4: ожидалось 16 чисел через запятую"},
        {"brakkenfold-stamp\n1 1\nheroes\n49,1,1,1,0,0,0,0,0,0,0,0,0,0,0, 1\n",
         "строка 4: « 1» не число"},
        {"brakkenfold-stamp\n1 1\nheroes\n49,1,1,1,0,0,0,0,0,0,0,0,0,0,0,2147483648\n",
         "строка 4: «2147483648» не число"},
        {"brakkenfold-stamp\n1 1\nheroes\n48,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0\n",
         "строка 4: 48 не вид персонажа"},
        {"brakkenfold-stamp\n1 1\nterritory\n0\nheroes\n.\n", "строка 6: клетка есть в местности"},
        {"brakkenfold-stamp\n1 2\nterritory\n.0\nheroes\n",
         "строка 6: нет строки клетки (0, 0) героев"},
        {"brakkenfold-stamp\n1 2\nterritory\n.0\nheroes\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n",
         "строка 6: клетки нет в местности"},
    };
    for (const Case& c : cases) {
        const StampReading r = readStampText(QString::fromUtf8(c.text));
        EXPECT_FALSE(r.stamp) << c.text;
        EXPECT_EQ(r.error, QString::fromUtf8(c.error)) << c.text;
    }
    // Kind 49 is accepted where 48 was refused above, which shows that the refusals come from the
    // faults in the text and not from the layout they share.
    EXPECT_TRUE(readStampText("brakkenfold-stamp\n1 1\nheroes\n" + person).stamp);
    // The text has no valid first line either, yet the error is about length, so the size is
    // checked before the lines are.
    EXPECT_EQ(readStampText(QString(5 * 1024 * 1024, QLatin1Char('0'))).error,
              QStringLiteral("текст длиннее любого штампа"));
}

TEST_F(Stamps, APasteKeepsCharactersOnGroundAndLeavesHolesAndEmptyCellsAlone) {
    // Walls and a shop over a gopnik and a dealer; the nerd lands on ground.
    openWorld({{10, 10, Wall}, {11, 10, ShopTile}},
              {{10, 11, Nerd, 33}, {50, 50, Gopnik}, {51, 50, Dealer}, {50, 51, Teacher}});
    const Selection l = selected({{SelectionMode::Replace, QRect(10, 10, 2, 2)}});
    const Stamp stamp = liftStamp(world(), l, BothLayers).stamp;
    push(new PasteStampCommand(doc, stamp, {50, 50}));
    EXPECT_EQ(terrain(50, 50), Wall);
    // The stamp has no character for this cell, but the wall it lays down removes the gopnik, as
    // the shop does the dealer.
    EXPECT_EQ(hero(50, 50), NoHero);
    EXPECT_EQ(terrain(51, 50), ShopTile);
    EXPECT_EQ(hero(51, 50), NoHero);
    EXPECT_EQ(hero(50, 51), Nerd) << "the stamp's character over the teacher";
    EXPECT_EQ(world().Heroes[50][51].Money, 33);
    // The pasted character takes the coordinates of the cell it lands on, not those it was lifted
    // from, (10, 11).
    EXPECT_EQ(world().Heroes[50][51].X, 50);
    EXPECT_EQ(world().Heroes[50][51].Y, 51);
    // Terrain, the characters removed and the character put down all make one undo step.
    EXPECT_EQ(doc.undoStack().count(), 1);

    // Only the characters, onto the walls just put down: nothing stands on them.
    doc.undoStack().undo();
    // The undo has brought the gopnik back. From (49, 49) the nerd's cell (0, 1) falls on (49,
    // 50), and the stamp's empty cell (1, 1) on the gopnik at (50, 50).
    push(new PasteStampCommand(doc, stamp.restrictedTo({false, true}), {49, 49}));
    EXPECT_EQ(hero(49, 50), Nerd);
    EXPECT_EQ(hero(50, 50), Gopnik) << "an empty cell of the stamp leaves the one beneath";
    // The first paste puts a wall on (0, 0). The second starts one row above the map so that the
    // nerd's cell (0, 1) falls on that wall.
    push(new PasteStampCommand(doc, stamp.restrictedTo({true, false}), {0, 0}));
    push(new PasteStampCommand(doc, stamp.restrictedTo({false, true}), {0, -1}));
    EXPECT_EQ(hero(0, 0), NoHero) << "no character on the pasted wall";
}

TEST_F(Stamps, TheHeldStampCountsTheCellsAndCharactersItsPasteWouldChange) {
    // Characters to land on and be taken off: a gopnik under the wall's column, a teacher on
    // ground, a nerd of other values where the nerd would land.
    openWorld({{10, 10, Wall}, {11, 10, ShopTile}, {30, 30, Wall}},
              {{10, 11, Nerd, 33}, {20, 20, Gopnik}, {21, 21, Teacher}, {20, 21, Nerd, 5}});
    const LiftedStamp lifted = liftStamp(world(), block(), BothLayers);
    // A left-out cell would be a hole in the stamp and would change what the cases below cover.
    ASSERT_EQ(lifted.leftOut, 0);
    const Stamp both = lifted.stamp;
    Stamp plain(3, 3, {true, false}); // Ground and walls with a hole in the middle
    // Walls go where x + y is odd, ground elsewhere, and (1, 1) stays out of the stamp. Put down
    // at (19, 19), the hole falls on the gopnik at (20, 20) and a wall on the nerd at (20, 21).
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            plain.at(x, y) = {x != 1 || y != 1, (x + y) % 2 ? std::int32_t{Wall} : Ground, {}};
    const struct {
        const char* what;
        Stamp stamp;
        QPoint at;
    } cases[] = {
        {"over its own cells", both, {10, 10}},
        {"over characters", both, {20, 20}},
        {"the nerd over a nerd of other values", both.restrictedTo({false, true}), {20, 20}},
        {"terrain only, over characters", both.restrictedTo({true, false}), {20, 20}},
        {"characters only, onto a wall", both.restrictedTo({false, true}), {30, 29}},
        {"off the edge", both, {99, 99}},
        {"flipped, half off the top", both.flippedY(), {40, -1}},
        {"with a hole, over a wall and a gopnik", plain, {19, 19}},
        {"with a hole, all of it the same", plain, {60, 60}},
    };
    for (const auto& c : cases) {
        // The preview must promise what the command would do, so its numbers are compared with the
        // command's own edits. The command is never pushed, which leaves the world the same for
        // each case.
        const ToolPreview preview = stampPreview(doc, c.stamp, c.at);
        const PasteStampCommand paste(doc, c.stamp, c.at);
        // The count of changes is optional and is dereferenced on the next line.
        ASSERT_TRUE(preview.changes) << c.what;
        EXPECT_EQ(*preview.changes, paste.edits().cells().size()) << c.what;
        EXPECT_EQ(preview.removed, removedCharacters(paste.edits())) << c.what;
    }
}

TEST_F(Stamps, APasteOffTheEdgePutsDownOnlyItsCellsOnTheMap) {
    const Stamp stamp = liftStamp(world(), block(), {true, false}).stamp;
    // Only the stamp's cell (0, 0) lands on the map; the other three would have x or y at 100.
    push(new PasteStampCommand(doc, stamp, {99, 99}));
    EXPECT_EQ(terrain(99, 99), Wall);
    // The array does have a row 100, which holds the line ends, so writing the stamp's lower cell
    // there would not run out of bounds but would spoil the line end.
    EXPECT_EQ(world().Territory[99][100].Kind, '\n') << "row 100 is never edited";
    // The stamp is two wide, so from x = -2 it covers columns -2 and -1 only. The one step counted
    // below is the paste before it.
    push(new PasteStampCommand(doc, stamp, {-2, 50}));
    EXPECT_EQ(doc.undoStack().count(), 1) << "all off the map: no step";
}

TEST_F(Stamps, ClearingLaysGroundOrTakesCharactersAwayOnItsLayersOnly) {
    const QList<QPoint> cells = block().cells();
    // The shop and the wall turn to ground, while the nerd stays because the characters flag is
    // off.
    push(new ClearCellsCommand(doc, cells, {true, false}, QStringLiteral("Удалить")));
    EXPECT_EQ(terrain(10, 10), Ground);
    EXPECT_EQ(terrain(11, 10), Ground);
    EXPECT_EQ(hero(10, 11), Nerd);
    push(new ClearCellsCommand(doc, cells, {false, true}, QStringLiteral("Удалить")));
    EXPECT_EQ(hero(10, 11), NoHero);
    // Unlike a lift, which leaves the kind-99 character out, clearing needs no known code.
    EXPECT_EQ(hero(11, 11), NoHero) << "clearing takes unknown kinds too";
    // The text given to the command is what the undo stack shows for the step.
    EXPECT_EQ(doc.undoStack().undoText(), QStringLiteral("Удалить"));
}

} // namespace
} // namespace bf::editor::test
