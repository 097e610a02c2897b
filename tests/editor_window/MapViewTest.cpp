// The editor's map view on fixture tiles: where it opens, what each cell shows (also what the
// game never draws), zooming about a point, panning, and that an edit repaints only its cells.
#include "editor/MapView.h"
#include "support/FixtureData.h"

#include "MouseEvents.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

using namespace bf;
using namespace bf::test;

namespace {

// Records the region of every paint the view's viewport receives.
class PaintSpy : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

class MapViewTest : public ::testing::Test {
protected:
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
    QPoint centreOf(int x, int y) const { return {x * 30 + 15, y * 30 + 15}; }

    FixtureDataDir data;
    std::unique_ptr<World> world = std::make_unique<World>();
    TileArt art;
    std::unique_ptr<MapView> view;
};

TEST_F(MapViewTest, OpensAtFullSizeWithTheFirstCellTopLeft) {
    EXPECT_TRUE(art.failures.isEmpty()) << art.failures.join('\n').toStdString();
    EXPECT_EQ(view->zoom(), 1.0);
    EXPECT_EQ(view->cellAt({0, 0}), QPoint(0, 0));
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
    struct Case {
        std::int32_t kind, facing;
        int sprite; // the fixture sprite expected in the square, -1 for none
    } cases[] = {
        {Gopnik, 3, 2},  {Gopnik, 0, 0}, // not stepped yet: its first facing tile
        {Nerd, 0, 4},    {Teacher, 9, 10},  {Neformal, 0, 8},
        {Dealer, 2, 15}, {Wanderer, 0, -1}, {int('x'), 0, -1},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        Hero& hero = world->Heroes[i][2];
        hero.Kind = cases[i].kind;
        hero.Facing = cases[i].facing;
    }
    world->Territory[3][4].Kind = -1; // past the end of a short file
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
    EXPECT_NE(shot.pixelColor(3 * 30 + 5, 4 * 30 + 5), textureColour(0));
    EXPECT_NE(shot.pixelColor(3 * 30 + 25, 4 * 30 + 5), textureColour(0));
}

TEST_F(MapViewTest, ZoomKeepsThePointUnderTheWheelAndStaysInItsRange) {
    view->setZoom(2.0);
    view->horizontalScrollBar()->setValue(300);
    view->verticalScrollBar()->setValue(600);
    const QPoint anchor(200, 100);
    const auto before = view->cellAt(anchor);
    QWheelEvent wheel(QPointF(anchor), view->viewport()->mapToGlobal(QPointF(anchor)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_EQ(view->zoom(), 3.0);
    EXPECT_EQ(view->cellAt(anchor), before);

    for (int i = 0; i < 20; ++i)
        view->zoomIn();
    EXPECT_EQ(view->zoom(), 4.0);
    for (int i = 0; i < 20; ++i)
        view->zoomOut();
    EXPECT_EQ(view->zoom(), 0.25);
    EXPECT_EQ(view->cellAt({7 * 3 + 1, 0}), QPoint(2, 0)) << "7.5 pixels a cell";
}

TEST_F(MapViewTest, MiddleButtonAndSpaceDragPanWithoutTouchingCells) {
    int presses = 0;
    QObject::connect(view.get(), &MapView::cellPressed, [&] { ++presses; });
    QWidget* port = view->viewport();
    sendMouse(port, QEvent::MouseButtonPress, {300, 300}, Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(port, QEvent::MouseMove, {240, 210}, Qt::NoButton, Qt::MiddleButton);
    sendMouse(port, QEvent::MouseButtonRelease, {240, 210}, Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 60);
    EXPECT_EQ(view->verticalScrollBar()->value(), 90);

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(view.get(), &space);
    sendMouse(port, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseMove, {130, 130}, Qt::NoButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, {130, 130}, Qt::LeftButton, Qt::NoButton);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(view.get(), &up);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 30);
    EXPECT_EQ(view->verticalScrollBar()->value(), 60);
    EXPECT_EQ(presses, 0);

    sendMouse(port, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(presses, 1) << "space released: the left button is the tool's again";
}

TEST_F(MapViewTest, ADragReportsEveryCellEnteredOnceAndTheRelease) {
    std::vector<QPoint> cells;
    bool released = false;
    QObject::connect(view.get(), &MapView::cellPressed,
                     [&](QPoint c, Qt::MouseButton, Qt::KeyboardModifiers) { cells.push_back(c); });
    QObject::connect(view.get(), &MapView::cellDragged, [&](QPoint c) { cells.push_back(c); });
    QObject::connect(view.get(), &MapView::released, [&] { released = true; });
    QWidget* port = view->viewport();
    sendMouse(port, QEvent::MouseButtonPress, centreOf(1, 1), Qt::LeftButton, Qt::LeftButton);
    for (QPoint p : {centreOf(1, 1) + QPoint(5, 0), centreOf(2, 1), centreOf(5, 3)})
        sendMouse(port, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    sendMouse(port, QEvent::MouseButtonRelease, centreOf(5, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(cells, (std::vector<QPoint>{{1, 1}, {2, 1}, {5, 3}}));
    EXPECT_TRUE(released);
}

TEST_F(MapViewTest, AnEditRepaintsOnlyItsCells) {
    PaintSpy spy;
    view->viewport()->installEventFilter(&spy);
    view->refreshCells({4, 5, 2, 1});
    QApplication::processEvents();
    const QRect painted = spy.painted.boundingRect();
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_TRUE(QRect(4 * 30 - 3, 5 * 30 - 3, 60 + 6, 30 + 6).contains(painted))
        << painted.x() << ',' << painted.y() << ' ' << painted.width() << 'x' << painted.height();
}

TEST(TileArtTest, AMissingTileIsToldAndLeavesOnlyItselfEmpty) {
    FixtureDataDir data;
    data.remove(QStringLiteral("texture3.bmp"));
    data.remove(QStringLiteral("chuvak41.bmp"));
    const TileArt art = loadTileArt(data.dataDir());
    ASSERT_EQ(art.failures.size(), 2);
    EXPECT_TRUE(art.failures[0].contains(QStringLiteral("texture3.bmp")));
    EXPECT_TRUE(art.textures[2]->empty());
    EXPECT_FALSE(art.textures[3]->empty());
    EXPECT_TRUE(art.sprites[9]->empty());
    EXPECT_TRUE(art.sprites[10]->transparent()) << "the sprites after it are loaded as usual";
}
