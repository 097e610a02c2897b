// The editor's window offscreen, driven by keys and mouse as a user drives it: a drag paints
// the cells under it, tool and digit keys choose what they say, Ctrl+PgUp/PgDown switch layers,
// the inspector's edits are undoable, and unsaved changes are never lost without a question.
#include "editor/EditorWindow.h"
#include "editor/CountsDock.h"
#include "editor/FindingsDock.h"
#include "editor/FindingsModel.h"
#include "editor/LayerDock.h"
#include "editor/MapView.h"
#include "editor/MiniMap.h"
#include "editor/PaletteDock.h"
#include "editor/PropertiesDock.h"
#include "support/FixtureData.h"
#include "support/Seams.h"

#include "MouseEvents.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

using namespace bf;
using namespace bf::editor;
using namespace bf::test;

namespace {

QPoint centreOf(QPoint cell) {
    return {cell.x() * 30 + 15, cell.y() * 30 + 15};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_unique<QSettings>(scratch.filePath(QStringLiteral("editor.ini")),
                                               QSettings::IniFormat);
        window = std::make_unique<EditorWindow>(dialogs, data.dataDir(), *settings);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->view()->setFocus();
    }
    void TearDown() override {
        dialogs.saveAnswers = {SaveChoice::Discard};
        window.reset();
    }

    const World& world() { return window->document().world(); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->view(), Qt::Key(key), modifiers);
    }
    void drag(const std::vector<QPoint>& cells, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* port = window->view()->viewport();
        sendMouse(port, QEvent::MouseButtonPress, centreOf(cells.front()), button, button);
        for (std::size_t i = 1; i < cells.size(); ++i)
            sendMouse(port, QEvent::MouseMove, centreOf(cells[i]), Qt::NoButton, button);
        sendMouse(port, QEvent::MouseButtonRelease, centreOf(cells.back()), button, Qt::NoButton);
    }
    void edit() { drag({{3, 3}}); } // a wall at (3, 3): an unsaved change

    FixtureDataDir data;
    QTemporaryDir scratch;
    ScriptedDialogs dialogs;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<EditorWindow> window;
};

TEST_F(EditorWindowTest, ADragPaintsEveryCellUnderItAsOneStep) {
    // A fast drag: the pointer jumps from (2, 2) to (8, 2), then to (8, 5).
    drag({{2, 2}, {8, 2}, {8, 5}});
    for (int x = 2; x <= 8; ++x)
        EXPECT_EQ(world().Territory[x][2].Kind, Wall) << x;
    for (int y = 2; y <= 5; ++y)
        EXPECT_EQ(world().Territory[8][y].Kind, Wall) << y;
    EXPECT_EQ(world().Territory[5][3].Kind, Ground);
    EXPECT_EQ(window->document().undoStack().count(), 1);
    EXPECT_TRUE(window->isWindowModified());

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(world().Territory[5][2].Kind, Ground);
    EXPECT_FALSE(window->isWindowModified());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(world().Territory[5][2].Kind, Wall);
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(world().Territory[5][2].Kind, Wall);
}

TEST_F(EditorWindowTest, ToolKeysChooseTheirToolsAndSayTheirKeys) {
    const struct {
        int key;
        ToolKind tool;
        const char* tip;
    } cases[] = {{Qt::Key_P, ToolKind::Rectangle, "(P)"},
                 {Qt::Key_F, ToolKind::Fill, "(F)"},
                 {Qt::Key_E, ToolKind::Eraser, "(E)"},
                 {Qt::Key_B, ToolKind::Brush, "(B)"}};
    for (const auto& c : cases) {
        key(c.key);
        EXPECT_EQ(window->toolBox().tool(), c.tool) << c.tip;
        EXPECT_TRUE(window->toolAction(c.tool)->isChecked()) << c.tip;
        EXPECT_TRUE(window->toolAction(c.tool)->toolTip().endsWith(QString::fromLatin1(c.tip)));
    }
}

