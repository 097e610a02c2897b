// What a screen reader is told of the game: every control named, the map a table of its cells
// in sight with the keyboard's cursor the focused one and a focus event at each move, the
// character panel's values with their captions in reading order. (The focus events reach a
// reader only through a platform's bridge: tests/e2e/screen_reader.py hears them.)
#include "app/GameAccessible.h"
#include "app/PlayFixture.h"

#include <QAccessible>
#include <QTest>

using namespace bf;
using bf::test::PlayTest;

namespace {

// The window has to be active before anything is asked, because Qt reports hasFocus() only inside
// the active window; SetUp therefore stops if activation times out. worldLoaded() then gives the
// map the focus and puts the cursor on the player's cell.
class GameAccessibleTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->guarded([&] { form->keys().worldLoaded(); });
    }
    // QAccessible caches one interface per widget and owns it, so a caller must not delete it.
    QAccessibleInterface* map() { return QAccessible::queryAccessibleInterface(form->PaintBox1); }
};

// gameCellName is given only the world and the coordinates, so no view or cursor matters here. Two
// rows are edge cases: the Wanderer at (9, 9) is told as bare ground, and the player's own cell
// gets a prefix before the terrain under him.
TEST_F(GameAccessibleTest, ACellIsNamedByWhatStandsOnIt) {
    world->Territory[3][10].Kind = Poop;
    world->Heroes[2][0].Kind = Junkie;
    world->Heroes[2][0].Health = 33;
    world->Territory[7][7].Kind = Wall;
    world->Territory[8][8].Kind = ShopTile;
    world->Heroes[9][9].Kind = Wanderer; // never drawn, so never told
    placePlayer(11, 12);
    world->Territory[11][12].Kind = Cannabis;
    const struct {
        int x, y;
        const char* name;
    } cells[] = {{3, 10, "x 3, y 10: Какашки лицеистов"},
                 {2, 0, "x 2, y 0: Нарк, здоровье 33"},
                 {7, 7, "x 7, y 7: Стена"},
                 {8, 8, "x 8, y 8: Магазин"},
                 {9, 9, "x 9, y 9: Земля"},
                 {11, 12, "Ты на x 11, y 12: Дикорастущий канабис"}};
    for (const auto& c : cells)
        EXPECT_EQ(gameCellName(*world, c.x, c.y), QString::fromUtf8(c.name));
}

TEST_F(GameAccessibleTest, TheMapIsATableOfTheCellsInSightWithTheCursorFocused) {
    placePlayer(4, 6);
    world->Heroes[5][6].Kind = Gopnik;
    world->Heroes[5][6].Health = 20;
    // SetUp's call came before the player was placed, so this one moves the cursor to him, at (4,
    // 6).
    form->guarded([&] { form->keys().worldLoaded(); });
    ASSERT_TRUE(form->PaintBox1->hasFocus());
    QAccessibleInterface* grid = map();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "Карта");
    // 20 x 20 cells in sight; the rest of the map has no children here.
    EXPECT_EQ(grid->childCount(), 400);
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), "Ты на x 4, y 6: Земля");
    QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    QAccessibleInterface* cell = grid->focusChild();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "x 5, y 6: Гоп, здоровье 20");
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    // Children run row by row, so y 6 and x 5 give 6 * 20 + 5 = 125.
    EXPECT_EQ(grid->indexOfChild(cell), 6 * 20 + 5);
    EXPECT_EQ(grid->child(6 * 20 + 5), cell);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowCount(), 20);
    EXPECT_EQ(table->columnCount(), 20);
    // The table takes the row first, so the cell named x 5, y 6 is cellAt(6, 5). These checks
    // compare pointers: focus, index and table have to lead to one and the same object.
    EXPECT_EQ(table->cellAt(6, 5), cell);
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>{cell});
    ASSERT_TRUE(cell->tableCellInterface());
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 6);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 5);
    // The view scrolled: the table is of the cells now in sight.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    // Twenty steps from x 5 end at x 25. The last column in sight is ViewX + 19, so ViewX becomes
    // 25 - 19 = 6, while the cell's name keeps the map's coordinates.
    EXPECT_EQ(form->ViewX, 6);
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), "x 25, y 6: Земля");
}

TEST_F(GameAccessibleTest, EveryControlHasANameAndTheWindowTheGames) {
    EXPECT_EQ(form->windowTitle(), "Form1");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Name),
              "Brakkenfold");
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // A focusable control in a closed panel is still checked, since the focus can reach it
        // once the panel opens.
        if (w->focusPolicy() == Qt::NoFocus &&
            (w->inherits("QScrollBar") || !w->isVisibleTo(form.get())))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        // Direct children of a scroll area, such as its viewport, are parts of a list or text
        // control that is checked itself.
        if (!iface || iface->role() == QAccessible::ScrollBar || w->inherits("QScrollBar") ||
            w->parentWidget()->inherits("QAbstractScrollArea"))
            continue;
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
            << w->metaObject()->className() << " at " << w->x() << "," << w->y() << " in "
            << w->parentWidget()->metaObject()->className();
    }
}

TEST_F(GameAccessibleTest, TheCharacterPanelReadsEachValueWithItsCaptionInReadingOrder) {
    // The click loads the portrait before it opens the panel, so without this picture it would end
    // with Panel4 hidden.
    data.writeSolidTile("nark.bmp", QColor(10, 10, 10), 40);
    data.writeFile("nark.wav", "RIFF");
    Hero& junkie = placeHero(3, 3, Junkie);
    junkie.Money = 2;
    junkie.Health = 33;
    click(TMouseButton::mbLeft, 3 * 30 + 15, 3 * 30 + 15);
    ASSERT_TRUE(form->Panel4->isVisible());
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(form->Panel4);
    QStringList read;
    for (int i = 0; i < panel->childCount(); ++i)
        read << panel->child(i)->text(QAccessible::Name);
    // The caption is a child of its own and is also repeated in the value's name, so a value
    // reached alone still says what it counts.
    EXPECT_EQ(read.mid(0, 5),
              (QStringList{"Нарк", "Деньги", "Деньги: 2", "Здоровье", "Здоровье: 33"}));
    EXPECT_TRUE(read.contains("Портрет: Нарк"));
    EXPECT_EQ(read.constLast(), "Закрыть");
}

} // namespace
