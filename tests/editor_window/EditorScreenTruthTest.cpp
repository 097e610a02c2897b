// What the editor's window says stays true while the pointer stands still: the cell, the
// preview and the count follow a wheel step, a zoom and a modifier key; the layers' eyes, locks
// and highlight, the zoom box, zoom to fit, random mode and the findings dock, as a user
// drives them.
#include "editor_core/CellCommands.h"
#include "editor_window/FindingsDock.h"
#include "editor_window/FindingsModel.h"
#include "editor_window/LayerDock.h"
#include "editor_window/MiniMapView.h"
#include "editor_window/PaletteDock.h"
#include "editor_window/PropertiesDock.h"

#include "EditorWindowFixture.h"
#include "support/PaintCounter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>
#include <functional>

using namespace bf;
using namespace bf::editor;
using namespace bf::editor_window;
using namespace bf::test;

// Input goes straight to the viewport or the view as Qt events, so between two calls the pointer
// truly stands still. A test that wants the window to react to a scroll or a key sends no move
// after it, since a move would refresh the state by itself and hide a missing update.
class EditorScreenTruth : public EditorWindowFixture {
protected:
    // Asked of the window at each call, not kept, because a test may replace the window with a new
    // one and a stored viewport would dangle.
    QWidget* port() { return window->view()->viewport(); }
    void pointAt(QPoint pos) {
        sendMouse(port(), QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    }
    // No move comes between press and release. The release carries NoButton as its held buttons:
    // Qt reports the state after the release there, not the button let go.
    void click(QPoint cell) {
        sendMouse(port(), QEvent::MouseButtonPress, centreOf(cell), Qt::LeftButton, Qt::LeftButton);
        sendMouse(port(), QEvent::MouseButtonRelease, centreOf(cell), Qt::LeftButton, Qt::NoButton);
    }
    // One notch of the wheel down, at a viewport position, with the keys held.
    void wheel(QPoint pos, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // In Qt's units 120 is one notch and a negative y scrolls towards the bottom. The pixel
        // delta stays null, so the angle is all the view has to go by.
        QWheelEvent event(QPointF(pos), port()->mapToGlobal(QPointF(pos)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(port(), &event);
    }
    // The held modifiers are those from before the event: Shift's press comes with NoModifier and
    // its release with ShiftModifier. A view that read the event's modifiers alone would be one
    // key behind, so it has to look at the key and the event type too.
    void modifierKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers held) {
        QKeyEvent event(type, key, held);
        QApplication::sendEvent(window->view(), &event);
    }
    // Dereferences the tool box's pointer without a check, so a test sends a move over the map
    // before it asks.
    QPoint pointerCell() const { return window->toolBox().pointer()->cell; }
    QString cellText() const { return window->cellLabel()->text(); }
};

TEST_F(EditorScreenTruth, AWheelStepAndAZoomMoveTheCellThePreviewAndTheStatusWithoutAMove) {
    const QPoint at = centreOf({4, 4});
    pointAt(at);
    ASSERT_EQ(pointerCell(), QPoint(4, 4));
    ASSERT_TRUE(cellText().contains(QStringLiteral("x: 4, y: 4")));

    wheel(at);
    const int scrolled = window->view()->verticalScrollBar()->value();
    // Without a real scroll the checks below would pass on the values the first move left.
    ASSERT_GT(scrolled, 0);
    const QPoint afterWheel = window->view()->cellOf(at);
    // A cell is 30 pixels wide at 100 %, so a scroll of 60 would put row 4 + 60 / 30 = 6 under the
    // still pointer. The whole division fits because the pointer is at a cell's centre: it holds
    // while the remainder is under half a cell.
    EXPECT_EQ(afterWheel, QPoint(4, 4 + scrolled / 30));
    EXPECT_EQ(pointerCell(), afterWheel);
    EXPECT_EQ(window->view()->preview().tiles.front().cell, afterWheel);
    EXPECT_TRUE(cellText().contains(QStringLiteral("x: 4, y: %1").arg(afterWheel.y())))
        << cellText().toStdString();

    // A zoom by the keys keeps the middle of the view: the cell under the pointer changes.
    key(Qt::Key_Plus, Qt::ControlModifier);
    const QPoint afterZoom = window->view()->cellOf(at);
    // Guards the checks that follow: if the zoom left the same cell under the pointer, a stale
    // preview and status would pass them.
    ASSERT_NE(afterZoom, afterWheel);
    EXPECT_EQ(pointerCell(), afterZoom);
    EXPECT_EQ(window->view()->preview().tiles.front().cell, afterZoom);
    EXPECT_TRUE(
        cellText().contains(QStringLiteral("x: %1, y: %2").arg(afterZoom.x()).arg(afterZoom.y())));
}

TEST_F(EditorScreenTruth, ShiftPressedOrLetGoShowsOrDropsTheLineAtOnce) {
    // Paints (2, 2) and leaves it as the point a Shift line starts from.
    click({2, 2});
    pointAt(centreOf({6, 2}));
    ASSERT_EQ(window->view()->preview().tiles.size(), 1u);
    modifierKey(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(window->view()->preview().tiles.size(), 5u) << "the line from (2, 2)";
    // The preview has five tiles, x from 2 to 6, but the count leaves out cells that already hold
    // the brush's code. The click has painted (2, 2), so 5 - 1 = 4 change.
    EXPECT_EQ(window->changesLabel()->text(), QStringLiteral("Изменится клеток: 4"));
    modifierKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(window->view()->preview().tiles.size(), 1u);
    EXPECT_EQ(window->changesLabel()->text(), QStringLiteral("Изменится клеток: 1"));
}

TEST_F(EditorScreenTruth, ARectangleOverCharactersSaysHowManyItTakesAway) {
    window->toolBox().setLayer(Layer::Characters);
    for (const QPoint cell : {QPoint(3, 3), QPoint(4, 3), QPoint(3, 4)})
        click(cell);
    window->toolBox().setLayer(Layer::Terrain);
    key(Qt::Key_P);
    sendMouse(port(), QEvent::MouseButtonPress, centreOf({2, 2}), Qt::LeftButton, Qt::LeftButton);
    // The button stays down, so the label speaks of a rectangle that is not applied yet. From (2,
    // 2) to (5, 5), both corners included, it has 4 × 4 = 16 cells, and the three characters
    // placed above all lie inside it.
    sendMouse(port(), QEvent::MouseMove, centreOf({5, 5}), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window->changesLabel()->text(),
              QStringLiteral("Изменится клеток: 16, персонажей уберёт: 3"));
}

TEST_F(EditorScreenTruth, EyesLocksAndTheHighlightAreShownKeptAndObeyed) {
    LayerDock* layers = window->layers();
    layers->eye(Layer::Characters)->click();
    EXPECT_FALSE(window->toolBox().layerShown(Layer::Characters));
    // A hidden layer is drawn at opacity zero; the look the view draws with has no separate flag
    // in this check.
    EXPECT_EQ(window->view()->look().charactersOpacity, 0.0);
    layers->lock(Layer::Terrain)->click();
    click({3, 3});
    // The terrain is the active layer and is locked, so the brush must leave the cell as it was
    // and tell the reason in the status bar.
    EXPECT_EQ(world().Territory[3][3].Kind, Ground);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Слой «Местность» заперт: правка не сделана"));
    EXPECT_TRUE(window->changesLabel()->text().isEmpty()) << "no change is promised";

    key(Qt::Key_H);
    // The characters are still hidden here, so this holds at zero as well; the dimming proper is
    // checked once their eye is open again.
    EXPECT_LT(window->view()->look().charactersOpacity, 1.0);
    EXPECT_EQ(window->view()->look().terrainOpacity, 1.0) << "the active layer stays whole";
    layers->eye(Layer::Characters)->click();
    // Strictly between the two ends: the eye brings the layer back, while the highlight keeps it
    // dimmed because the terrain is the active layer. The eye must not undo the highlight, nor the
    // highlight override the eye.
    EXPECT_GT(window->view()->look().charactersOpacity, 0.0);
    EXPECT_LT(window->view()->look().charactersOpacity, 1.0);

    // The next start has them as they were left.
    ASSERT_TRUE(window->close());
    // The new window is built before the assignment destroys the old one, and both use the same
    // settings object. What it restores must therefore be stored by close() at the latest; a
    // destructor would write it too late.
    window = std::make_unique<EditorWindow>(dialogs, data.dataDir(), *settings);
    EXPECT_TRUE(window->toolBox().layerLocked(Layer::Terrain));
    EXPECT_TRUE(window->layers()->lock(Layer::Terrain)->isChecked());
    EXPECT_TRUE(window->toolBox().layerShown(Layer::Characters));
    EXPECT_TRUE(window->highlightAction()->isChecked());
    EXPECT_LT(window->view()->look().charactersOpacity, 1.0);
}

TEST_F(EditorScreenTruth, ALockedCharactersLayerTakesNoValueFromTheInspector) {
    window->toolBox().setLayer(Layer::Characters);
    click({6, 6}); // a gopnik, now the cell Свойства shows
    ASSERT_EQ(world().Heroes[6][6].Kind, Gopnik);
    // Kept as the reference for both halves of the test: the refused edit must leave this value,
    // and the next character placed must start with it.
    const std::int32_t money = world().Heroes[6][6].Money;
    window->layers()->lock(Layer::Characters)->click();
    QLineEdit* field = window->inspector()->box(0);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("500"));
    // Return commits the typed text, and that is the moment the lock is met. The refusal has to
    // put the old value back into the box as well, or the box would show 500 for a character that
    // does not have it.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(world().Heroes[6][6].Money, money);
    EXPECT_EQ(field->text(), QString::number(money)) << "the box shows the value kept";
    EXPECT_EQ(window->document().undoStack().count(), 1) << "only the placing";
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Слой «Персонажи» заперт: правка не сделана"));
    // Unlocked again, so that the second placing goes through and shows whether the refused 500
    // was remembered as a value for new characters.
    window->layers()->lock(Layer::Characters)->click();
    click({8, 8});
    EXPECT_EQ(world().Heroes[8][8].Money, money) << "the next gopnik has not the refused value";
}

TEST_F(EditorScreenTruth, AClickOnALayersNameMakesItActive) {
    QListWidget* list = window->layers()->findChild<QListWidget*>();
    ASSERT_TRUE(list);
    // The characters' layer is expected in the first row. The click goes 10 pixels in from the
    // row's right edge, away from the eye, so it selects the layer without toggling anything.
    const QRect top = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(top.right() - 10, top.center().y()));
    EXPECT_EQ(window->toolBox().layer(), Layer::Characters);
    EXPECT_TRUE(window->toolBox().layerShown(Layer::Characters)) << "the eye is not touched";
}

TEST_F(EditorScreenTruth, TheZoomBoxTakesATypedZoomAndCtrlSlashFitsTheMap) {
    QComboBox* box = window->zoomBox();
    EXPECT_EQ(box->currentText(), QStringLiteral("100 %"));
    // The rows run in order on one view, and each starts from the zoom the last one left: "abc" is
    // no number, so it keeps the 0.8 of "80 %". Values outside the range are clamped, 1000 to 400
    // % and 10 to 25 %, and a decimal comma is accepted.
    const struct {
        const char* typed;
        double zoom;
    } cases[] = {{"150", 1.5}, {"87,5", 0.875}, {"80 %", 0.8},
                 {"abc", 0.8}, {"1000", 4.0},   {"10", 0.25}};
    for (const auto& c : cases) {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QString::fromUtf8(c.typed));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_DOUBLE_EQ(window->view()->zoom(), c.zoom) << c.typed;
        // The box rewrites the typed text in its own form with a rounded percentage: "87,5" gives
        // zoom 0.875 and is shown as "88 %", though the view keeps the exact value.
        EXPECT_EQ(box->currentText(), QStringLiteral("%1 %").arg(qRound(c.zoom * 100)));
    }
    // The last row left the zoom at 25 %, so one step of the keys leads to 33 %. It also takes the
    // zoom off the minimum, which lets the fit below show a change.
    key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(box->currentText(), QStringLiteral("33 %")) << "the box follows the keys";

