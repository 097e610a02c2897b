// The selection, clipboard, stamp, shape and export tools in the real window, offscreen, by
// their keys and the mouse: a stamp copied through the system clipboard and put down twice,
// text that is no stamp refused in a box, the preview drawn translucent with its count in the
// status bar, and the picture written where the save dialog says.
#include "editor_core/LineTool.h"
#include "editor_core/SelectTool.h"
#include "editor_window/EditorWindow.h"
#include "editor_window/MapView.h"
#include "editor_window/PropertiesDock.h"
#include "support/FixtureData.h"
#include "support/Seams.h"

#include "EditorWindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace bf;
using namespace bf::editor;
using namespace bf::editor_window;
using namespace bf::test;

namespace {

class EditorToolsWindow : public EditorWindowFixture {
protected:
    std::int32_t terrain(int x, int y) { return world().Territory[x][y].Kind; }
    QWidget* port() { return window->view()->viewport(); }
    void hover(QPoint cell) {
        sendMouse(port(), QEvent::MouseMove, centreOf(cell), Qt::NoButton, Qt::NoButton);
    }
    // A whole stroke: press, one move with the button held, release. The move jumps straight to
    // the end cell, so a tool sees no positions in between.
    void drag(QPoint from, QPoint to) {
        sendMouse(port(), QEvent::MouseButtonPress, centreOf(from), Qt::LeftButton, Qt::LeftButton);
        sendMouse(port(), QEvent::MouseMove, centreOf(to), Qt::NoButton, Qt::LeftButton);
        sendMouse(port(), QEvent::MouseButtonRelease, centreOf(to), Qt::LeftButton, Qt::NoButton);
    }
    // A drag that stays in one cell, so a click also sends a move there.
    void click(QPoint cell) { drag(cell, cell); }
    // Renders the viewport anew for the picture, so the test need not wait for a paint on the
    // screen.
    QImage shot() { return port()->grab().toImage(); }
};

TEST_F(EditorToolsWindow, ASelectionCopiedThroughTheClipboardIsStampedTwice) {
    // Walls along (2..4, 2), selected with R and copied with Ctrl+C.
    key(Qt::Key_B);
    drag({2, 2}, {4, 2});
    key(Qt::Key_R);
    // Takes in the empty row under the walls on purpose, which makes a 3 × 2 stamp with ground in
    // it.
    drag({2, 2}, {4, 3});
    EXPECT_EQ(window->view()->selection(), QRegion(2, 2, 3, 2));
    key(Qt::Key_C, Qt::ControlModifier);
    // The codes are written row by row: the first three are equal because they are the three walls
    // of the top row. Column by column, a ground code would come second.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("brakkenfold-stamp\n3 2\nterritory\n10\n10\n10\n")));

    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(window->toolBox().stamp());
    hover({11, 11});
    // The stamp covers six cells, but its lower row would put ground on ground, so three of them
    // change.
    EXPECT_EQ(window->changesLabel()->text(), QStringLiteral("Изменится клеток: 3"));
    click({11, 11});
    // The stamp stays held after it is put down, so a second click repeats it without another
    // paste. Its left column is 11 - 3 / 2 = 10 and its top row 21 - 2 / 2 = 20.
    click({11, 21});
    for (const int y : {10, 20})
        for (int x = 10; x <= 12; ++x) {
            EXPECT_EQ(terrain(x, y), Wall) << x << ", " << y;
            EXPECT_EQ(terrain(x, y + 1), Ground) << x << ", " << y;
        }
    // One step for the wall stroke and one for each stamp; selecting and copying leave nothing to
    // undo.
    EXPECT_EQ(window->document().undoStack().count(), 1 + 2);
    // The first Escape drops the stamp and gives back the selection tool that was in use before
    // the paste.
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->toolBox().stamp());
    EXPECT_TRUE(window->toolBox().uses<SelectTool>());
}

