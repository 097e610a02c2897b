// The editor's map view on fixture tiles: where it opens, what each cell shows (also what the
// game never draws), zooming about a point, panning, that an edit repaints only its cells, and
// that every mouse event reaches the tools with its own cell and modifiers.
#include "editor_window/MapView.h"
#include "editor_core/CellCommands.h"
#include "editor_core/FillTool.h"
#include "editor_core/MapDocument.h"
#include "editor_core/RectangleTool.h"
#include "editor_window/MapExport.h"
#include "editor_window/PreviewPainter.h"
#include "editor_window/PreviewShown.h"
#include "editor_window/ZoomedCells.h"
#include "support/FixtureData.h"

#include "MouseEvents.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

using namespace bf;
using namespace bf::editor_window;
using namespace bf::test;

namespace {

// Records the region of every paint the view's viewport receives.
class PaintSpy : public QObject {
public:
    // Grows with every paint and is not reset, so each measurement needs a new spy.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the paint go on to the viewport; the spy only listens.
        return false;
    }
};

} // namespace

class MapViewTest : public ::testing::Test {
protected:
    // The events are processed at the end so that the first paint of the shown view is over before
    // a test starts to measure repaints.
    void SetUp() override {
        for (auto& column : world->Territory)
            for (auto& cell : column)
                cell.Kind = Ground;
        art = loadTileArt(data.dataDir());
        view = std::make_unique<MapView>(*world, art);
        view->resize(640, 480);
        view->show();
        QApplication::processEvents();
    }
    QColor pixelAt(QPoint p) { return view->viewport()->grab().toImage().pixelColor(p); }
    // Holds only at full zoom with the view unscrolled, where a cell is 30 pixels and the map
    // starts at the viewport's corner.
    QPoint centreOf(int x, int y) const { return {x * 30 + 15, y * 30 + 15}; }

    FixtureDataDir data;
    std::unique_ptr<World> world = std::make_unique<World>();
    TileArt art;
    // Declared last and so destroyed first, before the world it draws from.
    std::unique_ptr<MapView> view;
};

TEST_F(MapViewTest, OpensAtFullSizeWithTheFirstCellTopLeft) {
    EXPECT_TRUE(art.failures.isEmpty()) << art.failures.join('\n').toStdString();
    EXPECT_EQ(view->zoom(), 1.0);
    EXPECT_EQ(view->cellAt({0, 0}), QPoint(0, 0));
    // A cell owns pixels 0 to 29, so 29 still belongs to cell 0, while 30 and 59 are the first and
    // last pixel of cell 1.
    EXPECT_EQ(view->cellAt({29, 29}), QPoint(0, 0));
    EXPECT_EQ(view->cellAt({30, 59}), QPoint(1, 1));
    const CellRect cells = view->visibleCells();
    EXPECT_EQ(cells.left, 0);
    EXPECT_EQ(cells.top, 0);
}