    // On a view too small for the whole map even at 25 %, the smallest zoom.
    key(Qt::Key_Slash, Qt::ControlModifier);
    const QSize port = window->view()->viewport()->size();
    // The precondition of the fit: at 25 % a cell is 7.5 pixels, so 100 cells need 750, more than
    // the viewport's shorter side. The fitting zoom would fall below the range and is held at its
    // lower end.
    ASSERT_LT(std::min(port.width(), port.height()), cellEdge(MapWidth, 0.25));
    EXPECT_EQ(window->view()->zoom(), 0.25);
    EXPECT_EQ(box->currentText(), QStringLiteral("25 %"));
}

TEST_F(EditorScreenTruth, DMixesTheCodesPickedWithCtrlAndShowsItsSeed) {
    EXPECT_TRUE(window->seedLabel()->isHidden());
    QListWidget* list = window->palette()->list();
    // Finds a row by the code stored in the item's user data, so the test does not depend on the
    // palette's order or its names. Gives -1 for a code the list lacks.
    const auto rowOf = [&](std::int32_t code) {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == code)
                return row;
        return -1;
    };
    const auto clickRow = [&](std::int32_t code, Qt::KeyboardModifiers keys) {
        // The rectangle is in the viewport's coordinates, which is why the click goes to the
        // viewport and not to the list itself.
        const QRect rect = list->visualItemRect(list->item(rowOf(code)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, rect.center());
    };
    clickRow(Cannabis, Qt::NoModifier);
    clickRow(BloodPuddle, Qt::ControlModifier);
    // Ctrl adds to the picked codes instead of replacing them, and they are kept in the order they
    // were clicked.
    EXPECT_EQ(window->toolBox().pickedCodes(Layer::Terrain),
              (std::vector<std::int32_t>{Cannabis, BloodPuddle}));
    // Takes the focus away from the palette's list, where a typed letter is a search among the
    // items.
    window->view()->setFocus();
    key(Qt::Key_D);
    ASSERT_TRUE(window->toolBox().randomMode());
    EXPECT_FALSE(window->seedLabel()->isHidden());
    // A fixed seed makes the fill below the same on every run, and gives a known value to compare
    // with after the edit.
    window->toolBox().setSeed(77);
    EXPECT_EQ(window->seedLabel()->text(), QStringLiteral("Случайно, семя: 77"));
    key(Qt::Key_F);
    click({10, 10});
    EXPECT_EQ(window->document().undoStack().count(), 1);
    int cannabis = 0, blood = 0;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y) {
            cannabis += world().Territory[x][y].Kind == Cannabis;
            blood += world().Territory[x][y].Kind == BloodPuddle;
        }
    // The sum covers the whole map, so the fill left no cell out and wrote no code but the two
    // picked. The two checks after it show that both were really used.
    EXPECT_EQ(cannabis + blood, MapWidth * MapHeight);
    EXPECT_GT(cannabis, 0);
    EXPECT_GT(blood, 0);
    EXPECT_EQ(window->seedLabel()->text(),
              QStringLiteral("Случайно, семя: %1").arg(window->toolBox().seed()));
    // The fill used up seed 77 and a new one was drawn, so the next edit gets another mix; the
    // label must already show the new seed.
    EXPECT_NE(window->toolBox().seed(), 77u);
}