TEST_F(EditorToolsWindow, ClipboardTextThatIsNoStampIsRefusedInABox) {
    // The heading, the size and the layer's name are well formed, so the refusal comes from the
    // code on the fourth line, and the message has to name that line.
    QGuiApplication::clipboard()->setText(QStringLiteral("brakkenfold-stamp\n1 1\nterritory\n9\n"));
    key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("В буфере обмена нет штампа карты: строка 4: «9» не код местности."));
    EXPECT_FALSE(window->toolBox().stamp());
}

TEST_F(EditorToolsWindow, SelectAllDeleteAndFlipKeys) {
    key(Qt::Key_B);
    click({0, 0});
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->toolBox().selection().count(), MapWidth * MapHeight);
    key(Qt::Key_Delete);
    EXPECT_EQ(terrain(0, 0), Ground);
    key(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window->toolBox().selection().isEmpty());
    // The view keeps its own region for drawing, so it is checked beside the tool box's: the two
    // must change together.
    EXPECT_TRUE(window->view()->selection().isEmpty());

    // A wall and its ground neighbour, flipped left to right before it is put down.
    click({0, 0});
    key(Qt::Key_R);
    drag({0, 0}, {1, 0});
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    // Flips the held stamp, not the map: wall and ground become ground and wall.
    key(Qt::Key_X);
    // Two cells wide, the stamp starts at 31 - 2 / 2 = 30, so it covers columns 30 and 31 and the
    // wall lands on the right one.
    click({31, 30});
    EXPECT_EQ(terrain(30, 30), Ground);
    EXPECT_EQ(terrain(31, 30), Wall);
    key(Qt::Key_Y); // one row: top to bottom changes nothing
    click({41, 30});
    EXPECT_EQ(terrain(41, 30), Wall);
}

TEST_F(EditorToolsWindow, OAndTheToolbarButtonToggleTheOutlineAndLDrawsLines) {
    key(Qt::Key_P);
    key(Qt::Key_O);
    EXPECT_TRUE(window->toolBox().outline());
    EXPECT_TRUE(window->toolActions().outline()->isChecked());
    drag({5, 5}, {8, 8});
    // A corner of the square is painted while (6, 6) inside it stays ground, which a filled
    // rectangle would have covered.
    EXPECT_EQ(terrain(5, 8), Wall);
    EXPECT_EQ(terrain(6, 6), Ground);
    // Goes through the toolbar's action, so the key and the button are both shown to change the
    // same setting.
    window->toolActions().outline()->trigger();
    EXPECT_FALSE(window->toolBox().outline());
    key(Qt::Key_L);
    EXPECT_TRUE(window->toolBox().uses<LineTool>());
    drag({10, 3}, {14, 3});
    for (int x = 10; x <= 14; ++x)
        EXPECT_EQ(terrain(x, 3), Wall) << x;
    // The outline and the line are one step each; switching the outline on and off adds none.
    EXPECT_EQ(window->document().undoStack().count(), 2);
}

TEST_F(EditorToolsWindow, ThePreviewIsDrawnTranslucentUnderThePointerAndCounted) {
    key(Qt::Key_B);
    hover({3, 3});
    const QColor seen = shot().pixelColor(centreOf({3, 3}));
    const QColor ground = textureColour(0), wall = textureColour(1);
    // Wall over ground at the preview's opacity.
    const auto blend = [](int over, int under) {
        // The brush's colour weighs 0.55 and the ground's 0.45: a channel of 200 over 100 gives
        // 110 + 45 = 155. The checks allow 2 either way for rounding in the painting.
        return int(std::lround(0.55 * over + 0.45 * under));
    };
    EXPECT_NEAR(seen.red(), blend(wall.red(), ground.red()), 2);
    EXPECT_NEAR(seen.green(), blend(wall.green(), ground.green()), 2);
    EXPECT_NEAR(seen.blue(), blend(wall.blue(), ground.blue()), 2);
    // The next cell keeps the pure ground colour, so the tint does not spill past the cell under
    // the pointer.
    EXPECT_EQ(shot().pixelColor(centreOf({4, 3})), ground);
    EXPECT_EQ(window->changesLabel()->text(), QStringLiteral("Изменится клеток: 1"));
    EXPECT_EQ(terrain(3, 3), Ground) << "nothing painted before the click";

    key(Qt::Key_F);
    // No move was sent after the key: changing the tool alone must renew the preview. On a map of
    // nothing but ground the fill reaches all 100 × 100 cells.
    EXPECT_EQ(window->changesLabel()->text(), QStringLiteral("Изменится клеток: 10000"));
    QEvent leave(QEvent::Leave);
    // Sent to the view and not to its viewport. When the pointer is gone, both the preview and the
    // promised count have to go.
    QApplication::sendEvent(window->view(), &leave);
    EXPECT_TRUE(window->view()->preview().isEmpty());
    EXPECT_EQ(window->changesLabel()->text(), QString());
}

