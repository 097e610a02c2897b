// The editor's window offscreen, driven by keys and mouse as a user drives it: a drag paints
// the cells under it, tool and digit keys choose what they say, Ctrl+PgUp/PgDown switch layers,
// the inspector's edits are undoable, and unsaved changes are never lost without a question.
#include "editor_window/EditorWindow.h"
#include "editor_core/BrushTool.h"
#include "editor_core/RectangleTool.h"
#include "editor_window/CountsDock.h"
#include "editor_window/EditorNames.h"
#include "editor_window/FindingsDock.h"
#include "editor_window/FindingsModel.h"
#include "editor_window/LayerDock.h"
#include "editor_window/MapView.h"
#include "editor_window/MiniMapView.h"
#include "editor_window/PaletteDock.h"
#include "editor_window/PropertiesDock.h"
#include "support/FixtureData.h"
#include "support/FixtureFile.h"
#include "support/Seams.h"

#include "EditorWindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using namespace bf;
using namespace bf::editor;
using namespace bf::editor_window;
using namespace bf::test;

namespace {} // namespace

// Pointer and keyboard steps shared by the tests below. The pointer helper sends events to the
// map's viewport, while the typing helpers send keys to whatever widget holds the focus, so they
// depend on the window being active, which startWindow() asserts.
class EditorWindowTest : public EditorWindowFixture {
protected:
    // Press on the first cell, one move for each further cell, release on the last. A list of one
    // cell is therefore a plain click, and the list must not be empty because front() and back()
    // are read unconditionally. Cells beside the map are allowed: (-3, 2) becomes the point (-75,
    // 75). The points are right only at 100 % with the map unscrolled, as centreOf() assumes.
    void drag(const std::vector<QPoint>& cells, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* port = window->view()->viewport();
        sendMouse(port, QEvent::MouseButtonPress, centreOf(cells.front()), button, button);
        // A move changes no button, so the button goes only into the held ones; a move without it
        // would be a mere hover.
        for (std::size_t i = 1; i < cells.size(); ++i)
            sendMouse(port, QEvent::MouseMove, centreOf(cells[i]), Qt::NoButton, button);
        // By the time of a release the button is no longer among the held ones, hence NoButton as
        // the last argument.
        sendMouse(port, QEvent::MouseButtonRelease, centreOf(cells.back()), button, Qt::NoButton);
    }
    void edit() { drag({{3, 3}}); } // a wall at (3, 3): an unsaved change
    // Keys as the user types them: to whatever has the focus.
    static void typed(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }
    // Clicks into a box of Свойства, types over its text and ends with Return (or Escape).
    void typeInto(int box, const QString& text, int end = Qt::Key_Return) {
        // The click is what gives the box the focus; the keys after it go to the focus widget, not
        // to this pointer. Selecting all and pressing Backspace empties the box first, so that an
        // empty `text` really leaves it empty instead of keeping the old value.
        QLineEdit* field = window->inspector()->box(box);
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        typed(Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
        typed(end);
    }
    // What the box displays, which can differ from the world's value while a refused text stands
    // in it.
    QString shown(int box) const { return window->inspector()->box(box)->text(); }
};

// Only three pointer positions are sent, so the cells between them have to be filled in by the
// stroke itself. The two legs share the corner (8, 2), and all of it has to be one entry on the
// undo stack.
TEST_F(EditorWindowTest, ADragPaintsEveryCellUnderItAsOneStep) {
    // A fast drag: the pointer jumps from (2, 2) to (8, 2), then to (8, 5).
    drag({{2, 2}, {8, 2}, {8, 5}});
    for (int x = 2; x <= 8; ++x)
        EXPECT_EQ(world().Territory[x][2].Kind, Wall) << x;
    for (int y = 2; y <= 5; ++y)
        EXPECT_EQ(world().Territory[8][y].Kind, Wall) << y;
    // Inside the corner and on neither leg: a stroke that cut across or filled the bend could
    // reach it.
    EXPECT_EQ(world().Territory[5][3].Kind, Ground);
    EXPECT_EQ(window->document().undoStack().count(), 1);
    EXPECT_TRUE(window->isWindowModified());

    // The stroke is the only step, so one undo brings back the unchanged world and the window
    // loses its modified mark as well.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(world().Territory[5][2].Kind, Ground);
    EXPECT_FALSE(window->isWindowModified());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(world().Territory[5][2].Kind, Wall);
    // Undone once more so that the second redo shortcut, Ctrl+Shift+Z, has a step to bring back.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(world().Territory[5][2].Kind, Wall);
}

// The brush and the rectangle treat the outside differently: the brush leaves a gap where the
// pointer was beside the map, the rectangle is cut off at the edge.
TEST_F(EditorWindowTest, AStrokeOffTheMapAndARectanglePastAnEdgeFollowThePointer) {
    // Out over the left edge at (0, 2), down beside the map, back in at (0, 12).
    drag({{0, 2}, {-3, 2}, {-3, 12}, {0, 12}});
    int walls = 0;
    // Territory is indexed [x][y], so this walks down the left column. Each comparison adds 0 or
    // 1, and just (0, 2) and (0, 12) should count; joining them along the edge would give 11.
    for (int y = 0; y < MapHeight; ++y)
        walls += world().Territory[0][y].Kind == Wall;
    EXPECT_EQ(walls, 2) << "nothing between where it left and where it came back";
    EXPECT_EQ(world().Territory[0][12].Kind, Wall);

    // The rectangle from (3, 3) to (-4, 6) keeps its part on the map, x 0 to 3 and y 3 to 6, which
    // is 16 cells. The loops go one column and one row further to catch an overrun. The stroke's
    // walls at y 2 and y 12 lie outside the rows looked at.
    key(Qt::Key_P);
    drag({{3, 3}, {-4, 6}});
    for (int x = 0; x <= 4; ++x)
        for (int y = 3; y <= 7; ++y)
            EXPECT_EQ(world().Territory[x][y].Kind, x <= 3 && y <= 6 ? Wall : Ground)
                << x << ", " << y;
}

TEST_F(EditorWindowTest, ACharacterRefusedOnAWallIsSaidInTheStatusBar) {
    // The wall has to be drawn before the layer is switched, because the same click on the
    // Characters layer would place a character instead.
    edit(); // a wall at (3, 3)
    key(Qt::Key_PageUp, Qt::ControlModifier);
    drag({{3, 3}});
    EXPECT_EQ(world().Heroes[3][3].Kind, NoHero);
    // The whole text is compared: it names the cell and the terrain that stood in the way, so the
    // user learns why nothing appeared.
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Персонаж ставится только на землю: клетка x 3, y 3 — Стена"));
}

// The toolbar and the tools menu hold every tool in its order, each action with the tool's name,
// key and tooltip; its key chooses it and the action shows it chosen.
TEST_F(EditorWindowTest, ToolKeysChooseTheirToolsAndSayTheirKeys) {
    // The tool box's own list is the reference for the order; the names are not repeated here, so
    // a new tool needs no change to this comparison.
    const auto& tools = window->toolBox().tools();
    QStringList toolBar;
    // The toolbar is found by its object name. If that name changes, findChild() gives null and
    // this line crashes instead of failing a check.
    for (const QAction* a : window->findChild<QToolBar*>(QStringLiteral("toolsToolBar"))->actions())
        toolBar << a->iconText();
    QStringList names;
    for (const Tool* tool : tools)
        names << tool->iconText();
    // Only the front of the toolbar is compared, so further actions may follow the tools, but none
    // may stand before or between them.
    EXPECT_EQ(toolBar.mid(0, names.size()), names);
    // B comes last because the brush is the tool at the start: after the other three, its key has
    // to make a real change.
    for (const int pressed : {Qt::Key_P, Qt::Key_F, Qt::Key_E, Qt::Key_B}) {
        key(pressed);
        const Tool& tool = window->toolBox().tool();
        EXPECT_EQ(tool.key(), pressed);
        EXPECT_TRUE(window->toolActions().action(tool)->isChecked()) << pressed;
        // The letter keys of Qt::Key have the values of the capital Latin letters, so
        // QChar(pressed) turns Qt::Key_P into "P" for the tooltip.
        EXPECT_EQ(window->toolActions().action(tool)->toolTip(),
                  QStringLiteral("%1 (%2)").arg(tool.name(), QChar(pressed)));
        EXPECT_EQ(window->toolActions().action(tool)->shortcut(), QKeySequence(pressed));
    }
}

// The inspector's rows, in the order of the file's fields; the standings named as the game's
// own panels name their groups.
TEST_F(EditorWindowTest, TheInspectorNamesEachValueAsTheGameNamesIt) {
    // Indexed by box number, so it needs an entry for each box below PropertiesDock::BoxCount. The
    // other tests use the same numbers: 0 is the money, 1 the health, 2 the power, 6 to 10 the
    // groups' standings and 11 the remaining respect.
    const char16_t* const Titles[] = {u"Деньги:",      u"Здоровье:",   u"Сила:",
                                      u"Цена 1:",      u"Цена 2:",     u"Цена 3:",
                                      u"У ботаников:", u"У гопников:", u"У нефоров:",
                                      u"У реперов:",   u"У учителей:", u"Прочее уважение:"};
    for (int i = 0; i < PropertiesDock::BoxCount; ++i) {
        QLineEdit* box = window->inspector()->box(i);
        QWidget* title = nullptr;
        // The boxes may be spread over several form layouts. labelForField() gives null for a form
        // that does not hold the box, so the first form with an answer decides.
        for (const QFormLayout* form : window->inspector()->findChildren<QFormLayout*>())
            if (!title)
                title = form->labelForField(box);
        const auto* label = qobject_cast<QLabel*>(title);
        // Fatal on purpose, since the next line reads through the pointer.
        ASSERT_TRUE(label) << i;
        EXPECT_EQ(label->text(), QString::fromUtf16(Titles[i])) << i;
    }
}

TEST_F(EditorWindowTest, DigitKeysChooseTheActiveLayersBrush) {
    // The rows run in one window and build on each other. Digit 7 has no terrain, so the
    // BloodPuddle chosen by the row before it has to remain; in the same way 0 on the Characters
    // layer leaves the Gopnik.
    const struct {
        bool characters;
        int digit;
        std::int32_t code; // the brush after the key; the one before when the layer has none
    } cases[] = {{false, 0, Ground},      {false, 5, ShopTile}, {false, 3, BloodPuddle},
                 {false, 7, BloodPuddle}, {true, 8, Wanderer},  {true, 1, Gopnik},
                 {true, 0, Gopnik},       {true, 6, Junkie}};
    for (const auto& c : cases) {
        window->toolBox().setLayer(c.characters ? Layer::Characters : Layer::Terrain);
        // Qt::Key_0 to Qt::Key_9 are consecutive, so adding the digit gives its key.
        key(Qt::Key_0 + c.digit);
        EXPECT_EQ(window->toolBox().brush().code, c.code) << c.digit;
        EXPECT_EQ(window->palette()->currentCode(), c.code) << "the palette shows it";
    }
}

// The tool box holds the active layer, and the layer dock and the palette have to follow it. Each
// layer keeps a brush of its own: Gopnik shows after going up, and Wall is back after coming down.
TEST_F(EditorWindowTest, CtrlPageKeysSwitchLayersAndTheDocksFollow) {
    EXPECT_EQ(window->toolBox().layer(), Layer::Terrain);
    EXPECT_EQ(window->layers()->active(), Layer::Terrain);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(window->toolBox().layer(), Layer::Characters);
    EXPECT_EQ(window->layers()->active(), Layer::Characters);
    EXPECT_EQ(window->palette()->currentCode(), Gopnik);
    // A further step up must stay where it is, not wrap round to Terrain.
    key(Qt::Key_PageUp, Qt::ControlModifier); // already the top layer
    EXPECT_EQ(window->toolBox().layer(), Layer::Characters);
    key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(window->toolBox().layer(), Layer::Terrain);
    EXPECT_EQ(window->palette()->currentCode(), Wall);

    // On the Characters layer a click places the brush's kind.
    key(Qt::Key_PageUp, Qt::ControlModifier);
    drag({{4, 6}});
    EXPECT_EQ(world().Heroes[4][6].Kind, Gopnik);
}

// Box, world and undo stack have to agree: Return writes the typed number into the world as one
// step, and undoing that step has to reach the box as well.
TEST_F(EditorWindowTest, TheInspectorEditsTheClickedCharacterAsAnUndoableStep) {
    window->toolBox().setLayer(Layer::Characters);
    key(Qt::Key_6); // a junkie: its standings are the file's, all editable
    drag({{5, 5}});
    ASSERT_EQ(window->inspector()->cell(), QPoint(5, 5));
    // Read from the placed character instead of written here as a number, so the test does not
    // depend on what a new junkie starts with.
    const std::int32_t before = world().Heroes[5][5].Money;
    typeInto(0, QString::number(before + 77));
    EXPECT_EQ(world().Heroes[5][5].Money, before + 77);
    // Takes back the money alone. The character was placed by an earlier step and is still there
    // to be read on the next line.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(world().Heroes[5][5].Money, before);
    EXPECT_EQ(shown(0), QString::number(before)) << "the inspector follows undo";

    key(Qt::Key_1); // a gopnik: the game sets his standings at load
    drag({{6, 5}});
    // Boxes 6 to 10 are the five standings. For a gopnik they are shown but locked, as a typed
    // value would be replaced when the game loads the file.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(window->inspector()->box(6 + i)->isEnabled()) << i;
    // Box 7, the second of the five, is the gopniks' own.
    EXPECT_EQ(shown(6 + 1), QStringLiteral("100")) << "a gopnik's own group";
    // The remaining respect is not one of the standings set at load, so its box stays open.
    EXPECT_TRUE(window->inspector()->box(11)->isEnabled());
}

// A value whose heroes line the game's reader could not take back is refused where it is typed,
// with the reason beside the field; the world and the undo stack stay as they were.
TEST_F(EditorWindowTest, TheInspectorRefusesAValueWhoseLineTheGameCouldNotReadBack) {
    // Each value here fits its own field. What is refused is the sum: the character's line in the
    // heroes file may have at most 58 characters, so whether a number is accepted depends on what
    // the other fields already hold.
    window->toolBox().setLayer(Layer::Characters);
    key(Qt::Key_7); // a dealer
    drag({{5, 5}});
    ASSERT_EQ(window->inspector()->cell(), QPoint(5, 5));
    typeInto(0, QStringLiteral("2147483647")); // Money
    typeInto(1, QStringLiteral("2147483647")); // Health: the line still fits
    EXPECT_EQ(world().Heroes[5][5].Health, 2147483647);
    EXPECT_TRUE(window->inspector()->refusalText().isEmpty());
    // Taken after the two accepted edits, so that the refusal below can be seen to add no step.
    const int steps = window->document().undoStack().count();
    const std::int32_t power = world().Heroes[5][5].Power;
    typeInto(2, QStringLiteral("2147483647")); // Power: now it would not
    EXPECT_EQ(world().Heroes[5][5].Power, power);
    EXPECT_EQ(window->document().undoStack().count(), steps);
    // The reason starts with the title of the refused box, which tells the user where to look.
    EXPECT_EQ(window->inspector()->refusalText(),
              "Сила: Строка персонажа в файле героев вышла бы длиннее 58 символов, и игра прочла "
              "бы её и всё после неё иначе");
    // The focus must stay after a refusal, otherwise the next digits typed as a correction would
    // choose brushes on the map.
    EXPECT_EQ(QApplication::focusWidget(), window->inspector()->box(2)) << "the box keeps it";
    // A short number makes the line fit again, and accepting it also clears the reason beside the
    // field.
    typeInto(2, QStringLiteral("7"));
    EXPECT_EQ(world().Heroes[5][5].Power, 7);
    EXPECT_TRUE(window->inspector()->refusalText().isEmpty());
}

// One window goes through each way of closing: nothing to save, the question cancelled, Save
// chosen but the file dialog cancelled, and Save carried through. close() returns false whenever
// the window refuses, and the edit has to survive each refusal.
TEST_F(EditorWindowTest, UnsavedChangesAreAskedAboutBeforeClosing) {
    window->close();
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "nothing to lose, nothing asked";

    // The close above succeeded and hid the window, so it has to be shown again before the mouse
    // is used on it.
    window->show();
    edit();
    dialogs.saveAnswers = {}; // Escape: cancel
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(window->isVisible());

    dialogs.saveAnswers = {SaveChoice::Save}; // a new world: save asks for both names
    // No scripted names means that the file dialog is cancelled.
    dialogs.fileAnswers = {};
    EXPECT_FALSE(window->close()) << "the names' dialog was cancelled, so nothing was saved";
    // One title, not two: cancelling the territory's name ends the save before the heroes' name is
    // asked for.
    EXPECT_EQ(dialogs.dialogTitles.size(), 1);

    const QString territory = scratch.filePath(QStringLiteral("t.txt"));
    const QString heroes = scratch.filePath(QStringLiteral("h.txt"));
    dialogs.saveAnswers = {SaveChoice::Save};
    // Taken in the order of the dialogs, first the territory, then the heroes.
    dialogs.fileAnswers = {territory, heroes};
    EXPECT_TRUE(window->close());
    // The file has one line for each x, with 100 cells and a carriage return and line feed, 102
    // bytes in all. Cell (3, 3) is thus at 3 * 102 + 3 = 309, and '1' is the code of a wall.
    EXPECT_EQ(readFixtureFile(territory).at(3 * 102 + 3), '1') << "column 3, cell 3: the wall";
    EXPECT_FALSE(readFixtureFile(heroes).isEmpty());
}

TEST_F(EditorWindowTest, OpeningAnotherWorldAsksFirstAndDiscardLosesOnlyWhatWasChosen) {
    const QString territory = scratch.filePath(QStringLiteral("t.txt"));
    const QString heroes = scratch.filePath(QStringLiteral("h.txt"));
    // This wall is saved and the one at (4, 4) is not; the two tell a reload of the file apart
    // from both an empty world and the edited one.
    edit();
    dialogs.fileAnswers = {territory, heroes};
    ASSERT_TRUE(window->files().saveAs());
    EXPECT_FALSE(window->isWindowModified());
    // Kept to show at the end that discarding did not write the unsaved wall into the file.
    const QByteArray saved = readFixtureFile(territory);

    drag({{4, 4}});
    // Cancel has to stop the whole command, before a file is asked for or the world replaced.
    dialogs.saveAnswers = {SaveChoice::Cancel};
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(world().Territory[4][4].Kind, Wall) << "cancel keeps the edit";

    dialogs.saveAnswers = {SaveChoice::Discard};
    dialogs.fileAnswers = {territory, heroes};
    key(Qt::Key_O, Qt::ControlModifier);
    // The same file is opened again: the unsaved wall is gone, while the saved one at (3, 3) comes
    // back from the disk.
    EXPECT_EQ(world().Territory[4][4].Kind, Ground);
    EXPECT_EQ(world().Territory[3][3].Kind, Wall);
    EXPECT_EQ(readFixtureFile(territory), saved);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("t.txt, h.txt")));
}