TEST_F(EditorScreenTruth, FindingsHideWhileThereAreNoneAndShowWhenOneComes) {
    EXPECT_TRUE(window->findings()->isHidden());
    click({0, 0}); // a wall on the start cell
    // The dock comes at the event loop's next turn, after the edited cells' frame.
    EXPECT_TRUE(window->findings()->isHidden());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->findings()->isVisible());
    key(Qt::Key_Z, Qt::ControlModifier);
    // Hiding waits for the event loop just as showing does: the undo has removed the finding, but
    // the dock stays until the next turn.
    EXPECT_TRUE(window->findings()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->findings()->isHidden());
}

TEST_F(EditorScreenTruth, AFindingThatComesAndGoesInOneTurnNeverMovesTheDocks) {
    int changes = 0;
    QObject::connect(window->findings(), &QDockWidget::visibilityChanged, window.get(),
                     [&changes] { ++changes; });
    click({0, 0});
    // Both edits happen before the event loop runs, so its turn finds no finding and has nothing
    // to show. A dock that followed each edit at once would open and close, and the counter would
    // see it.
    key(Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->findings()->isHidden());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(window->findings()->model()->rowCount(), 0);

    // Closed by the user, the first finding after there were none brings it back.
    click({0, 0});
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->findings()->isVisible());
    window->findings()->close();
    // Takes the findings back to none. The dock reopens on the step from none to some, so without
    // this undo the next click would not test it.
    key(Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->findings()->isHidden());
    click({0, 0});
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->findings()->isVisible());
}

