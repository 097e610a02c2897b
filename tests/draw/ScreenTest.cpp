// Each frame reaches the X server's screen before RedrawAll returns, with no event processing
// in between, so a walk is seen cell by cell.
#include "support/FormFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace bf;
using bf::test::FormTest;

namespace {

// What the X server shows at a point of the root window right now (a round trip to it).
QColor onScreen(QPoint p) {
    const QPixmap grab = QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1);
    return grab.toImage().pixelColor(0, 0);
}

} // namespace

class Screen : public FormTest {};

TEST_F(Screen, EveryStepsFrameIsOnTheScreenWhenRedrawAllReturns) {
    form->move(0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->Panel1->hide();
    for (auto& column : world->Territory)
        for (auto& cell : column)
            cell.Kind = Ground;
    const QPoint origin = form->PaintBox1->mapToGlobal(QPoint(0, 0));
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