TEST_F(MapViewTest, EveryCellShowsWhatItHolds) {
    const std::int32_t kinds[] = {Ground, Wall, Cannabis, BloodPuddle, Poop, ShopTile};
    for (int k = 0; k < 6; ++k)
        world->Territory[k][0].Kind = kinds[k];
    // Facings count from 1, so a Gopnik facing 3 gets sprite 2; a facing of 0 gives the first
    // sprite of the kind. With -1 there is no sprite to compare with, and the square only has to
    // differ from bare ground.
    struct Case {
        std::int32_t kind, facing;
        int sprite; // the fixture sprite expected in the square, -1 for none
    } cases[] = {
        {Gopnik, 3, 2},  {Gopnik, 0, 0}, // not stepped yet: its first facing tile
        {Nerd, 0, 4},    {Teacher, 9, 10},  {Neformal, 0, 8},
        {Dealer, 2, 15}, {Wanderer, 0, -1}, {int('x'), 0, -1},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // The characters stand in row 2, clear of the terrains in row 0, so both can be checked in
        // one picture.
        Hero& hero = world->Heroes[i][2];
        hero.Kind = cases[i].kind;
        hero.Facing = cases[i].facing;
    }
    world->Territory[3][4].Kind = -1; // past the end of a short file
    // The world was written to directly, past any command, so the view has to be told which cells
    // to draw again.
    view->refreshCells({0, 0, MapWidth, MapHeight});
    const QImage shot = view->viewport()->grab().toImage();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(shot.pixelColor(centreOf(k, 0)), textureColour(k)) << k;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QColor square = shot.pixelColor(centreOf(i, 2));
        if (cases[i].sprite >= 0)
            EXPECT_EQ(square, spriteColour(cases[i].sprite)) << i;
        else
            EXPECT_NE(square, textureColour(0)) << "a character the game hides is marked " << i;
    }
    EXPECT_NE(shot.pixelColor(centreOf(6, 2)), shot.pixelColor(centreOf(7, 2)))
        << "a wanderer and an unknown kind look different";
    // Checked near both upper corners and not in the middle, so a mark covering only part of the
    // square would not pass.
    EXPECT_NE(shot.pixelColor(3 * 30 + 5, 4 * 30 + 5), textureColour(0));
    EXPECT_NE(shot.pixelColor(3 * 30 + 25, 4 * 30 + 5), textureColour(0));
}

TEST_F(MapViewTest, ThePlayersStartCellIsMarkedWhateverItHolds) {
    for (const std::int32_t kind : {Ground, Wall}) {
        world->Territory[0][0].Kind = kind;
        view->refreshCells({0, 0, 1, 1});
        const QImage shot = view->viewport()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(3, 3), QColor(255, 200, 0)) << "its corner: " << kind;
        // The terrain codes follow one another from Ground, so the difference is the texture's
        // index: 0 for Ground, 1 for Wall.
        EXPECT_EQ(shot.pixelColor(centreOf(0, 0)), textureColour(kind - Ground))
            << "its middle shows the tile";
        EXPECT_EQ(shot.pixelColor(30 + 3, 3), textureColour(0)) << "only that cell";
    }
}