// Neither file exists, yet one message is expected, about the territory. The edited world must
// stay in place, as a failed open may not leave the user with an empty or half-read one.
TEST_F(EditorWindowTest, AFailedOpenIsToldWithItsFileAndKeepsTheWorld) {
    edit();
    EXPECT_FALSE(window->files().openWorld(scratch.filePath(QStringLiteral("missing.txt")),
                                           scratch.filePath(QStringLiteral("h.txt"))));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("missing.txt")));
    EXPECT_EQ(world().Territory[3][3].Kind, Wall);
}

// Opens, then fails with an I/O error, as a file on a failing disk does.
TEST_F(EditorWindowTest, AReadThatFailsPartWayIsToldWithTheReasonAndKeepsTheWorld) {
    edit();
    const QString failing = scratch.filePath(QStringLiteral("failing.txt"));
    // On Linux /proc/self/mem can be opened, but reading from its beginning fails with an I/O
    // error because nothing is mapped at address 0. That reaches the path where open succeeds and
    // read does not, which a missing file cannot.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), failing));
    // An existing, empty heroes file, so that the failure can come from the territory alone.
    const QString heroes = writeFixtureFile(scratch.filePath(QStringLiteral("h.txt")), {});
    EXPECT_FALSE(window->files().openWorld(failing, heroes));
    // Comparing the whole list also rules out a second message about the same failure.
    EXPECT_EQ(dialogs.messages,
              QStringList{
                  QStringLiteral("Не удалось открыть файл %1: Ошибка ввода-вывода").arg(failing)});
    EXPECT_EQ(world().Territory[3][3].Kind, Wall);
}