TEST_F(EditorWindowTest, DigitKeysChooseTheActiveLayersBrush) {
    const struct {
        bool characters;
        int digit;
        std::int32_t code; // the brush after the key; the one before when the layer has none
    } cases[] = {{false, 0, Ground},      {false, 5, ShopTile}, {false, 3, BloodPuddle},
                 {false, 7, BloodPuddle}, {true, 8, Wanderer},  {true, 1, Gopnik},
                 {true, 0, Gopnik},       {true, 6, Junkie}};
    for (const auto& c : cases) {
        window->toolBox().setLayer(c.characters ? Layer::Characters : Layer::Terrain);
        key(Qt::Key_0 + c.digit);
        EXPECT_EQ(window->toolBox().brush().code, c.code) << c.digit;
        EXPECT_EQ(window->palette()->currentCode(), c.code) << "the palette shows it";
    }
}

TEST_F(EditorWindowTest, CtrlPageKeysSwitchLayersAndTheDocksFollow) {
    EXPECT_EQ(window->toolBox().layer(), Layer::Terrain);
    EXPECT_EQ(window->layers()->active(), Layer::Terrain);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(window->toolBox().layer(), Layer::Characters);
    EXPECT_EQ(window->layers()->active(), Layer::Characters);
    EXPECT_EQ(window->palette()->currentCode(), Gopnik);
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

TEST_F(EditorWindowTest, TheInspectorEditsTheClickedCharacterAsAnUndoableStep) {
    window->toolBox().setLayer(Layer::Characters);
    key(Qt::Key_6); // a junkie: its standings are the file's, all editable
    drag({{5, 5}});
    ASSERT_EQ(window->inspector()->cell(), QPoint(5, 5));
    const std::int32_t before = world().Heroes[5][5].Money;
    window->inspector()->box(0)->setValue(before + 77);
    EXPECT_EQ(world().Heroes[5][5].Money, before + 77);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(world().Heroes[5][5].Money, before);
    EXPECT_EQ(window->inspector()->box(0)->value(), before) << "the inspector follows undo";

    key(Qt::Key_1); // a gopnik: the game sets his standings at load
    drag({{6, 5}});
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(window->inspector()->box(6 + i)->isEnabled()) << i;
    EXPECT_EQ(window->inspector()->box(6 + 1)->value(), 100) << "a gopnik's own group";
    EXPECT_TRUE(window->inspector()->box(11)->isEnabled());
}

TEST_F(EditorWindowTest, UnsavedChangesAreAskedAboutBeforeClosing) {
    window->close();
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "nothing to lose, nothing asked";

    window->show();
    edit();
    dialogs.saveAnswers = {}; // Escape: cancel
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(window->isVisible());

    dialogs.saveAnswers = {SaveChoice::Save}; // a new world: save asks for both names
    dialogs.fileAnswers = {};
    EXPECT_FALSE(window->close()) << "the names' dialog was cancelled, so nothing was saved";
    EXPECT_EQ(dialogs.dialogTitles.size(), 1);

    const QString territory = scratch.filePath(QStringLiteral("t.txt"));
    const QString heroes = scratch.filePath(QStringLiteral("h.txt"));
    dialogs.saveAnswers = {SaveChoice::Save};
    dialogs.fileAnswers = {territory, heroes};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(fileBytes(territory).at(3 * 102 + 3), '1') << "column 3, cell 3: the wall";
    EXPECT_FALSE(fileBytes(heroes).isEmpty());
}

TEST_F(EditorWindowTest, OpeningAnotherWorldAsksFirstAndDiscardLosesOnlyWhatWasChosen) {
    const QString territory = scratch.filePath(QStringLiteral("t.txt"));
    const QString heroes = scratch.filePath(QStringLiteral("h.txt"));
    edit();
    dialogs.fileAnswers = {territory, heroes};
    ASSERT_TRUE(window->saveAs());
    EXPECT_FALSE(window->isWindowModified());
    const QByteArray saved = fileBytes(territory);

    drag({{4, 4}});
    dialogs.saveAnswers = {SaveChoice::Cancel};
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(world().Territory[4][4].Kind, Wall) << "cancel keeps the edit";

    dialogs.saveAnswers = {SaveChoice::Discard};
    dialogs.fileAnswers = {territory, heroes};
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(world().Territory[4][4].Kind, Ground);
    EXPECT_EQ(world().Territory[3][3].Kind, Wall);
    EXPECT_EQ(fileBytes(territory), saved);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("t.txt, h.txt")));
}