TEST_F(EditorToolsWindow, TheMapOrTheSelectionIsExportedAtTheChosenZoom) {
    std::optional<int> answer = 50;
    QList<std::pair<int, QRect>> asked;
    // Stands in for the zoom dialog, which would block the test. It notes what was proposed and
    // returns the answer variable by its current value, so later steps change the reply by
    // assigning to it.
    window->exporter().setZoomQuestion([&](int zoom, const QRect& cells) {
        asked.append({zoom, cells});
        return answer;
    });
    const QString whole = scratch.filePath(QStringLiteral("whole"));
    dialogs.fileAnswers = {whole};
    key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(asked.size(), 1);
    // With nothing selected the whole map is offered, at the view's own zoom of 100 %.
    EXPECT_EQ(asked[0], (std::pair<int, QRect>{100, QRect(0, 0, 100, 100)}));
    EXPECT_EQ(dialogs.dialogTitles, QStringList{QStringLiteral("save:Экспорт изображения")});
    ASSERT_EQ(dialogs.requests.size(), 1);
    EXPECT_EQ(dialogs.requests[0].filters, (QStringList{QStringLiteral("Изображения PNG (*.png)"),
                                                        QStringLiteral("Все файлы (*)")}));
    EXPECT_TRUE(dialogs.requests[0].name.isEmpty()) << "a new world proposes no name";
    // At 50 % a cell is 15 pixels, so 100 cells make 1500.
    EXPECT_EQ(QImage(whole + QStringLiteral(".png")).size(), QSize(1500, 1500))
        << "named .png when the name has no suffix";

    key(Qt::Key_R);
    drag({2, 3}, {5, 4});
    answer = 200;
    const QString part = scratch.filePath(QStringLiteral("part.png"));
    dialogs.fileAnswers = {part};
    window->exporter().exportAsked();
    EXPECT_EQ(asked.back().second, QRect(2, 3, 4, 2));
    const QImage picture(part);
    // The selection from (2, 3) to (5, 4) is 4 × 2 cells, and at 200 % a cell is 60 pixels.
    ASSERT_EQ(picture.size(), QSize(4 * 60, 2 * 60));
    EXPECT_EQ(picture.pixelColor(10, 10), textureColour(0));

    // An empty answer means the zoom question was cancelled; the file was already chosen, yet
    // nothing may be written.
    answer.reset();
    const QString cancelled = scratch.filePath(QStringLiteral("cancelled.png"));
    dialogs.fileAnswers = {cancelled};
    window->exporter().exportAsked();
    EXPECT_FALSE(QFile::exists(cancelled)) << "no zoom, no picture";
    dialogs.fileAnswers = {};
    const int asks = int(asked.size());
    window->exporter().exportAsked();
    // The file is asked first, so cancelling there ends the export before the zoom question; the
    // number of questions stays the same.
    EXPECT_EQ(asked.size(), asks) << "no file, no zoom asked";

    // A saved world proposes its own name, beside its files.
    dialogs.fileAnswers = {scratch.filePath(QStringLiteral("yard-territory.txt")),
                           scratch.filePath(QStringLiteral("yard-heroes.txt"))};
    ASSERT_TRUE(window->files().saveAs());
    dialogs.fileAnswers = {};
    window->exporter().exportAsked();
    EXPECT_EQ(dialogs.requests.back().folder, scratch.path());
    // The name both files share, "yard", is what remains without their endings.
    EXPECT_EQ(dialogs.requests.back().name, QStringLiteral("yard.png"));

    // The zoom answer was emptied above; without a new one the export would stop before it tried
    // to write into the missing folder.
    answer = 100;
    dialogs.fileAnswers = {scratch.filePath(QStringLiteral("no/such/folder/x.png"))};
    window->exporter().exportAsked();
    // One message in all, so the cancelled exports before this one stayed silent.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Не удалось сохранить файл ")));
}

} // namespace