TEST_F(MapViewTest, ZoomKeepsThePointUnderTheWheelAndStaysInItsRange) {
    view->setZoom(2.0);
    view->horizontalScrollBar()->setValue(300);
    view->verticalScrollBar()->setValue(600);
    const QPoint anchor(200, 100);
    // At zoom 2 a cell is 60 pixels. The anchor is at (300 + 200, 600 + 100) = (500, 700) on the
    // scaled map, which is cell (8, 11).
    const auto before = view->cellAt(anchor);
    // An angle delta of 120 is one notch of an ordinary wheel; the Ctrl modifier travels in the
    // event itself.
    QWheelEvent wheel(QPointF(anchor), view->viewport()->mapToGlobal(QPointF(anchor)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_EQ(view->zoom(), 3.0);
    EXPECT_EQ(view->cellAt(anchor), before);

    // Twenty steps are more than the range has, so the loop also shows that zooming on at the end
    // changes nothing.
    for (int i = 0; i < 20; ++i)
        view->zoomIn();
    EXPECT_EQ(view->zoom(), 4.0);
    for (int i = 0; i < 20; ++i)
        view->zoomOut();
    EXPECT_EQ(view->zoom(), 0.25);
    // Pixel 22 is 22 / 7.5 = 2.9 cells along, so still in column 2. A cell width cut to 7 pixels
    // would put it in column 3.
    EXPECT_EQ(view->cellAt({7 * 3 + 1, 0}), QPoint(2, 0)) << "7.5 pixels a cell";
}

TEST_F(MapViewTest, EveryZoomDrawsTheCellsAsTheExportDoesWithoutSeams) {
    // Every terrain and character next to every other, so a seam in any colour would show.
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y) {
            world->Territory[x][y].Kind = Ground + (x * 7 + y * 3) % 6;
            if (world->Territory[x][y].Kind == Ground && (x + y) % 3 == 0) {
                world->Heroes[x][y].Kind = (x + y) % 2 ? Gopnik : Dealer;
                world->Heroes[x][y].Facing = 1;
            }
        }
    // Given the same world again, so that the view takes up everything written to it above.
    view->setWorld(*world);
    for (const double zoom : MapView::zoomSteps()) {
        view->setZoom(zoom);
        // Away from the start cell, which only the view marks, and at no cell edge.
        view->horizontalScrollBar()->setValue(cellEdge(3, zoom) + 5);
        view->verticalScrollBar()->setValue(cellEdge(2, zoom) + 3);
        const QImage shot = view->viewport()->grab().toImage();
        const int percent = qRound(zoom * 100);
        // The export starts at cell (0, 0), so its pixels are counted from the same origin as the
        // scroll position. Forty cells are enough for the view at the large zooms and still make
        // only 4800 pixels a side at 400 %.
        const QImage picture = mapImage(*world, art, QRegion(0, 0, 40, 40), percent);
        ASSERT_FALSE(picture.isNull()) << percent;
        // Read back from the bars, not taken from the values set above: a bar limits its value to
        // its range, which is short at small zooms.
        const QPoint from(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        int differ = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QPoint p = from + QPoint(x, y);
                // At small zooms the view shows more than the exported 40 cells (300 pixels at 25
                // %), and what lies beyond has nothing to be compared with. Both sides are given
                // full alpha, so only the colours count.
                if (p.x() < picture.width() && p.y() < picture.height())
                    differ += qRgb(qRed(shot.pixel(x, y)), qGreen(shot.pixel(x, y)),
                                   qBlue(shot.pixel(x, y))) != (picture.pixel(p) | 0xff000000u);
            }
        EXPECT_EQ(differ, 0) << percent << " %";
    }
}

TEST_F(MapViewTest, ZoomToFitShowsTheWholeMapAtTheLargestZoomThatFits) {
    // The shorter side decides: 900 / 3000 = 0.3. For 700 pixels the result would be 0.233, below
    // the smallest zoom, so 0.25 is used and the map, 750 pixels wide, does not quite fit. At 3000
    // the map fits exactly, with no pixel to spare.
    const struct {
        QSize size;
        double zoom;
    } cases[] = {{{1000, 900}, 0.3}, {{700, 1400}, 0.25}, {{3000, 3100}, 1.0}};
    for (const auto& c : cases) {
        // Starting enlarged brings the scroll bars in. The fit has to reckon with the room there
        // is without them, or the zoom would come out too small.
        view->setZoom(2.0);
        // The frame is added on both sides so that the viewport itself has the size of the case
        // once the bars are gone.
        view->resize(c.size + QSize(view->frameWidth() * 2, view->frameWidth() * 2));
        QApplication::processEvents();
        view->zoomToFit();
        QApplication::processEvents(); // the scroll bars go
        EXPECT_DOUBLE_EQ(view->zoom(), std::max(0.25, c.zoom)) << c.size.width();
        // Only the 700-pixel case takes the other branch: 750 is wider than the view, but the
        // height of 1400 has room to spare, so the map must stand in the middle vertically.
        if (cellEdge(MapWidth, view->zoom()) <= std::min(c.size.width(), c.size.height()))
            EXPECT_EQ(view->visibleArea(), QRectF(0, 0, MapWidth, MapHeight));
        else
            EXPECT_EQ(view->visibleArea().center().y(), MapHeight / 2.0) << "centred";
    }
}

TEST_F(MapViewTest, MiddleButtonAndSpaceDragPanWithoutTouchingCells) {
    int presses = 0;
    QObject::connect(view.get(), &MapView::cellPressed, [&] { ++presses; });
    QWidget* port = view->viewport();
    sendMouse(port, QEvent::MouseButtonPress, {300, 300}, Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(port, QEvent::MouseMove, {240, 210}, Qt::NoButton, Qt::MiddleButton);
    sendMouse(port, QEvent::MouseButtonRelease, {240, 210}, Qt::MiddleButton, Qt::NoButton);
    // The map follows the pointer, so the bars move against it: 60 pixels to the left and 90 up
    // raise them by 60 and 90.
    EXPECT_EQ(view->horizontalScrollBar()->value(), 60);
    EXPECT_EQ(view->verticalScrollBar()->value(), 90);

    // Space is sent to the view, which has the keyboard, while the mouse events go to its
    // viewport.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(view.get(), &space);
    sendMouse(port, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseMove, {130, 130}, Qt::NoButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, {130, 130}, Qt::LeftButton, Qt::NoButton);
    // Without this release the left button would go on panning, and the last press of the test
    // would not reach the tool.
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(view.get(), &up);
    // Dragging 30 right and 30 down takes the bars back from 60 and 90 to 30 and 60.
    EXPECT_EQ(view->horizontalScrollBar()->value(), 30);
    EXPECT_EQ(view->verticalScrollBar()->value(), 60);
    EXPECT_EQ(presses, 0);

    sendMouse(port, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(presses, 1) << "space released: the left button is the tool's again";
}

TEST_F(MapViewTest, AnEditRepaintsOnlyItsCells) {
    PaintSpy spy;
    view->viewport()->installEventFilter(&spy);
    view->refreshCells({4, 5, 2, 1});
    QApplication::processEvents();
    const QRect painted = spy.painted.boundingRect();
    EXPECT_FALSE(painted.isEmpty());
    // The two cells cover 60 x 30 pixels from (120, 150). Three pixels more on each side are
    // allowed, but not a neighbouring cell.
    EXPECT_TRUE(QRect(4 * 30 - 3, 5 * 30 - 3, 60 + 6, 30 + 6).contains(painted))
        << painted.x() << ',' << painted.y() << ' ' << painted.width() << 'x' << painted.height();
}

// The marked cell's frame is a two-pixel pen's round the cell at every zoom, whatever way the
// view puts it down.
TEST_F(MapViewTest, TheMarkedCellsFrameIsWhatATwoPixelPenDrawsRoundIt) {
    const QColor ink(0, 230, 255);
    for (const double zoom : {1.0, 0.5, 2.0}) {
        view->setZoom(zoom);
        // Keeps both cells in sight at zoom 2, where the view holds only about ten by eight cells.
        view->centreOn({6, 6});
        for (const QPoint cell : {QPoint(5, 5), QPoint(7, 4)}) {
            // The mark is taken away before the grab, so the reference starts from the bare map
            // and gets exactly one frame, the one drawn below.
            view->setMarkedCell(std::nullopt);
            QImage expected = view->viewport()->grab().toImage();
            {
                // The block ends the painter before the image is compared.
                QPainter painter(&expected);
                // The scroll position is in viewport pixels, so the shift has to come before the
                // scaling; the other way round it would be multiplied by the zoom.
                painter.translate(-view->horizontalScrollBar()->value(),
                                  -view->verticalScrollBar()->value());
                painter.scale(zoom, zoom);
                QPen pen(ink, 2);
                // A cosmetic pen keeps its two pixels under the scaling; an ordinary one would be
                // one pixel wide at 0.5 and four at 2.0.
                pen.setCosmetic(true);
                painter.setPen(pen);
                painter.drawRect(cell.x() * 30, cell.y() * 30, 30, 30);
            }
            view->setMarkedCell(cell);
            EXPECT_EQ(view->viewport()->grab().toImage(), expected)
                << "zoom " << zoom << ", cell " << cell.x() << ',' << cell.y();
        }
    }
}

// A brush's tile moving with the pointer repaints the cell it leaves and the one it comes to; only
// an outline, which straddles the cells' edges, repaints the ring of cells round it.
TEST_F(MapViewTest, APreviewRepaintsItsTilesCellsAndTheRingOnlyRoundAnOutline) {
    // The last 0 means that the tile brings no character.
    const auto tile = [](QPoint cell) {
        editor::ToolPreview preview;
        preview.tiles.push_back({cell, Wall, 0});
        return preview;
    };
    editor::ToolPreview outlined = tile({3, 3});
    outlined.cells = QRegion(3, 3, 1, 1);
    // The first case joins the cells (3, 3) and (3, 4), which is 30 x 60 pixels from (90, 90). The
    // outline adds the ring round (3, 3), columns and rows 2 to 4, so 90 x 90 from (60, 60), and
    // the cell left behind lies within it. In the last case only the cell arrived at remains.
    const struct {
        editor::ToolPreview before, after;
        std::int32_t left; // what the cell the tile leaves holds
        QRect painted;
    } cases[] = {
        {tile({3, 4}), tile({3, 3}), Ground, QRect(90, 90, 30, 60)},
        {tile({3, 4}), outlined, Ground, QRect(60, 60, 90, 90)},
        // The brush's tile leaving the cell it has just painted: not drawn there, so that cell
        // is not painted again.
        {tile({3, 4}), tile({3, 3}), Wall, QRect(90, 90, 30, 30)},
    };
    for (const auto& c : cases) {
        // Written before the first preview is set, since whether the tile at (3, 4) is drawn at
        // all depends on what that cell holds.
        world->Territory[3][4].Kind = c.left;
        view->viewport()->update();
        view->setPreview(c.before);
        // Paints the starting state to the end, so the spy sees only the step from one preview to
        // the next.
        QApplication::processEvents();
        PaintSpy spy;
        view->viewport()->installEventFilter(&spy);
        view->setPreview(c.after);
        QApplication::processEvents();
        view->viewport()->removeEventFilter(&spy);
        // Compared exactly: painting too little would leave a stale tile behind, and painting too
        // much is the waste this test guards against.
        EXPECT_EQ(spy.painted.boundingRect(), c.painted);
    }
}

// A preview's tile that would change nothing in its cell is not drawn: the cell shows what it
// holds, pixel for pixel; any other tile is drawn over it.
TEST_F(MapViewTest, APreviewTileThatChangesNothingLeavesItsCellAsItIs) {
    // A 0 in a tile means that it leaves out the terrain or the character. Ground alone changes
    // nothing under a Nerd, as he may stay there. Wall on Wall does change a cell with a Nerd,
    // because he has to go, and so it is drawn although the terrain is the same.
    const struct {
        const char* what;
        std::int32_t terrain, character; // what the cell holds
        editor::PreviewTile tile;
        bool drawn;
    } cases[] = {
        {"Wall on Wall", Wall, 0, {{4, 4}, Wall, 0}, false},
        {"Wall on Ground", Ground, 0, {{4, 4}, Wall, 0}, true},
        {"Ground under a character", Ground, Nerd, {{4, 4}, Ground, 0}, false},
        {"Wall on a character's Ground", Ground, Nerd, {{4, 4}, Wall, 0}, true},
        {"Wall on Wall under a character, which it takes away",
         Wall,
         Nerd,
         {{4, 4}, Wall, 0},
         true},
        {"the character there", Ground, Nerd, {{4, 4}, 0, Nerd}, false},
        {"another character", Ground, Nerd, {{4, 4}, 0, Dealer}, true},
        {"a character on empty Ground", Ground, 0, {{4, 4}, 0, Dealer}, true},
        {"a stamp's cell as it is", Ground, Nerd, {{4, 4}, Ground, Nerd}, false},
        {"a stamp's cell with another character", Ground, Nerd, {{4, 4}, Ground, Dealer}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world->Territory[4][4].Kind = c.terrain;
        // The whole Hero is reset, not only its kind, so no other value is left over from the case
        // before.
        world->Heroes[4][4] = Hero{};
        world->Heroes[4][4].Kind = c.character;
        // Clears the last case's tile first; otherwise the plain picture would already contain it.
        view->setPreview({});
        view->viewport()->update();
        const QImage plain = view->viewport()->grab().toImage();
        editor::ToolPreview preview;
        preview.tiles.push_back(c.tile);
        view->setPreview(preview);
        const QImage shown = view->viewport()->grab().toImage();
        // The whole viewport is compared, so a tile drawn in the wrong cell is noticed as well.
        EXPECT_EQ(shown != plain, c.drawn);
    }
}

// The view as the editor wires it: over a document, its tools getting the view's events.
class MapViewToolsTest : public ::testing::Test {
protected:
    // The view shows the document's own world, so what a tool changes through the document is what
    // the view draws.
    void SetUp() override {
        art = loadTileArt(data.dataDir());
        view = std::make_unique<MapView>(document.world(), art);
        view->setToolBox(tools);
        view->resize(640, 480);
        view->show();
        QApplication::processEvents();
    }
    // The middle of a cell in the viewport, wherever the view is scrolled; off the map too.
    QPoint at(QPoint cell) const {
        // The result may be negative or beyond the viewport, which is how the tests put the
        // pointer off the map. It counts 30 pixels a cell and so holds at full zoom only.
        return QPoint(cell.x() * 30 + 15, cell.y() * 30 + 15) -
               QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    }
    // One press, a move to each further cell and a release at the last. A single cell makes a
    // plain click; the list must not be empty, because its front and back are used.
    void drag(const std::vector<QPoint>& cells, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* port = view->viewport();
        sendMouse(port, QEvent::MouseButtonPress, at(cells.front()), Qt::LeftButton, Qt::LeftButton,
                  modifiers);
        for (std::size_t i = 1; i < cells.size(); ++i)
            sendMouse(port, QEvent::MouseMove, at(cells[i]), Qt::NoButton, Qt::LeftButton,
                      modifiers);
        sendMouse(port, QEvent::MouseButtonRelease, at(cells.back()), Qt::LeftButton, Qt::NoButton,
                  modifiers);
    }
    // Found column by column, so an expected list has to be sorted by x and then by y, whatever
    // order the cells were painted in.
    QList<QPoint> walls() const {
        QList<QPoint> found;
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < MapHeight; ++y)
                if (document.world().Territory[x][y].Kind == Wall)
                    found << QPoint(x, y);
        return found;
    }

    FixtureDataDir data;
    TileArt art;
    editor::MapDocument document;
    // Built on the document and therefore declared after it; the view, which uses both, comes last
    // and is destroyed first.
    editor::ToolBox tools{document};
    std::unique_ptr<MapView> view;
};

TEST_F(MapViewToolsTest, AStrokeOffTheMapAndBackPaintsOnlyTheCellsThePointerCrossed) {
    struct Case {
        const char* edge;
        bool scrolledToTheEnd;
        std::vector<QPoint> path;
        QList<QPoint> painted;
    };
    // At the left edge the pointer goes down from row 2 to row 12 outside the map, so none of the
    // cells between is painted; a stroke pressed against the edge would fill all of column 0
    // there. In the corner case the way out crosses (0, 0), the run along row -2 gives nothing,
    // and the way back in crosses (4, 0) before it ends at (4, 1).
    const Case cases[] = {
        {"left", false, {{0, 2}, {-3, 2}, {-3, 12}, {0, 12}}, {{0, 2}, {0, 12}}},
        {"right", true, {{99, 5}, {104, 5}, {104, 50}, {99, 50}}, {{99, 5}, {99, 50}}},
        // Out over a corner and in along the next edge: the part of each segment on the map.
        {"corner", false, {{1, 1}, {-2, -2}, {4, -2}, {4, 1}}, {{0, 0}, {1, 1}, {4, 0}, {4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        view->horizontalScrollBar()->setValue(
            c.scrolledToTheEnd ? view->horizontalScrollBar()->maximum() : 0);
        view->verticalScrollBar()->setValue(c.scrolledToTheEnd ? 3 * 30 : 0);
        drag(c.path);
        EXPECT_EQ(walls(), c.painted);
        EXPECT_EQ(document.undoStack().count(), 1) << "one stroke, one step";
        // Undoing takes the walls off the map. Clearing is needed as well, since an undone command
        // stays on the stack and would still be counted in the next case.
        document.undoStack().undo();
        document.undoStack().clear();
    }
}

TEST_F(MapViewToolsTest, ShiftOnTheEventItselfDrawsTheLine) {
    drag({{2, 8}});
    // The line starts from the cell of the last click, (2, 8). No key is held down here, so Shift
    // can only be known from the event's own modifiers.
    drag({{6, 8}}, Qt::ShiftModifier);
    EXPECT_EQ(walls(), (QList<QPoint>{{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}}));
}

// The second press of two quick clicks comes as a double click; it paints as a press does.
TEST_F(MapViewToolsTest, AQuickSecondClickPaintsAsTheFirst) {
    QWidget* port = view->viewport();
    sendMouse(port, QEvent::MouseButtonPress, at({2, 8}), Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, at({2, 8}), Qt::LeftButton, Qt::NoButton);
    // Qt sends this event in place of the second press, so a view that handled only presses would
    // lose the click.
    sendMouse(port, QEvent::MouseButtonDblClick, at({3, 8}), Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, at({3, 8}), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(walls(), (QList<QPoint>{{2, 8}, {3, 8}}));
}

TEST_F(MapViewToolsTest, ThePreviewTheToolsSendIsShownUntilTheDragEnds) {
    tools.setTool<editor::RectangleTool>();
    QWidget* port = view->viewport();
    const QColor ground = textureColour(0);
    // Any colour other than the ground's counts as shown, so the test does not depend on how the
    // preview is blended.
    const auto shown = [&](QPoint cell) {
        return view->viewport()->grab().toImage().pixelColor(at(cell)) != ground;
    };
    sendMouse(port, QEvent::MouseButtonPress, at({2, 2}), Qt::LeftButton, Qt::LeftButton);
    // The rectangle runs from column -3 to 2 and from row 2 to 4, of which columns 0 to 2 are on
    // the map; (3, 3) is just outside it.
    sendMouse(port, QEvent::MouseMove, at({-3, 4}), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(shown({0, 3})) << "the part of the rectangle on the map";
    EXPECT_TRUE(shown({2, 4}));
    EXPECT_FALSE(shown({3, 3}));
    tools.cancel();
    EXPECT_FALSE(shown({0, 3})) << "gone with the drag";
    // The button is still down when the drag is cancelled, so its release comes afterwards and
    // must not carry out the rectangle.
    sendMouse(port, QEvent::MouseButtonRelease, at({-3, 4}), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(walls().isEmpty());
}

// A fill's preview over plain terrain is put down from kept pictures: every pixel is the one that
// blending each tile over the cells gives, over plain cells, characters, another terrain and the
// start's mark alike, before and after the fill; a tile that changes nothing is not drawn.
TEST_F(MapViewToolsTest, AWholeMapPreviewShowsTheTilesBlendedOverTheCells) {
    // Pushing a command on the undo stack runs it at once and hands it over to the stack, which
    // deletes it.
    const auto put = [&](editor::Layer layer, std::int32_t code, QList<QPoint> cells) {
        document.undoStack().push(
            new editor::PaintStrokeCommand(document, {layer, code}, cells, 0));
    };
    // All of these lie within the viewport, where each breaks the plain ground that kept pictures
    // could cover in one go.
    put(editor::Layer::Terrain, Cannabis, {{7, 3}, {8, 3}});
    put(editor::Layer::Characters, Nerd, {{4, 4}});
    put(editor::Layer::Characters, Wanderer, {{5, 6}});
    tools.setTool<editor::FillTool>();
    tools.setBrush({editor::Layer::Terrain, Wall});
    QWidget* port = view->viewport();
    // Draws the expected picture the slow way, cells first and then the preview's tiles, and
    // compares it with what the view shows. Tiles that change nothing are left out by
    // shownPreview().
    const auto expectBlended = [&](const char* when) {
        SCOPED_TRACE(when);
        // Inside a lambda this leaves only the lambda: the failure is recorded and the test goes
        // on with the next call.
        ASSERT_FALSE(view->preview().tiles.empty());
        const QImage shot = port->grab().toImage();
        QImage expected(shot.size(), shot.format());
        {
            QPainter painter(&expected);
            // One cell more each way takes in those cut off at the right and bottom. Counting from
            // (0, 0) is right only because the view is neither scrolled nor zoomed here.
            const CellRect cells{0, 0, shot.width() / 30 + 1, shot.height() / 30 + 1};
            paintMapCells(painter, document.world(), cells, art, view->look());
            // Declared apart from the call, so what shownPreview() puts into it still exists while
            // paintPreview() draws.
            editor::ToolPreview scratch;
            paintPreview(painter, shownPreview(document.world(), view->preview(), scratch), cells,
                         art);
        }
        EXPECT_EQ(shot, expected);
    };
    // A move with no button down is enough for the fill tool to show its preview.
    sendMouse(port, QEvent::MouseMove, at({2, 2}), Qt::NoButton, Qt::NoButton);
    expectBlended("Wall over Ground");
    sendMouse(port, QEvent::MouseButtonPress, at({2, 2}), Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, at({2, 2}), Qt::LeftButton, Qt::NoButton);
    // A cell well away from the click, to make sure that the fill really spread before the next
    // comparison relies on it.
    ASSERT_EQ(document.world().Territory[20][15].Kind, Wall);
    expectBlended("Wall over Wall, which changes nothing");
    // The pointer does not move after this, so the change of brush alone has to renew the preview.
    tools.setBrush({editor::Layer::Terrain, Poop});
    expectBlended("Poop over Wall");
}

TEST_F(MapViewToolsTest, APressSelectsOnlyACellOfTheMap) {
    QList<QPoint> pressed;
    QObject::connect(view.get(), &MapView::cellPressed, [&](QPoint cell) { pressed << cell; });
    tools.setTool<editor::FillTool>();
    for (const QPoint cell : {QPoint(3, 4), QPoint(-1, 4)})
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            sendMouse(view->viewport(), QEvent::MouseButtonPress, at(cell), button, button);
            sendMouse(view->viewport(), QEvent::MouseButtonRelease, at(cell), button, Qt::NoButton);
        }
    // Four presses give two signals: both buttons report (3, 4), and neither reports the cell at
    // column -1.
    EXPECT_EQ(pressed, (QList<QPoint>{{3, 4}, {3, 4}}));
}

TEST(TileArtTest, AMissingTileIsToldAndLeavesOnlyItselfEmpty) {
    FixtureDataDir data;
    data.remove(QStringLiteral("texture3.bmp"));
    data.remove(QStringLiteral("chuvak41.bmp"));
    const TileArt art = loadTileArt(data.dataDir());
    // Each missing file adds one message of its own, and loading goes on after it.
    ASSERT_EQ(art.failures.size(), 2);
    EXPECT_TRUE(art.failures[0].contains(QStringLiteral("texture3.bmp")));
    // The files are numbered from 1 and the array from 0, so texture3 is entry 2. The missing tile
    // keeps its place as an empty entry; if it were dropped, every later terrain would be drawn
    // with its neighbour's picture.
    EXPECT_TRUE(art.textures[2]->empty());
    EXPECT_FALSE(art.textures[3]->empty());
    EXPECT_TRUE(art.sprites[9]->empty());
    EXPECT_TRUE(art.sprites[10]->transparent()) << "the sprites after it are loaded as usual";
}