TEST_F(EditorWindowTest, AFailedOpenIsToldWithItsFileAndKeepsTheWorld) {
    edit();
    EXPECT_FALSE(window->openWorld(scratch.filePath(QStringLiteral("missing.txt")),
                                   scratch.filePath(QStringLiteral("h.txt"))));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("missing.txt")));
    EXPECT_EQ(world().Territory[3][3].Kind, Wall);
}

TEST_F(EditorWindowTest, AFindingShowsItsCell) {
    // A territory line cut short: the game reads past its end.
    QByteArray territory;
    for (int x = 0; x < 100; ++x)
        territory += (x == 7 ? QByteArray(40, '0') : QByteArray(100, '0')) + "\r\n";
    const QString t = scratch.filePath(QStringLiteral("short.txt"));
    const QString h = scratch.filePath(QStringLiteral("none.txt"));
    {
        QFile file(t);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(territory);
        QFile empty(h);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(window->openWorld(t, h));
    QListView* list = window->findings()->list();
    const QAbstractItemModel* rows = list->model();
    int withCell = -1;
    for (int row = 0; row < rows->rowCount() && withCell < 0; ++row)
        if (rows->index(row, 0).data(FindingsModel::CellRole).isValid())
            withCell = row;
    ASSERT_GE(withCell, 0) << "a finding about a cell";
    const QPoint cell = rows->index(withCell, 0).data(FindingsModel::CellRole).toPoint();
    Q_EMIT list->activated(rows->index(withCell, 0));
    EXPECT_EQ(window->view()->markedCell(), cell);
    EXPECT_EQ(window->inspector()->cell(), cell);
    const CellRect seen = window->view()->visibleCells();
    EXPECT_TRUE(cell.x() >= seen.left && cell.x() < seen.left + seen.width &&
                cell.y() >= seen.top && cell.y() < seen.top + seen.height);
}

TEST_F(EditorWindowTest, DigitsTypedIntoTheInspectorAreValuesNotBrushes) {
    window->toolBox().setLayer(Layer::Characters);
    drag({{5, 5}});
    QSpinBox* money = window->inspector()->box(0);
    money->setFocus();
    money->selectAll();
    QTest::keyClicks(money, QStringLiteral("42"));
    QTest::keyClick(money, Qt::Key_Return);
    EXPECT_EQ(world().Heroes[5][5].Money, 42);
    EXPECT_EQ(window->toolBox().brush().code, Gopnik) << "the 4 went into the box";
}

TEST_F(EditorWindowTest, AWallOnTheStartCellIsWarnedAboutUntilItGoes) {
    auto warned = [&] {
        const FindingsModel* rows = window->findings()->model();
        return rows->rowCount() > 0 &&
               rows->index(0).data(FindingsModel::CellRole).toPoint() == QPoint(0, 0);
    };
    EXPECT_FALSE(warned());
    drag({{0, 0}});
    EXPECT_TRUE(warned());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(warned());
}

TEST_F(EditorWindowTest, TheStatusBarNamesTheCellAndItsLineInEachFile) {
    window->toolBox().setLayer(Layer::Characters);
    drag({{7, 4}});
    sendMouse(window->view()->viewport(), QEvent::MouseMove, centreOf({7, 4}), Qt::NoButton,
              Qt::NoButton);
    const QString text = window->cellLabel()->text();
    for (const char* part : {"x: 7, y: 4", "Земля", "Гоп", "строка 8, символ 5", "строка 712"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " in " << text.toStdString();
}

TEST_F(EditorWindowTest, ClosedDocksAndTheGridStayAsTheyWereAtTheNextStart) {
    window->counts()->close();
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(window->view()->gridShown());
    ASSERT_TRUE(window->close());
    window = std::make_unique<EditorWindow>(dialogs, data.dataDir(), *settings);
    window->show();
    EXPECT_FALSE(window->counts()->isVisible());
    EXPECT_TRUE(window->palette()->isVisible());
    EXPECT_TRUE(window->view()->gridShown());
}

TEST_F(EditorWindowTest, RecentWorldsKeepTheNewestFirstOnceEach) {
    RecentWorlds recent(*settings);
    for (int i = 0; i < RecentWorlds::Kept + 2; ++i)
        recent.add({QStringLiteral("t%1").arg(i), QStringLiteral("h%1").arg(i)});
    recent.add({QStringLiteral("t3"), QStringLiteral("h3")});
    const QList<WorldFiles> list = recent.list();
    ASSERT_EQ(list.size(), RecentWorlds::Kept);
    EXPECT_EQ(list[0].territory, QStringLiteral("t3"));
    EXPECT_EQ(list[1].territory, QStringLiteral("t9"));
    EXPECT_EQ(list.count({QStringLiteral("t3"), QStringLiteral("h3")}), 1);
    recent.remove({QStringLiteral("t9"), QStringLiteral("h9")});
    EXPECT_EQ(recent.list().size(), RecentWorlds::Kept - 1);
}

TEST(SaveChangesBox, EscapeCancelsAndReturnSaves) {
    for (const auto& [key, expected] : {std::pair{Qt::Key_Escape, QMessageBox::Cancel},
                                        std::pair{Qt::Key_Return, QMessageBox::Save}}) {
        auto box = makeSaveChangesBox(nullptr, QStringLiteral("Сохранить изменения?"));
        box->show();
        QTest::keyClick(box.get(), key);
        EXPECT_EQ(box->clickedButton(), box->button(expected)) << key;
    }
}

TEST_F(EditorWindowTest, TheCountsFollowEveryEdit) {
    auto has = [&](const char* line) {
        return window->counts()->lines().contains(QString::fromUtf8(line));
    };
    EXPECT_TRUE(has("  Земля: 10000"));
    EXPECT_TRUE(has("Персонажи: 0"));
    drag({{1, 1}, {3, 1}});
    key(Qt::Key_PageUp, Qt::ControlModifier);
    drag({{1, 2}});
    EXPECT_TRUE(has("  Земля: 9997"));
    EXPECT_TRUE(has("  Стена: 3"));
    EXPECT_TRUE(has("  Гоп: 1"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(has("Персонажи: 0"));
}

TEST_F(EditorWindowTest, ZoomKeysStepThroughTheZoomsAndCtrlZeroGoesBack) {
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
    const QRect square =
        QRect(QPoint(0, 0), QSize(1, 1) * std::min(mini->width(), mini->height()))
            .translated((mini->width() - std::min(mini->width(), mini->height())) / 2,
                        (mini->height() - std::min(mini->width(), mini->height())) / 2);
    // Three quarters of the way across and down: cell (75, 75).
    const QPoint at = square.topLeft() + QPoint(square.width() * 3 / 4, square.height() * 3 / 4);
    sendMouse(mini, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(mini, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    const QRectF seen = window->view()->visibleArea();
    EXPECT_NEAR(seen.center().x(), 75, 1.5);
    EXPECT_NEAR(seen.center().y(), 75, 1.5);

    // A drag carries the view along; a move with no button held does not.
    const QPoint quarter = square.topLeft() + QPoint(square.width() / 4, square.height() * 3 / 4);
    sendMouse(mini, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(mini, QEvent::MouseMove, quarter, Qt::NoButton, Qt::LeftButton);
    sendMouse(mini, QEvent::MouseButtonRelease, quarter, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(window->view()->visibleArea().center().x(), 25, 1.5);
    sendMouse(mini, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    EXPECT_NEAR(window->view()->visibleArea().center().x(), 25, 1.5);
}

TEST_F(EditorWindowTest, TheInspectorAndStatusBarGiveTheCodesAsTheFilesHoldThem) {
    // Line 1 of the territory holds x = 0: Ground, a '7', an 'x' and a tab, codes the game
    // does not know; the heroes file puts an informal (51) at (0, 0) and a kind 60 at (0, 4).
    QByteArray territory;
    for (int x = 0; x < 100; ++x)
        territory +=
            (x == 0 ? QByteArray("07x\t") + QByteArray(96, '0') : QByteArray(100, '0')) + "\r\n";
    const QByteArray empty = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    const QByteArray heroes = "51,10,10,0,0,0,0,0,0,0,0,0,0,0,0\r\n" + empty + empty + empty +
                              "60,10,10,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    data.writeFile(QStringLiteral("codes-t.txt"), territory);
    data.writeFile(QStringLiteral("codes-h.txt"), heroes);
    ASSERT_TRUE(window->openWorld(data.path(QStringLiteral("codes-t.txt")),
                                  data.path(QStringLiteral("codes-h.txt"))));
    struct Case {
        QPoint cell;
        const char* terrain;
        const char* character;
    };
    const Case cases[] = {
        {{0, 0}, "Земля (код 0)", "Неформал (код 51)"},
        {{0, 1}, "Неизвестный код: 7", "Нет персонажа"},
        {{0, 2}, "Неизвестный код: число 120", "Нет персонажа"},
        {{0, 3}, "Неизвестный код: число 9", "Нет персонажа"},
        {{0, 4}, "Земля (код 0)", "Неизвестный код: 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terrain);
        sendMouse(window->view()->viewport(), QEvent::MouseButtonPress, centreOf(c.cell),
                  Qt::RightButton, Qt::RightButton);
        sendMouse(window->view()->viewport(), QEvent::MouseButtonRelease, centreOf(c.cell),
                  Qt::RightButton, Qt::NoButton);
        sendMouse(window->view()->viewport(), QEvent::MouseMove, centreOf(c.cell), Qt::NoButton,
                  Qt::NoButton);
        EXPECT_EQ(window->inspector()->terrainText(), QString::fromUtf8(c.terrain));
        EXPECT_EQ(window->inspector()->characterText(), QString::fromUtf8(c.character));
        const QString status = window->cellLabel()->text();
        for (const char* shown : {c.terrain, c.character}) {
            const QString name = QString::fromUtf8(shown).section(QStringLiteral(" (код"), 0, 0);
            EXPECT_TRUE(status.contains(name)) << status.toStdString();
        }
    }
}

TEST_F(EditorWindowTest, GoToCellShowsTheAnsweredCellAndCancelLeavesTheView) {
    QList<QPoint> asked;
    std::optional<QPoint> answer = QPoint(80, 90);
    window->setCellQuestion([&](QPoint start) {
        asked << start;
        return answer;
    });
    const QPoint picked(4, 5);
    sendMouse(window->view()->viewport(), QEvent::MouseButtonPress, centreOf(picked),
              Qt::RightButton, Qt::RightButton);
    sendMouse(window->view()->viewport(), QEvent::MouseButtonRelease, centreOf(picked),
              Qt::RightButton, Qt::NoButton);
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
    EXPECT_EQ(asked[1], QPoint(80, 90));
    EXPECT_EQ(window->inspector()->cell(), QPoint(80, 90));
    const CellRect still = window->view()->visibleCells();
    EXPECT_EQ(std::tie(still.left, still.top), std::tie(seen.left, seen.top));
}

TEST(GoToCellDialogTest, StartsAtTheGivenCellWithinTheMap) {
    struct Case {
        QPoint start;
        QPoint shown;
    };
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
    EXPECT_EQ(dialogs.dialogTitles.size(), 2);
    EXPECT_EQ(fileBytes(territory).at(3 * 102 + 3), '1');
    EXPECT_FALSE(window->isWindowModified());

    const QString otherTerritory = scratch.filePath(QStringLiteral("t2.txt"));
    const QString otherHeroes = scratch.filePath(QStringLiteral("h2.txt"));
    dialogs.fileAnswers = {otherTerritory, otherHeroes};
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.dialogTitles.size(), 4);
    EXPECT_EQ(fileBytes(otherTerritory), fileBytes(territory));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("t2.txt, h2.txt")));

    drag({{5, 5}});
    dialogs.saveAnswers = {SaveChoice::Discard};
    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(world().Territory[3][3].Kind, Ground);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Новая карта")));

    key(Qt::Key_Q, Qt::ControlModifier); // nothing to lose: closes without a question
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(EditorWindowTest, EscapeDropsARectangleUnderWay) {
    key(Qt::Key_P);
    QWidget* port = window->view()->viewport();
    sendMouse(port, QEvent::MouseButtonPress, centreOf({2, 2}), Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseMove, centreOf({6, 6}), Qt::NoButton, Qt::LeftButton);
    key(Qt::Key_Escape);
    sendMouse(port, QEvent::MouseButtonRelease, centreOf({6, 6}), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(world().Territory[4][4].Kind, Ground);
    EXPECT_EQ(window->document().undoStack().count(), 0);
}