TEST_F(EditorWindowTest, ARecentWorldThatNoLongerOpensIsToldAndLeavesTheList) {
    const QString territory = scratch.filePath(QStringLiteral("t.txt"));
    dialogs.fileAnswers = {territory, scratch.filePath(QStringLiteral("h.txt"))};
    // Even an untouched new world is written by Ctrl+S, and a successful save puts its two files
    // into the recent list.
    key(Qt::Key_S, Qt::ControlModifier); // saved, so it is a recent world
    QMenu* recent = nullptr;
    // The submenu is found by its visible title, so renaming it means changing this text here and
    // in RecentWorldsShowTheirFolder.
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->title() == QStringLiteral("Недавние миры"))
            recent = menu;
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->actions().size(), 1);
    // One missing file of the pair is enough to make the entry useless; the heroes file is still
    // there.
    ASSERT_TRUE(QFile::remove(territory));
    recent->actions()[0]->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Не удалось открыть файл ") +
                                               QFileInfo(territory).absoluteFilePath()))
        << dialogs.messages[0].toStdString();
    // The entry leaves the open menu at once, and a menu without entries is disabled.
    EXPECT_TRUE(recent->actions().isEmpty());
    EXPECT_FALSE(recent->isEnabled());
    // A fresh RecentWorlds reads the settings again, which shows that the removal was stored and
    // not just made in the menu.
    EXPECT_TRUE(RecentWorlds(*settings).list().isEmpty()) << "and at the next start";
}