// A fill, its undo and a step of a brush's stroke put the map on the screen before the docks
// follow it.
TEST_F(EditorScreenTruth, AnEditPaintsTheMapBeforeTheDocksFollow) {
    PaintCounter map, minimap;
    // The counters are locals used as event filters; Qt drops a filter object when it is
    // destroyed, so they need no removal at the end.
    port()->installEventFilter(&map);
    window->miniMap()->installEventFilter(&minimap);
    // Runs one edit and checks the order of painting. The first turn of the event loop clears
    // paints left from earlier steps, then the counts start at zero. The map has to paint inside
    // the edit itself, the minimap no earlier than the next turn, and that turn must not paint the
    // map again.
    const auto step = [&](const char* what, const std::function<void()>& edit) {
        SCOPED_TRACE(what);
        QCoreApplication::processEvents();
        map.paints = minimap.paints = 0;
        edit();
        EXPECT_EQ(map.paints, 1);
        EXPECT_EQ(minimap.paints, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(map.paints, 1) << "painted once";
        EXPECT_EQ(minimap.paints, 1);
    };
    QUndoStack& stack = window->document().undoStack();
    step("a fill", [&] {
        // The stack takes ownership of the command, and push runs it at once, so the fill happens
        // inside the measured step.
        stack.push(new FillCommand(window->document(), {Layer::Terrain, Wall}, {3, 3}));
    });
    step("its undo", [&] { stack.undo(); });
    // The press paints a cell of its own, so it stays outside the measured step; the turn at the
    // start of the step clears its paints and the move alone is counted.
    sendMouse(port(), QEvent::MouseButtonPress, centreOf({2, 2}), Qt::LeftButton, Qt::LeftButton);
    step("a brush's step", [&] {
        sendMouse(port(), QEvent::MouseMove, centreOf({2, 3}), Qt::NoButton, Qt::LeftButton);
    });
    sendMouse(port(), QEvent::MouseButtonRelease, centreOf({2, 3}), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(world().Territory[2][3].Kind, window->toolBox().brush().code);
}

TEST_F(EditorScreenTruth, ZTurnsTheHeldStampAndCtrlIInvertsTheSelection) {
    click({2, 2});
    click({3, 2});
    key(Qt::Key_R);
    sendMouse(port(), QEvent::MouseButtonPress, centreOf({2, 2}), Qt::LeftButton, Qt::LeftButton);
    sendMouse(port(), QEvent::MouseButtonRelease, centreOf({3, 2}), Qt::LeftButton, Qt::NoButton);
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(window->toolBox().selection().count(), MapWidth * MapHeight - 2);
    key(Qt::Key_I, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(window->toolBox().stamp());
    // While a stamp is held, Z turns it: the copied 2 × 1 row becomes a 1 × 2 column.
    key(Qt::Key_Z);
    EXPECT_EQ(window->toolBox().stamp()->width(), 1);
    EXPECT_EQ(window->toolBox().stamp()->height(), 2);
    // The top row is the pointer's row less half the height: 10 - 2 / 2 = 9.
    click({10, 10}); // the stamp's middle under the pointer: it covers (10, 9) and (10, 10)
    EXPECT_EQ(world().Territory[10][9].Kind, Wall);
    EXPECT_EQ(world().Territory[10][10].Kind, Wall);
    EXPECT_EQ(world().Territory[11][9].Kind, Ground);
    // The stamp is still held after it was put down, and Shift turns it the other way, back to two
    // cells wide.
    key(Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(window->toolBox().stamp()->width(), 2);
}
