// Each frame reaches the X server's screen before RedrawAll returns, with no event processing
// in between, so a walk is seen cell by cell.
#include "support/FormFixture.h"
#include "support/GroundWorld.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <vector>

using namespace bf;
using bf::test::FormTest;

namespace {

// What the X server shows at a point of the root window right now (a round trip to it).
QColor onScreen(QPoint p) {
    const QPixmap grab = QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1);
    return grab.toImage().pixelColor(0, 0);
}

} // namespace

class Screen : public FormTest {
protected:
    // The window shown at the screen's corner on a world of Ground, the game menu put away;
    // returns where the map view's top-left pixel lies on the screen.
    QPoint showGround() {
        form->move(0, 0);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->Panel1->hide();
        bf::test::fillGround(*world);
        return form->PaintBox1->mapToGlobal(QPoint(0, 0));
    }
};

TEST_F(Screen, EveryStepsFrameIsOnTheScreenWhenRedrawAllReturns) {
    const QPoint origin = showGround();
    for (int col = 0; col < 8; ++col) {
        world->Player.X = col;
        form->RedrawAll();
        const QPoint player = origin + QPoint(col * 30 + 15, 15);
        ASSERT_EQ(onScreen(player), test::heroFrameColour(1)) << "step " << col;
        if (col > 0) {
            ASSERT_EQ(onScreen(player - QPoint(30, 0)), test::textureColour(0)) << "step " << col;
        }
    }
}

// The map's right click and the minimap's right drag, each from the corner to column 6.
struct PacedWalk {
    const char* name;
    void (*walk)(TForm1& form);
    std::size_t steps;
};

// Names the case in test names, the same from run to run.
void PrintTo(const PacedWalk& c, std::ostream* os) {
    *os << c.name;
}

class PacedWalks : public Screen, public ::testing::WithParamInterface<PacedWalk> {};

TEST_P(PacedWalks, EveryStepStaysOnTheScreenForAtLeastOneRefresh) {
    const QPoint origin = showGround();
    qreal hertz = form->screen()->refreshRate();
    if (!(hertz >= 1))
        hertz = 60;
    const qint64 refreshNs = qint64(1e9 / hertz);

    struct Seen {
        int x;
        bool playerShown;
        qint64 at;
    };
    std::vector<Seen> seen;
    QElapsedTimer clock;
    clock.start();
    DisplayPacer display(*form);
    pacer.onFrame = [&] {
        const qint64 at = clock.nsecsElapsed();
        const QPoint cell = origin + QPoint(world->Player.X * 30 + 11, 11);
        seen.push_back(
            {world->Player.X, onScreen(cell) == test::heroFrameColour(form->HeroFrame), at});
        display.frameShown();
    };
    GetParam().walk(*form);

    ASSERT_EQ(seen.size(), GetParam().steps);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].x, std::min<int>(i, 6)) << "step " << i;
        EXPECT_TRUE(seen[i].playerShown) << "step " << i;
        if (i > 0) {
            EXPECT_GE(seen[i].at - seen[i - 1].at, refreshNs) << "step " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, PacedWalks,
                         ::testing::Values(
                             // Seven cells along the row, then one step in place down the column.
                             PacedWalk{"MapClick",
                                       [](TForm1& form) {
                                           QTest::mouseClick(form.PaintBox1, Qt::RightButton, {},
                                                             QPoint(6 * 30 + 15, 15));
                                       },
                                       8},
                             // Seven cells along the row; the minimap walk has no vertical run.
                             PacedWalk{"MinimapDrag",
                                       [](TForm1& form) {
                                           form.Panel2->show();
                                           QMouseEvent drag(
                                               QEvent::MouseMove, QPointF(6, 40),
                                               form.MiniMap->mapToGlobal(QPointF(6, 40)),
                                               Qt::NoButton, Qt::RightButton, Qt::NoModifier);
                                           QApplication::sendEvent(form.MiniMap, &drag);
                                       },
                                       7}),
                         [](const auto& info) { return std::string(info.param.name); });