TEST(ExportDialogTest, ShowsThePicturesSizeAndRefusesOnePastTheLimit) {
    ExportDialog dialog(100, QRect(0, 0, 100, 100));
    EXPECT_EQ(dialog.zoom(), 100);
    auto* zoom = dialog.findChild<QSpinBox*>();
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(zoom && ok);
    // Searches the labels by their whole text, so the test does not depend on which label shows
    // the size.
    const auto sizeShown = [&](const char* text) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(text))
                return true;
        return false;
    };
    EXPECT_TRUE(sizeShown("3000 × 3000 точек"));
    zoom->setValue(250);
    // 100 cells of 75 pixels make 7500, past the limit: the label says so and OK is switched off.
    EXPECT_TRUE(sizeShown("7500 × 7500 точек — слишком много"));
    EXPECT_FALSE(ok->isEnabled());
    zoom->setValue(1000);
    EXPECT_EQ(dialog.zoom(), 400) << "within the view's zooms";
    // The limit is on the picture and not on the zoom: ten cells at 400 % are 10 × 120 = 1200
    // pixels, which is allowed.
    ExportDialog part(400, QRect(0, 0, 10, 10));
    EXPECT_TRUE(part.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST_F(EditorToolsWindow, KeysTypedIntoAValueBoxNeverEditTheMap) {
    window->toolBox().setLayer(Layer::Characters);
    click({5, 5}); // a gopnik, whose values Свойства shows
    key(Qt::Key_R);
    drag({4, 4}, {6, 6});
    key(Qt::Key_C, Qt::ControlModifier);
    // The paste and Escape leave a stamp on the clipboard and none in hand, so a Ctrl+V that
    // reached the map would be noticed by the checks below.
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Escape);
    QLineEdit* money = window->inspector()->box(0);
    money->setFocus();
    const int steps = window->document().undoStack().count();
    // Each of these has a meaning for the map: delete, select all, cut, paste, flip, outline,
    // line. With the focus in the box they must work on its text or do nothing.
    for (const auto& [k, mods] : std::initializer_list<std::pair<int, Qt::KeyboardModifiers>>{
             {Qt::Key_Delete, Qt::NoModifier},
             {Qt::Key_A, Qt::ControlModifier},
             {Qt::Key_X, Qt::ControlModifier},
             {Qt::Key_V, Qt::ControlModifier},
             {Qt::Key_X, Qt::NoModifier},
             {Qt::Key_O, Qt::NoModifier},
             {Qt::Key_L, Qt::NoModifier}})
        QTest::keyClick(money, Qt::Key(k), mods);
    EXPECT_EQ(world().Heroes[5][5].Kind, Gopnik);
    EXPECT_EQ(window->document().undoStack().count(), steps);
    // Still the 3 × 3 cells dragged above; a Ctrl+A that reached the map would have made it 10000.
    EXPECT_EQ(window->toolBox().selection().count(), 9) << "Ctrl+A selected the box's text";
    EXPECT_FALSE(window->toolBox().stamp());
    EXPECT_FALSE(window->toolBox().outline());
    EXPECT_TRUE(window->toolBox().uses<SelectTool>());
}