TEST_F(EditorWindowTest, AStoppedHeroesLoadIsToldAndTheSaveAsksForNewNames) {
    // A complete territory, 100 lines of 100 ground cells, so the heroes file is the only cause of
    // the message.
    QByteArray territory;
    for (int x = 0; x < 100; ++x)
        territory += QByteArray(100, '0') + "\r\n";
    const QString t = writeFixtureFile(scratch.filePath(QStringLiteral("t.txt")), territory);
    // The first record is short and the second starts with text that is no number, which is where
    // the load stops.
    const QString h =
        writeFixtureFile(scratch.filePath(QStringLiteral("h.txt")), "49,1,2\r\nx1\r\n");
    // A stopped load still counts as opened: the result is true and the user gets a message,
    // unlike a file that cannot be read.
    EXPECT_TRUE(window->files().openWorld(t, h));
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "Игра прервёт загрузку героев: 'x1' is not a valid integer value\nПри "
                  "сохранении редактор спросит имена файлов, чтобы не испортить эти.")});
    // What was loaded may be less than the file holds, so writing it back could lose the rest. The
    // save therefore asks for names as for a new world, and with no scripted answer the first
    // dialog is cancelled.
    key(Qt::Key_S, Qt::ControlModifier); // asked, and cancelled
    EXPECT_EQ(dialogs.dialogTitles, QStringList{QStringLiteral("save:Сохранить карту территории")});
    // The file must keep its exact bytes, faulty line included.
    EXPECT_EQ(readFixtureFile(h), "49,1,2\r\nx1\r\n");
}

TEST_F(EditorWindowTest, AFailedSaveIsToldWithItsFileAndTheChangesStayUnsaved) {
    edit();
    // The folder is not there, so the territory cannot be created.
    const QString territory = scratch.filePath(QStringLiteral("no-such-folder/t.txt"));
    dialogs.fileAnswers = {territory, scratch.filePath(QStringLiteral("h.txt"))};
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // Just the beginning is compared; the reason after the colon is left open.
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("Не удалось сохранить файл %1: ").arg(territory)))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(window->isWindowModified());
    // The heroes' folder does exist, yet the file must not appear: once the territory has failed,
    // the save may not leave half a world behind.
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath(QStringLiteral("h.txt"))));
}

TEST_F(EditorWindowTest, ATileThatFailsToLoadIsToldInTheStatusBar) {
    // The window from SetUp() was built with every picture in place. It is dropped first, then the
    // picture is removed, and the new window meets the gap while loading.
    window.reset();
    data.remove(QStringLiteral("texture3.bmp"));
    window = std::make_unique<EditorWindow>(dialogs, data.dataDir(), *settings);
    window->show();
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(data.path("texture3.bmp")))
        << window->statusBar()->currentMessage().toStdString();
    // A missing picture does not keep the editor from working, so it is told in the status bar and
    // not in a dialog that has to be answered.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A picture opened as the territory (the game's reader takes anything): Ctrl+S asks for names
// instead of writing a territory over it.
TEST_F(EditorWindowTest, APictureOpenedAsTheTerritoryIsNotSavedOver) {
    // The length 16 is given because the literal contains zero bytes; without it QByteArray would
    // stop at the first one, after 8 bytes.
    const QByteArray picture =
        QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(3000, '\x40');
    const QString t = writeFixtureFile(scratch.filePath(QStringLiteral("picture.png")), picture);
    // 10100 records are 100 columns of 101 lines, a full heroes file. It loads without stopping,
    // so the refusal to save over the files can only come from the territory.
    const QString h =
        writeFixtureFile(scratch.filePath(QStringLiteral("h.txt")),
                         QByteArray("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n").repeated(10100));
    ASSERT_TRUE(window->files().openWorld(t, h));
    // Emptied so that the comparison below sees the titles of this save alone.
    dialogs.dialogTitles.clear();
    key(Qt::Key_S, Qt::ControlModifier); // both dialogs cancelled
    EXPECT_EQ(dialogs.dialogTitles, QStringList{"save:Сохранить карту территории"});
    EXPECT_EQ(readFixtureFile(t), picture);
}

TEST_F(EditorWindowTest, AFindingShowsItsCell) {
    // A territory line cut short: the game reads past its end.
    QByteArray territory;
    // The line of x = 7 has 40 cells instead of 100, while the other lines are whole.
    for (int x = 0; x < 100; ++x)
        territory += (x == 7 ? QByteArray(40, '0') : QByteArray(100, '0')) + "\r\n";
    const QString t = writeFixtureFile(scratch.filePath(QStringLiteral("short.txt")), territory);
    const QString h = writeFixtureFile(scratch.filePath(QStringLiteral("none.txt")), {});
    ASSERT_TRUE(window->files().openWorld(t, h));
    QListView* list = window->findings()->list();
    const QAbstractItemModel* rows = list->model();
    // Findings need not concern a cell, so the rows are searched for the first one that carries a
    // cell; -1 stands for none found. Its position and wording are left open.
    int withCell = -1;
    for (int row = 0; row < rows->rowCount() && withCell < 0; ++row)
        if (rows->index(row, 0).data(FindingsModel::CellRole).isValid())
            withCell = row;
    ASSERT_GE(withCell, 0) << "a finding about a cell";
    const QPoint cell = rows->index(withCell, 0).data(FindingsModel::CellRole).toPoint();
    // Emitting the signal stands in for a double click or Return on the row. It has to mark the
    // cell on the map, select it in the inspector and scroll it into view.
    Q_EMIT list->activated(rows->index(withCell, 0));
    EXPECT_EQ(window->view()->markedCell(), cell);
    EXPECT_EQ(window->inspector()->cell(), cell);
    const CellRect seen = window->view()->visibleCells();
    // Left and top belong to the visible range, left + width and top + height are just beyond it.
    EXPECT_TRUE(cell.x() >= seen.left && cell.x() < seen.left + seen.width &&
                cell.y() >= seen.top && cell.y() < seen.top + seen.height);
}

