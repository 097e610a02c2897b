// Scrolling: the one-cell scrolls and their limits, the edge bands, and the minimap's left
// drag placing the view and right drag walking the player along his row.
#include "support/FormFixture.h"
#include "support/PaintCounter.h"

#include <QTest>
#include <vector>

using namespace bf;
using bf::test::FormTest;
using bf::test::PaintCounter;

class Scroll : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->Panel1->hide(); // the game view is up
    }
};

// A scroll that moves the view shows one frame; one at its limit shows none.
TEST_F(Scroll, OneCellScrollsStopAtTheirLimitsAndMoveTheMarkerBack) {
    struct Case {
        void (TForm1::*scroll)();
        int viewX, viewY, wantX, wantY, wantMarkX, wantMarkY, frames;
    } cases[] = {
        {&TForm1::ScrollRight, 10, 10, 11, 10, 70, 100, 1},
        {&TForm1::ScrollRight, 80, 10, 80, 10, 100, 100, 0},
        {&TForm1::ScrollLeft, 10, 10, 9, 10, 130, 100, 1},
        {&TForm1::ScrollLeft, 0, 10, 0, 10, 100, 100, 0},
        {&TForm1::ScrollDown, 10, 79, 10, 80, 100, 70, 1},
        {&TForm1::ScrollDown, 10, 80, 10, 80, 100, 100, 0},
        {&TForm1::ScrollUp, 10, 1, 10, 0, 100, 130, 1},
        {&TForm1::ScrollUp, 10, 0, 10, 0, 100, 100, 0},
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const Case& c : cases) {
        form->ViewX = c.viewX;
        form->ViewY = c.viewY;
        form->MarkX = 100;
        form->MarkY = 100;
        PaintCounter counter;
        form->PaintBox1->installEventFilter(&counter);
        (form.get()->*c.scroll)();
        form->PaintBox1->removeEventFilter(&counter);
        EXPECT_EQ(form->ViewX, c.wantX);
        EXPECT_EQ(form->ViewY, c.wantY);
        EXPECT_EQ(form->MarkX, c.wantMarkX);
        EXPECT_EQ(form->MarkY, c.wantMarkY);
        EXPECT_EQ(counter.paints, c.frames) << c.viewX << "," << c.viewY;
    }
}

TEST_F(Scroll, EdgeBandsScrollOneCellPerAxisAndEvent) {
    struct Case {
        int x, y, dx, dy;
    } cases[] = {
        {590, 20, 1, -1}, {560, 300, 0, 0}, {581, 300, 1, 0}, {580, 300, 0, 0},
        {49, 551, -1, 1}, {50, 550, 0, 0},  {300, 49, 0, -1}, {0, 599, -1, 1},
    };
    for (const Case& c : cases) {
        form->ViewX = 40;
        form->ViewY = 40;
        form->PaintBox1MouseMove(0, c.x, c.y);
        EXPECT_EQ(form->ViewX, 40 + c.dx) << c.x << "," << c.y;
        EXPECT_EQ(form->ViewY, 40 + c.dy) << c.x << "," << c.y;
    }
}

TEST_F(Scroll, NoEdgeScrollingWhileTheMenuIsUp) {
    form->Panel1->show();
    form->ViewX = 40;
    form->PaintBox1MouseMove(ssLeft, 590, 20);
    EXPECT_EQ(form->ViewX, 40);
    EXPECT_EQ(form->ViewY, 0);
}

TEST_F(Scroll, LeftDragOnTheMinimapPlacesTheView) {
    struct Case {
        int x, y, wantX, wantY;
    } cases[] = {
        {40, 90, 35, 50},                // too near the bottom: the row stays
        {84, 84, 79, 79},                // the minimap reaches 79, not 80
        {85, 10, 50, 5},   {3, 2, 0, 0}, // the first five cells start the view at 0
        {-40, 500, 0, 50},               // a drag outside the minimap stays on the map
        {300, -7, 50, 0},
    };
    for (const Case& c : cases) {
        form->ViewX = 50;
        form->ViewY = 50;
        form->MarkX = 12;
        form->MiniMapMouseMove(ssLeft, c.x, c.y);
        EXPECT_EQ(form->ViewX, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(form->ViewY, c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(form->MarkX, 12);
    }
}

TEST_F(Scroll, RightDragWalksThePlayerAlongHisRowThroughWallsOneShownStepAtATime) {
    struct Case {
        int from, to, wantFrame;
    } cases[] = {
        {10, 30, 5},               // right, ending on an even column
        {15, 12, 6},  {15, 15, 2}, // a step in place counts as left
        {98, 400, 1}, {5, -30, 6},
    };
    for (auto& column : world->Territory)
        for (auto& cell : column)
            cell.Kind = Wall;
    std::vector<int> shown; // the player's column as each step was left on the screen
    pacer.onFrame = [&] { shown.push_back(world->Player.X); };
    for (const Case& c : cases) {
        shown.clear();
        world->Player.X = c.from;
        world->Player.Y = 7;
        form->MiniMapMouseMove(ssRight, c.to, 60);
        const int to = std::clamp(c.to, 0, 99);
        EXPECT_EQ(world->Player.X, to);
        EXPECT_EQ(world->Player.Y, 7);
        EXPECT_EQ(form->HeroFrame, c.wantFrame) << c.from << "->" << c.to;
        std::vector<int> everyColumn; // the first in place
        for (int col = c.from;; col += to > c.from ? 1 : -1) {
            everyColumn.push_back(col);
            if (col == to)
                break;
        }
        EXPECT_EQ(shown, everyColumn) << c.from << "->" << c.to;
    }
    EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(Scroll, BothButtonsPlaceTheViewThenWalk) {
    world->Player.X = 0;
    form->MiniMapMouseMove(ssLeft | ssRight, 40, 40);
    EXPECT_EQ(form->ViewX, 35);
    EXPECT_EQ(form->ViewY, 35);
    EXPECT_EQ(world->Player.X, 40);
}

TEST_F(Scroll, MinimapWorksWhileTheGameIsPaused) {
    form->Panel1->show();
    form->MiniMapMouseMove(ssLeft, 40, 40);
    EXPECT_EQ(form->ViewX, 35);
}
