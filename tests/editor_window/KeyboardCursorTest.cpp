// The editor's map with the keyboard: the arrows move a cell cursor that Свойства shows, and
// Space or Return applies the current tool there as a click would, one undo step each; the
// shape and selection tools take a corner at each Return, with their preview between.
#include "editor_window/EditorWindow.h"
#include "editor_window/MapView.h"
#include "editor_window/PropertiesDock.h"

#include "EditorWindowFixture.h"
#include "MouseEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace bf;
using namespace bf::editor;
using namespace bf::editor_window;
using namespace bf::test;

namespace {

// Input goes in mostly through key(), and the results are read from the document's world and undo
// stack, so a test covers the whole way from a key press to the finished command.
class KeyboardCursorTest : public EditorWindowFixture {
protected:
    QPoint cursor() { return window->view()->keyboardCursor().cell(); }
    // Walks one arrow press at a time, first along the row and then along the column. The target
    // has to be on the map: the cursor stops at the edge, so the loop for a cell beyond it would
    // not end.
    void cursorTo(QPoint cell) {
        while (cursor().x() != cell.x())
            key(cursor().x() < cell.x() ? Qt::Key_Right : Qt::Key_Left);
        while (cursor().y() != cell.y())
            key(cursor().y() < cell.y() ? Qt::Key_Down : Qt::Key_Up);
    }
    // QUndoStack::count() also counts undone commands, so this is the number of commands on the
    // stack and not of those in effect.
    int steps() { return window->document().undoStack().count(); }
    // Adds up comparisons over the whole map, so a wall put in a wrong cell changes the count too.
    int walls() {
        int n = 0;
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < MapHeight; ++y)
                n += world().Territory[x][y].Kind == Wall;
        return n;
    }
};

TEST_F(KeyboardCursorTest, ArrowsMoveTheCellSvoystvaShowsAndCtrlArrowsScroll) {
    EXPECT_EQ(cursor(), QPoint(0, 0));
    key(Qt::Key_Left);
    key(Qt::Key_Up);
    EXPECT_EQ(cursor(), QPoint(0, 0)); // never off the map
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(cursor(), QPoint(1, 2));
    EXPECT_EQ(window->inspector()->cell(), QPoint(1, 2));
    EXPECT_EQ(window->view()->markedCell(), QPoint(1, 2));

    QScrollBar* bar = window->view()->horizontalScrollBar();
    // With Ctrl the same arrow moves only the view; the cursor has to stay at (1, 2).
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(cursor(), QPoint(1, 2));
    bar->setValue(0);
    cursorTo({60, 2}); // the view follows the cursor
    // The visible area is measured in cells. Column 60 spans 60 to 61, so both bounds together
    // require the whole cell to be in sight.
    const QRectF sight = window->view()->visibleArea();
    EXPECT_LE(sight.left(), 60);
    EXPECT_GE(sight.right(), 61);
}

struct ToolCase {
    const char* what;
    int toolKey;
    QList<int> keys; // from the cursor on (3, 2)
    // Totals for the whole map and the whole undo stack, not differences; each case calls
    // startWindow() first, so nothing from the case before is counted.
    int walls, steps;
};

TEST_F(KeyboardCursorTest, EachToolAppliesAtTheCursorAsOneUndoStep) {
    // The rectangle goes from (3, 2) two right and one down to (5, 3), which is 3 x 2 = 6 cells.
    // The line runs from column 3 to column 6, so 4 cells, and ends with Space to show that either
    // key sets a corner. After Escape the first corner is forgotten: the next Return sets it anew,
    // and one step down gives 2 cells.
    const ToolCase cases[] = {
        {"brush, Space", Qt::Key_B, {Qt::Key_Space}, 1, 1},
        {"brush, Return", Qt::Key_B, {Qt::Key_Return}, 1, 1},
        {"fill", Qt::Key_F, {Qt::Key_Return}, MapWidth * MapHeight, 1},
        {"rectangle",
         Qt::Key_P,
         {Qt::Key_Return, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return},
         6,
         1},
        {"line",
         Qt::Key_L,
         {Qt::Key_Return, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space},
         4,
         1},
        {"rectangle cancelled", Qt::Key_P, {Qt::Key_Return, Qt::Key_Right, Qt::Key_Escape}, 0, 0},
        {"after Escape a Return starts again",
         Qt::Key_P,
         {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return},
         2,
         1},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.what);
        startWindow();
        key(Qt::Key_1); // the wall brush
        key(c.toolKey);
        // The walk comes before the first Return, so no corner is set yet and the steps to (3, 2)
        // do not become part of a shape.
        cursorTo({3, 2});
        for (int k : c.keys)
            key(k);
        EXPECT_EQ(walls(), c.walls);
        EXPECT_EQ(steps(), c.steps);
        // Every case that paints covers the cell it starts from; the cancelled one must leave it
        // as Ground.
        EXPECT_EQ(world().Territory[3][2].Kind, c.walls ? Wall : Ground);
    }
}

TEST_F(KeyboardCursorTest, TheRectangleShowsWhatItWillChangeBetweenItsCorners) {
    key(Qt::Key_1);
    key(Qt::Key_P);
    cursorTo({3, 2});
    key(Qt::Key_Return);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    // The corners are (3, 2) and (4, 4), so 2 x 3 = 6 cells are announced while the map still has
    // no wall. The second Return then changes exactly that number.
    EXPECT_EQ(window->changesLabel()->text(), QStringLiteral("Изменится клеток: 6"));
    EXPECT_EQ(walls(), 0);
    key(Qt::Key_Return);
    EXPECT_EQ(walls(), 6);
}