// Letters and digits are both text and shortcuts, so the focus decides what they mean. The test
// follows it through the three ends of an entry: accepted with Return, dropped with Escape, and
// refused, where the box keeps the focus.
TEST_F(EditorWindowTest, KeysBelongToABoxUntilReturnOrEscapeGivesThemBackToTheMap) {
    window->toolBox().setLayer(Layer::Characters);
    drag({{5, 5}});
    typeInto(0, QStringLiteral("100"));
    EXPECT_EQ(world().Heroes[5][5].Money, 100);
    EXPECT_EQ(window->toolBox().brush().code, Gopnik) << "the 1 and the 0s went into the box";
    EXPECT_EQ(QApplication::focusWidget(), window->view()) << "Return gives the keys back";
    // The same kind of key that was text a moment ago now chooses the teacher, and the box's 100
    // must stay as it is.
    typed(Qt::Key_5);
    EXPECT_EQ(window->toolBox().brush().code, Teacher);
    EXPECT_EQ(shown(0), QStringLiteral("100"));
    EXPECT_EQ(world().Heroes[5][5].Money, 100);

    // Escape drops what was typed, and the letters typed before it were the box's.
    typeInto(1, QStringLiteral("7p"), Qt::Key_Escape);
    // The p went into the health box; had it reached the map, the rectangle would be the tool now.
    EXPECT_TRUE(window->toolBox().uses<BrushTool>());
    EXPECT_EQ(shown(1), QString::number(world().Heroes[5][5].Health));
    EXPECT_EQ(QApplication::focusWidget(), window->view());
    // After Escape the same letter is a shortcut again.
    typed(Qt::Key_P);
    EXPECT_TRUE(window->toolBox().uses<RectangleTool>());

    // A refused text keeps the box and its keys until it is mended or dropped.
    typeInto(2, QStringLiteral("1e5"));
    EXPECT_EQ(QApplication::focusWidget(), window->inspector()->box(2));
    // F is a tool key too, but the box still has the focus after the refusal, so the tool stays
    // the rectangle.
    typed(Qt::Key_F);
    EXPECT_TRUE(window->toolBox().uses<RectangleTool>());
    typed(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), window->view());
    EXPECT_TRUE(window->inspector()->refusalText().isEmpty());
    // Neither the dropped health nor the refused power may leave an entry on the undo stack.
    EXPECT_EQ(window->document().undoStack().count(), 2) << "the gopnik and his money";
}

TEST_F(EditorWindowTest, TypedValuesTheFieldsCannotHoldAreRefusedNotClipped) {
    window->toolBox().setLayer(Layer::Characters);
    drag({{5, 5}});
    // Both ends of the 32-bit range are accepted and one above the top is refused, not cut down to
    // it. Spaces around a number are allowed and tidied, so " +42 " becomes 42, but a space inside
    // is refused. The lowest value is written as -2147483647 - 1 because 2147483648 does not fit
    // an int.
    const struct {
        const char* text;
        std::optional<std::int32_t> money; // nothing: refused, the money stays as it was
        const char* shown;                 // the box afterwards
    } cases[] = {
        {"2147483647", 2147483647, "2147483647"},
        {"99999999999", {}, "99999999999"},
        {"1e5", {}, "1e5"},
        {"-2147483648", -2147483647 - 1, "-2147483648"},
        {"2147483648", {}, "2147483648"},
        {"100 000", {}, "100 000"},
        {"", {}, ""},
        {" +42 ", 42, "42"},
        {"100000", 100000, "100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Read anew for each text, since the accepted ones change it: after -2147483648 the next
        // three refused texts all have to leave that value standing.
        const std::int32_t before = world().Heroes[5][5].Money;
        typeInto(0, QString::fromUtf8(c.text));
        EXPECT_EQ(world().Heroes[5][5].Money, c.money.value_or(before));
        EXPECT_EQ(shown(0), QString::fromUtf8(c.shown));
        // A reason has to be there exactly when the text was refused.
        EXPECT_EQ(window->inspector()->refusalText().isEmpty(), c.money.has_value())
            << window->inspector()->refusalText().toStdString();
        // After a refusal this goes to the box and drops its text; after an accepted value it goes
        // to the map, which already has the keys again.
        typed(Qt::Key_Escape);
    }
    EXPECT_TRUE(window->inspector()->refusalText().startsWith(QStringLiteral("Деньги: ")) ||
                window->inspector()->refusalText().isEmpty());
}

TEST_F(EditorWindowTest, TheValuesAreClearedWhenNoCharacterIsSelected) {
    window->toolBox().setLayer(Layer::Characters);
    drag({{5, 5}});
    typeInto(0, QStringLiteral("123456"));
    ASSERT_EQ(shown(0), QStringLiteral("123456"));
    EXPECT_EQ(shown(1), QString::number(world().Heroes[5][5].Health));
    // Cleared means both empty and disabled. isEnabledTo() leaves the window's own state out of
    // the answer, so it tells whether the box or something between it and the window was disabled.
    const auto allCleared = [&] {
        for (int i = 0; i < PropertiesDock::BoxCount; ++i)
            if (!shown(i).isEmpty() || window->inspector()->box(i)->isEnabledTo(window.get()))
                return false;
        return true;
    };
    // The right button selects a cell without placing anything, so (9, 9) stays empty; a left
    // click would put a character there and fill the boxes.
    sendMouse(window->view()->viewport(), QEvent::MouseButtonPress, centreOf({9, 9}),
              Qt::RightButton, Qt::RightButton);
    sendMouse(window->view()->viewport(), QEvent::MouseButtonRelease, centreOf({9, 9}),
              Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(window->inspector()->cell(), QPoint(9, 9));
    EXPECT_TRUE(allCleared()) << "an empty cell";
    // The placed character is an unsaved change, so Ctrl+N asks before it starts a new world.
    dialogs.saveAnswers = {SaveChoice::Discard};
    key(Qt::Key_N, Qt::ControlModifier);
    // A new world has no selected cell at all, which is a different case from an empty cell being
    // selected.
    EXPECT_FALSE(window->inspector()->cell());
    EXPECT_TRUE(allCleared()) << "no cell";
}

TEST_F(EditorWindowTest, TheDocksKeepTheirWidthWhateverTheCellShows) {
    // Line 1 of the territory: cannabis, a code the game does not know; a dealer with every
    // value as long as a field holds it.
    QByteArray territory;
    // "02x" and 97 zeros make the usual 100 cells: (0, 1) holds the 2 and (0, 2) the unknown x.
    for (int x = 0; x < 100; ++x)
        territory +=
            (x == 0 ? QByteArray("02x") + QByteArray(97, '0') : QByteArray(100, '0')) + "\r\n";
    const QByteArray empty = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    data.writeFile(QStringLiteral("wide-t.txt"), territory);
    // Three empty records come first, so the dealer, kind 55, stands at (0, 3).
    data.writeFile(QStringLiteral("wide-h.txt"),
                   empty + empty + empty + "55,-2147483648,-2147483648,0,-2147483648,0,0,0\r\n");
    ASSERT_TRUE(window->files().openWorld(data.path(QStringLiteral("wide-t.txt")),
                                          data.path(QStringLiteral("wide-h.txt"))));
    // Opening a world can leave layout requests waiting; they have to be carried out before the
    // sizes are taken as the reference.
    QApplication::processEvents();
    const QRect view = window->view()->geometry();
    const int width = window->inspector()->width();
    for (const QPoint cell : {QPoint(0, 0), QPoint(0, 1), QPoint(0, 2), QPoint(0, 3)}) {
        SCOPED_TRACE(cell.y());
        drag({cell}, Qt::RightButton);
        // A change of size caused by the new texts would come with the events posted by the click,
        // so without this the comparison could pass too early.
        QApplication::processEvents();
        EXPECT_EQ(window->inspector()->cell(), cell);
        EXPECT_EQ(window->view()->geometry(), view) << "the map stays under the pointer";
        EXPECT_EQ(window->inspector()->width(), width);
    }
    EXPECT_EQ(window->inspector()->characterText(), QStringLiteral("Барыга (код 55)"));
}

TEST_F(EditorWindowTest, AWallOnTheStartCellIsWarnedAboutUntilItGoes) {
    // The row count is needed: data from an empty list is an invalid QVariant, whose toPoint() is
    // (0, 0), the very cell asked about, so an empty list would look like a warning.
    auto warned = [&] {
        const FindingsModel* rows = window->findings()->model();
        return rows->rowCount() > 0 &&
               rows->index(0).data(FindingsModel::CellRole).toPoint() == QPoint(0, 0);
    };
    EXPECT_FALSE(warned());
    drag({{0, 0}});
    EXPECT_TRUE(warned());
    // The findings have to follow undo as they follow an edit.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(warned());
}

TEST_F(EditorWindowTest, TheStatusBarNamesTheCellAndItsLineInEachFile) {
    window->toolBox().setLayer(Layer::Characters);
    drag({{7, 4}});
    // The label tells about the cell under the pointer, so a move without a button is sent after
    // the click.
    sendMouse(window->view()->viewport(), QEvent::MouseMove, centreOf({7, 4}), Qt::NoButton,
              Qt::NoButton);
    const QString text = window->cellLabel()->text();
    for (const char* part : {"x: 7, y: 4", "Земля", "Гоп", "строка 8, символ 5", "строка 712"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " in " << text.toStdString();
}

// A status text of another length must not lay the window out again: at every hovered cell
// that would move and repaint the docks.
TEST_F(EditorWindowTest, HoveredCellsChangeTheStatusTextsWithoutLayingOutTheWindow) {
    // Installed on the application, it sees the events of every object, and it counts the layout
    // requests sent to this window's widgets. Returning false lets each event go on to its
    // receiver, so watching changes nothing.
    struct LayoutRequests : QObject {
        QWidget* window;
        int seen = 0;
        explicit LayoutRequests(QWidget* w) : window(w) {}
        bool eventFilter(QObject* object, QEvent* event) override {
            if (auto* widget = qobject_cast<QWidget*>(object);
                widget && widget->window() == window && event->type() == QEvent::LayoutRequest)
                ++seen;
            return false;
        }
    } requests(window.get());
    drag({{7, 4}}); // a wall: the texts of two cells differ
    window->toolBox().chooseKey(Qt::Key_F);
    // What the edit and the tool change have set going must be finished before the filter is
    // installed, or it would be counted against the hovering.
    for (int pass = 0; pass < 5; ++pass) // the counts' delayed layout among them
        QCoreApplication::processEvents();
    qApp->installEventFilter(&requests);
    QStringList texts;
    for (const QPoint cell : {QPoint(7, 4), QPoint(60, 60), QPoint(7, 4), QPoint(99, 99)}) {
        sendMouse(window->view()->viewport(), QEvent::MouseMove, centreOf(cell), Qt::NoButton,
                  Qt::NoButton);
        // Layout requests are posted, not delivered at once. They have to be handled here, while
        // the filter is still in place.
        QCoreApplication::processEvents();
        texts << window->cellLabel()->text() + window->changesLabel()->text();
    }
    qApp->removeEventFilter(&requests);
    // Without different texts a count of zero would prove nothing.
    EXPECT_NE(texts[0], texts[1]) << "the texts did change";
    EXPECT_EQ(requests.seen, 0);
}

TEST_F(EditorWindowTest, ClosedDocksAndTheGridStayAsTheyWereAtTheNextStart) {
    // One dock is closed and the grid is switched on, so both differ from how the window started;
    // the palette is left alone for comparison.
    window->counts()->close();
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(window->view()->gridShown());
    ASSERT_TRUE(window->close());
    // The replacement is built before the assignment destroys the old window, so the state has to
    // be in the shared settings by the time close() returns, not just after the destructor.
    window = std::make_unique<EditorWindow>(dialogs, data.dataDir(), *settings);
    window->show();
    EXPECT_FALSE(window->counts()->isVisible());
    EXPECT_TRUE(window->palette()->isVisible());
    EXPECT_TRUE(window->view()->gridShown());
}

TEST_F(EditorWindowTest, AFloatingDockRestoredOutOfReachComesBackDocked) {
    // Two docks that cannot be reached, for different reasons: one lies beyond the screen, the
    // other would be hidden behind the main window. Both have to come back docked and visible.
    window->counts()->setFloating(true);
    window->counts()->setGeometry(5000, 5000, 200, 200); // on a screen that is gone
    window->palette()->setFloating(true);
    window->palette()->setGeometry(40, 60, 200, 200); // under the maximised window
    ASSERT_TRUE(window->close());
    window = std::make_unique<EditorWindow>(dialogs, data.dataDir(), *settings);
    window->show();
    EXPECT_FALSE(window->counts()->isFloating());
    EXPECT_TRUE(window->counts()->isVisible());
    EXPECT_FALSE(window->palette()->isFloating());
    EXPECT_TRUE(window->palette()->isVisible());
}

TEST_F(EditorWindowTest, RecentWorldsKeepTheNewestFirstOnceEach) {
    RecentWorlds recent(*settings);
    // Adds t0 to t9, as Kept is 8, and the two oldest, t0 and t1, fall out. The names expected
    // below depend on that number and have to change with it.
    for (int i = 0; i < RecentWorlds::Kept + 2; ++i)
        recent.add({QStringLiteral("t%1").arg(i), QStringLiteral("h%1").arg(i)});
    // t3 is already in the list, so it moves to the front and the list does not grow: t3, t9, t8
    // and so on.
    recent.add({QStringLiteral("t3"), QStringLiteral("h3")});
    const QList<WorldFiles> list = recent.list();
    ASSERT_EQ(list.size(), RecentWorlds::Kept);
    EXPECT_EQ(list[0].territory, QStringLiteral("t3"));
    EXPECT_EQ(list[1].territory, QStringLiteral("t9"));
    // Found once, so the older entry was taken out when the pair was added again.
    EXPECT_EQ(list.count({QStringLiteral("t3"), QStringLiteral("h3")}), 1);
    recent.remove({QStringLiteral("t9"), QStringLiteral("h9")});
    EXPECT_EQ(recent.list().size(), RecentWorlds::Kept - 1);
}

TEST_F(EditorWindowTest, RecentWorldsShowTheirFolder) {
    const QString territory = scratch.filePath(QStringLiteral("t.txt"));
    const QString heroes = scratch.filePath(QStringLiteral("h.txt"));
    dialogs.fileAnswers = {territory, heroes};
    ASSERT_TRUE(window->files().saveAs());
    QMenu* recent = nullptr;
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->title() == QStringLiteral("Недавние миры"))
            recent = menu;
    ASSERT_TRUE(recent);
    ASSERT_FALSE(recent->actions().isEmpty());
    const QString line = recent->actions().first()->text();
    EXPECT_TRUE(line.startsWith(QStringLiteral("t.txt, h.txt — "))) << line.toStdString();
    // Only the folder's own name is compared, because the front of the path may be shown as ~ and
    // a long path is cut in the middle.
    EXPECT_TRUE(line.endsWith(QFileInfo(scratch.path()).fileName())) << line.toStdString();
}

TEST(RecentWorldText, NamesBothFilesAndTheirFolder) {
    const QString home = QDir::homePath();
    // A shared folder is named once and different ones each after their file, with the home folder
    // written as ~. In the last row the folder has 71 characters and is shown with 59: the slash,
    // 28 letters, the ellipsis and the last 29 letters.
    const struct {
        QString territory, heroes;
        QString line;
    } cases[] = {
        {"/srv/worlds/t.txt", "/srv/worlds/h.txt", "t.txt, h.txt — /srv/worlds"},
        {"/srv/a/t.txt", "/srv/b/h.txt", "t.txt — /srv/a, h.txt — /srv/b"},
        {home + "/maps/t.txt", home + "/maps/h.txt", "t.txt, h.txt — ~/maps"},
        {"/" + QString(70, 'd') + "/t.txt", "/" + QString(70, 'd') + "/h.txt",
         "t.txt, h.txt — /" + QString(28, 'd') + QChar(0x2026) + QString(29, 'd')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recentWorldText({c.territory, c.heroes}), c.line) << c.line.toStdString();
}

TEST(EditorNames, BoxesAreTitledWithTheEditorsName) {
    // The names belong to the whole process, so they are put back at the end for the tests that
    // run after this one. The checks between are EXPECTs, which do not return early and skip that.
    const QString name = QApplication::applicationName();
    const QString shown = QApplication::applicationDisplayName();
    nameTheEditor();
    EXPECT_EQ(makeMessageBox(nullptr, QMessageBox::NoIcon, QStringLiteral("текст"))->windowTitle(),
              QStringLiteral("Редактор карт"));
    EXPECT_EQ(makeSaveChangesBox(nullptr, QStringLiteral("Сохранить изменения?"))->windowTitle(),
              QStringLiteral("Редактор карт"));
    QApplication::setApplicationName(name);
    QApplication::setApplicationDisplayName(shown);
}

TEST(SaveChangesBox, EscapeCancelsAndReturnSaves) {
    // Each key gets a box of its own, because the first one closes it. The box is shown and not
    // executed, so the test is not held up in a dialog's event loop.
    for (const auto& [key, expected] : {std::pair{Qt::Key_Escape, QMessageBox::Cancel},
                                        std::pair{Qt::Key_Return, QMessageBox::Save}}) {
        auto box = makeSaveChangesBox(nullptr, QStringLiteral("Сохранить изменения?"));
        box->show();
        QTest::keyClick(box.get(), key);
        // Escape has to count as a click on Cancel, not just close the box with no button chosen.
        EXPECT_EQ(box->clickedButton(), box->button(expected)) << key;
    }
}

TEST_F(EditorWindowTest, TheCountsFollowEveryEdit) {
    // Whole lines are compared, including the two leading spaces of the lines for a single kind;
    // the total of the characters has none.
    auto has = [&](const char* line) {
        return window->counts()->lines().contains(QString::fromUtf8(line));
    };
    // A new world is all ground, 100 by 100 cells.
    EXPECT_TRUE(has("  Земля: 10000"));
    EXPECT_TRUE(has("Персонажи: 0"));
    // Three walls, at x 1 to 3, so the ground goes down to 9997. The character placed next stands
    // on ground and does not change that number.
    drag({{1, 1}, {3, 1}});
    key(Qt::Key_PageUp, Qt::ControlModifier);
    drag({{1, 2}});
    EXPECT_TRUE(has("  Земля: 9997"));
    EXPECT_TRUE(has("  Стена: 3"));
    EXPECT_TRUE(has("  Гоп: 1"));
    // Undoes the character alone, which is the latest step.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(has("Персонажи: 0"));
}

TEST_F(EditorWindowTest, ZoomKeysStepThroughTheZoomsAndCtrlZeroGoesBack) {
    // The steps build on each other: 1.5 and 2.0 going up from 100 %, back to 1.0, then down. Ctrl
    // with the equals key enlarges too, as plus often needs Shift on that key, and Ctrl+0 resets
    // the zoom where a plain 0 would choose a brush.
    const struct {
        int key;
        double zoom;
    } steps[] = {{Qt::Key_Plus, 1.5},
                 {Qt::Key_Equal, 2.0},
                 {Qt::Key_0, 1.0},
                 {Qt::Key_Minus, 0.75},
                 {Qt::Key_Minus, 0.67}};
    for (const auto& step : steps) {
        key(step.key, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(window->view()->zoom(), step.zoom) << step.key;
    }
}

TEST_F(EditorWindowTest, AClickOrDragOnTheMinimapBringsThatPartIntoView) {
    QWidget* mini = window->miniMap();
    // The map is square, so it fills the largest square in the middle of the widget. In a widget
    // of 200 by 160 the side is 160 and the square starts at (20, 0); points have to be reckoned
    // from there, not from the widget's corner.
    const QRect square =
        QRect(QPoint(0, 0), QSize(1, 1) * std::min(mini->width(), mini->height()))
            .translated((mini->width() - std::min(mini->width(), mini->height())) / 2,
                        (mini->height() - std::min(mini->width(), mini->height())) / 2);
    // Three quarters of the way across and down: cell (75, 75).
    const QPoint at = square.topLeft() + QPoint(square.width() * 3 / 4, square.height() * 3 / 4);
    sendMouse(mini, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(mini, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    const QRectF seen = window->view()->visibleArea();
    // The visible area is measured in cells. A margin of 1.5 allows for the rounding between the
    // minimap's pixels and the cells.
    EXPECT_NEAR(seen.center().x(), 75, 1.5);
    EXPECT_NEAR(seen.center().y(), 75, 1.5);

    // A drag carries the view along; a move with no button held does not.
    const QPoint quarter = square.topLeft() + QPoint(square.width() / 4, square.height() * 3 / 4);
    // Starts at the same place as the click, so the view's move to x = 25 can come only from the
    // drag.
    sendMouse(mini, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(mini, QEvent::MouseMove, quarter, Qt::NoButton, Qt::LeftButton);
    sendMouse(mini, QEvent::MouseButtonRelease, quarter, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(window->view()->visibleArea().center().x(), 25, 1.5);
    // Back over the first point with no button held: if hovering scrolled the view, its centre
    // would return to 75.
    sendMouse(mini, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    EXPECT_NEAR(window->view()->visibleArea().center().x(), 25, 1.5);
}

TEST_F(EditorWindowTest, TheInspectorAndStatusBarGiveTheCodesAsTheFilesHoldThem) {
    // Line 1 of the territory holds x = 0: Ground, a '7', an 'x' and a tab, codes the game
    // does not know; the heroes file puts an informal (51) at (0, 0) and a kind 60 at (0, 4).
    QByteArray territory;
    // Four special codes and 96 zeros keep the line of x = 0 at 100 cells.
    for (int x = 0; x < 100; ++x)
        territory +=
            (x == 0 ? QByteArray("07x\t") + QByteArray(96, '0') : QByteArray(100, '0')) + "\r\n";
    const QByteArray empty = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    // The heroes file goes down the column first, so its fifth line is the cell (0, 4).
    const QByteArray heroes = "51,10,10,0,0,0,0,0,0,0,0,0,0,0,0\r\n" + empty + empty + empty +
                              "60,10,10,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    data.writeFile(QStringLiteral("codes-t.txt"), territory);
    data.writeFile(QStringLiteral("codes-h.txt"), heroes);
    ASSERT_TRUE(window->files().openWorld(data.path(QStringLiteral("codes-t.txt")),
                                          data.path(QStringLiteral("codes-h.txt"))));
    struct Case {
        QPoint cell;
        const char* terrain;
        const char* character;
    };
    // An unknown digit is shown as it stands in the file, other characters by their number: x is
    // 120 and a tab is 9, which could not be seen if it were printed.
    const Case cases[] = {
        {{0, 0}, "Земля (код 0)", "Неформал (код 51)"},
        {{0, 1}, "Неизвестный код: 7", "Нет персонажа"},
        {{0, 2}, "Неизвестный код: число 120", "Нет персонажа"},
        {{0, 3}, "Неизвестный код: число 9", "Нет персонажа"},
        {{0, 4}, "Земля (код 0)", "Неизвестный код: 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terrain);
        // The right click selects the cell for the inspector without painting over the code under
        // test; the move after it is for the status bar, which follows the pointer.
        drag({c.cell}, Qt::RightButton);
        sendMouse(window->view()->viewport(), QEvent::MouseMove, centreOf(c.cell), Qt::NoButton,
                  Qt::NoButton);
        EXPECT_EQ(window->inspector()->terrainText(), QString::fromUtf8(c.terrain));
        EXPECT_EQ(window->inspector()->characterText(), QString::fromUtf8(c.character));
        const QString status = window->cellLabel()->text();
        for (const char* shown : {c.terrain, c.character}) {
            // The status bar is checked for the name without the code, so "Земля (код 0)" is cut
            // to "Земля". The texts for unknown codes have no bracket and are compared whole.
            const QString name = QString::fromUtf8(shown).section(QStringLiteral(" (код"), 0, 0);
            EXPECT_TRUE(status.contains(name)) << status.toStdString();
        }
    }
}

TEST_F(EditorWindowTest, GoToCellShowsTheAnsweredCellAndCancelLeavesTheView) {
    QList<QPoint> asked;
    std::optional<QPoint> answer = QPoint(80, 90);
    // Takes the place of the dialog. The answer is captured by reference, so changing the variable
    // later changes what the next question returns. The list here hides the fixture's member of
    // the same name.
    window->setCellQuestion([&](QPoint start) {
        asked << start;
        return answer;
    });
    const QPoint picked(4, 5);
    // Selects the cell without painting it; the question has to start from there.
    drag({picked}, Qt::RightButton);
    key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(asked, QList<QPoint>{picked}) << "asked once, from the selected cell";
    EXPECT_EQ(window->inspector()->cell(), QPoint(80, 90));
    EXPECT_EQ(window->view()->markedCell(), QPoint(80, 90));
    const CellRect seen = window->view()->visibleCells();
    EXPECT_TRUE(80 >= seen.left && 80 < seen.left + seen.width && 90 >= seen.top &&
                90 < seen.top + seen.height);

    answer = std::nullopt; // cancelled
    key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(asked.size(), 2);
    // The second question starts from the cell last gone to, not from the one first picked.
    EXPECT_EQ(asked[1], QPoint(80, 90));
    EXPECT_EQ(window->inspector()->cell(), QPoint(80, 90));
    const CellRect still = window->view()->visibleCells();
    // Comparing the corner shows that a cancelled question does not scroll the map.
    EXPECT_EQ(std::tie(still.left, still.top), std::tie(seen.left, seen.top));
}

TEST(GoToCellDialogTest, StartsAtTheGivenCellWithinTheMap) {
    struct Case {
        QPoint start;
        QPoint shown;
    };
    // Each coordinate is brought into 0 to 99 by itself: (500, -1) becomes (99, 0), and (-8, 100)
    // becomes (0, 99).
    for (const Case& c : {Case{{42, 7}, {42, 7}}, Case{{0, 99}, {0, 99}}, Case{{500, -1}, {99, 0}},
                          Case{{-8, 100}, {0, 99}}}) {
        GoToCellDialog dialog(c.start);
        EXPECT_EQ(dialog.cell(), c.shown) << c.start.x() << ", " << c.start.y();
    }
}

TEST_F(EditorWindowTest, FileKeysSaveWhereTheWorldCameFromOrAskAndStartANewWorld) {
    const QString territory = scratch.filePath(QStringLiteral("t.txt"));
    const QString heroes = scratch.filePath(QStringLiteral("h.txt"));
    dialogs.fileAnswers = {territory, heroes};
    key(Qt::Key_S, Qt::ControlModifier); // a new world: asks for both names
    ASSERT_EQ(dialogs.dialogTitles, QStringList({QStringLiteral("save:Сохранить карту территории"),
                                                 QStringLiteral("save:Сохранить карту героев")}));

    edit();
    key(Qt::Key_S, Qt::ControlModifier); // now back where it came from, without a question
    // Still the two titles of the first save, so this one opened no dialog.
    EXPECT_EQ(dialogs.dialogTitles.size(), 2);
    EXPECT_EQ(readFixtureFile(territory).at(3 * 102 + 3), '1');
    EXPECT_FALSE(window->isWindowModified());

    const QString otherTerritory = scratch.filePath(QStringLiteral("t2.txt"));
    const QString otherHeroes = scratch.filePath(QStringLiteral("h2.txt"));
    dialogs.fileAnswers = {otherTerritory, otherHeroes};
    // Saving under other names asks for both again, which makes four titles, and the window then
    // belongs to the new pair.
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.dialogTitles.size(), 4);
    EXPECT_EQ(readFixtureFile(otherTerritory), readFixtureFile(territory));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("t2.txt, h2.txt")));

    // An unsaved change, so that Ctrl+N has something to ask about.
    drag({{5, 5}});
    dialogs.saveAnswers = {SaveChoice::Discard};
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.size(), 1);
    // This wall was saved, but a new world starts empty and not from the last file.
    EXPECT_EQ(world().Territory[3][3].Kind, Ground);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Новая карта")));

    // The new world has no changes, so the number of questions stays at one.
    key(Qt::Key_Q, Qt::ControlModifier); // nothing to lose: closes without a question
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(EditorWindowTest, EscapeDropsARectangleUnderWay) {
    key(Qt::Key_P);
    // The events are sent one by one because Escape has to come between the move and the release,
    // which drag() cannot do.
    QWidget* port = window->view()->viewport();
    sendMouse(port, QEvent::MouseButtonPress, centreOf({2, 2}), Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseMove, centreOf({6, 6}), Qt::NoButton, Qt::LeftButton);
    key(Qt::Key_Escape);
    // The button is still released later, as it would be in use; that release must not finish the
    // dropped rectangle.
    sendMouse(port, QEvent::MouseButtonRelease, centreOf({6, 6}), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(world().Territory[4][4].Kind, Ground);
    // A dropped rectangle must not leave an empty step to undo either.
    EXPECT_EQ(window->document().undoStack().count(), 0);
}