TEST_F(KeyboardCursorTest, EraserAndSelectionWorkAtTheCursor) {
    key(Qt::Key_1);
    key(Qt::Key_B);
    cursorTo({5, 5});
    key(Qt::Key_Space);
    key(Qt::Key_E);
    key(Qt::Key_Return);
    EXPECT_EQ(world().Territory[5][5].Kind, Ground);
    // The brush and the eraser count as one step each: erasing adds a command and does not undo
    // the first.
    EXPECT_EQ(steps(), 2);

    key(Qt::Key_R);
    key(Qt::Key_Return);
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    // The corners (5, 5) and (6, 6) both belong to the selection, hence 2 x 2 cells.
    EXPECT_EQ(window->view()->selection(), QRegion(5, 5, 2, 2));
}

TEST_F(KeyboardCursorTest, ACharacterIsPlacedWithTheBrushOnTheCharactersLayer) {
    key(Qt::Key_PageUp, Qt::ControlModifier); // "Слой выше": Characters
    ASSERT_EQ(window->toolBox().layer(), Layer::Characters);
    // The layer has to be changed first, because the digit keys choose from the current layer: the
    // same key gave the wall in the tests above.
    key(Qt::Key_1); // the gopnik
    key(Qt::Key_B);
    cursorTo({7, 4});
    key(Qt::Key_Return);
    EXPECT_EQ(world().Heroes[7][4].Kind, Gopnik);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(window->inspector()->cell(), QPoint(7, 4));
    key(Qt::Key_F2); // into Свойства at Деньги, then back to the map with Return
    QLineEdit* money = window->inspector()->box(0);
    ASSERT_EQ(QApplication::focusWidget(), money);
    QTest::keyClicks(money, "77");
    QTest::keyClick(money, Qt::Key_Return);
    // Return in the box both stores the amount in the character at the cursor and gives the focus
    // back to the map.
    EXPECT_EQ(world().Heroes[7][4].Money, 77);
    EXPECT_EQ(QApplication::focusWidget(), window->view());
}

TEST_F(KeyboardCursorTest, F2OnACellWithoutACharacterLeavesTheFocusOnTheMap) {
    key(Qt::Key_Right);
    key(Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), window->view());
}

} // namespace

namespace {

TEST_F(KeyboardCursorTest, ASpaceHeldToPanAppliesNothing) {
    key(Qt::Key_1);
    key(Qt::Key_B);
    QWidget* port = window->view()->viewport();
    // The press and the release are sent apart so that the drag falls between them. Space alone
    // would apply the brush, so neither its press nor its release may do so once it has served for
    // panning.
    QTest::keyPress(window->view(), Qt::Key_Space);
    sendMouse(port, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, {60, 60}, Qt::LeftButton, Qt::NoButton);
    QTest::keyRelease(window->view(), Qt::Key_Space);
    EXPECT_EQ(walls(), 0);
    EXPECT_EQ(steps(), 0);
}

} // namespace

namespace {

TEST_F(KeyboardCursorTest, TheReaderHasTheCursorCellAsTheMapsFocusedCell) {
    key(Qt::Key_PageUp, Qt::ControlModifier);
    key(Qt::Key_6); // the junkie
    key(Qt::Key_B);
    cursorTo({2, 1});
    key(Qt::Key_Space);
    // One step up leaves the junkie at (2, 1) for the empty cell above, so the two names read
    // below come from different cells.
    key(Qt::Key_Up);
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(window->view());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->role(), QAccessible::Table);
    EXPECT_EQ(map->text(QAccessible::Name), "Карта");
    QAccessibleInterface* cell = map->focusChild();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "x 2, y 0: Земля");
    key(Qt::Key_Down);
    EXPECT_TRUE(map->focusChild()->text(QAccessible::Name).startsWith("x 2, y 1: "));
    EXPECT_TRUE(map->focusChild()->text(QAccessible::Name).contains(", здоровье "));
    // A reader can reach a cell by focus or by index; both ways must lead to the same interface,
    // which is compared by pointer.
    EXPECT_EQ(map->child(map->indexOfChild(map->focusChild())), map->focusChild());
}

} // namespace

namespace {

TEST_F(KeyboardCursorTest, GoToCellMovesTheCursorAndTheToolActsFromThere) {
    // Answers at once with (80, 90), whatever cell it is given, so the test does not wait for
    // input.
    window->setCellQuestion([](QPoint) { return std::optional<QPoint>(QPoint(80, 90)); });
    key(Qt::Key_1);
    key(Qt::Key_B);
    key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cursor(), QPoint(80, 90));
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    // One step right of (80, 90): the brush works from where the jump ended, not from where the
    // cursor stood before.
    EXPECT_EQ(world().Territory[81][90].Kind, Wall);
    EXPECT_EQ(walls(), 1);
}

} // namespace

namespace {

TEST_F(KeyboardCursorTest, AHeldStampIsPutDownAtTheCursorAtOnce) {
    key(Qt::Key_1);
    key(Qt::Key_B);
    cursorTo({2, 2});
    key(Qt::Key_Space); // one wall to copy
    key(Qt::Key_R);
    key(Qt::Key_Return);
    key(Qt::Key_Right);
    key(Qt::Key_Return); // the wall and the ground beside it
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(window->toolBox().stamp());
    // Taken after the copying, since painting the wall to copy is already a step on the stack.
    const int before = steps();
    cursorTo({10, 10});
    key(Qt::Key_Return);
    // A single Return is enough although the selection tool was chosen last; that tool would have
    // taken it as a first corner.
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(walls(), 2);
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    EXPECT_EQ(steps(), before + 2);
    // The stamp is one row high, so at (10, 11) it misses the copy above and adds its own wall: 1,
    // then 2, then 3. It stays held after the first use.
    EXPECT_EQ(walls(), 3);
}

} // namespace
