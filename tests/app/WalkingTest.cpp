// A right click walks the player cell by cell with a sound, a picture and a frame per step,
// then the cell arrived on offers its menus, the shop or the wall message, and the view
// follows a click near its edge.
#include "app/PlayFixture.h"
#include "support/PaintCounter.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <array>

using namespace bf;
using bf::test::PaintCounter;
using bf::test::PlayTest;

namespace {

// Follows a right click from the first step to the last repaint. The walk goes along the row first
// and then along the column, each run beginning with a step in place; the cell arrived on then
// opens its menus or the shop, and the view scrolls if the click was near an edge. Tests read the
// recorded frames and sounds, or hook into onPlay, onFrame and whileOpen to see the state in the
// middle of a walk, where checks made afterwards would be too late. Two parameterised suites cover
// the kinds of cell and the scrolling.
class Walking : public PlayTest {};

TEST_F(Walking, EachStepMovesPlaysAndIsShownBeforeTheNext) {
    placePlayer(4, 6);
    // Each step's sound starts on its new cell, before its picture changes.
    std::vector<std::array<int, 3>> atSounds;
    // The hook runs inside the walk, so it sees the new position together with the picture of the
    // step before: its third number lags one frame behind the table below.
    sound.onPlay = [&](const QString&) {
        atSounds.push_back({world->Player.X, world->Player.Y, form->HeroFrame});
    };
    rightClickCell(7, 6);
    EXPECT_EQ(atSounds, (std::vector<std::array<int, 3>>{
                            {4, 6, 1}, {5, 6, 5}, {6, 6, 1}, {7, 6, 5}, {7, 6, 1}}));
    // One step in place at column 4, three steps right, then one step in place for the column run
    // that has nowhere to go: 1 + 3 + 1 = 5.
    ASSERT_EQ(frames.size(), 5u);
    // Position, picture and sounds so far. Going right, even columns use picture 5 and odd ones
    // picture 1; the closing step in place on the even row 6 uses 8. The sound count equals the
    // frame's number, so no step is shown before its sound.
    const int expected[5][4] = {
        {4, 6, 5, 1}, {5, 6, 1, 2}, {6, 6, 5, 3}, {7, 6, 1, 4}, {7, 6, 8, 5}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(frames[i].x, expected[i][0]) << i;
        EXPECT_EQ(frames[i].y, expected[i][1]) << i;
        EXPECT_EQ(frames[i].heroFrame, expected[i][2]) << i;
        EXPECT_EQ(frames[i].sounds, expected[i][3]) << i;
        EXPECT_TRUE(frames[i].onScreen) << i;
    }
    EXPECT_EQ(sound.played, QStringList(5, stepSound()));
    // The marker is kept in pixels of the view, at the centre of the clicked 30-pixel cell: 7 * 30
    // + 15 = 225.
    EXPECT_EQ(form->MarkX, 7 * 30 + 15);
    EXPECT_EQ(form->MarkY, 6 * 30 + 15);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.exceptions.isEmpty());
}

// A step puts on the screen only where the player and the marker were and are: what reaches
// the window's pixels must still be the whole step, the old cell bare and the new one his.
TEST_F(Walking, EachStepReachesTheWindowWithTheOldCellLeftBare) {
    placePlayer(4, 6);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QImage before = form->screen()->grabWindow(form->winId()).toImage();
    const auto onWindow = [this](const QImage& shot, int column, int row) {
        return shot.pixelColor(
            form->PaintBox1->mapTo(form.get(), QPoint(column * 30 + 11, row * 30 + 11)));
    };
    const QColor bare = onWindow(before, 9, 9);
    std::vector<std::pair<bool, bool>> seen; // the player's cell his, the previous one bare
    int lastX = world->Player.X;
    pacer.onFrame = [&] {
        const QImage shot = form->screen()->grabWindow(form->winId()).toImage();
        seen.push_back(
            {onWindow(shot, world->Player.X, 6) == bf::test::heroFrameColour(form->HeroFrame),
             lastX == world->Player.X || onWindow(shot, lastX, 6) == bare});
        lastX = world->Player.X;
    };
    rightClickCell(7, 6);
    ASSERT_EQ(seen.size(), 5u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i].first) << i;
        EXPECT_TRUE(seen[i].second) << i;
    }
}

// A step composes only where the player and the marker were and where he now stands; the back
// buffer must still hold exactly what a whole frame composes, with pictures larger than a cell
// reaching into his cells from the characters beside his way.
TEST_F(Walking, EachStepLeavesTheBackBufferAsAWholeFrameWouldCompose) {
    useSpritesLargerThanACell();
    ASSERT_FALSE(HasFatalFailure());
    world->Heroes[5][7].Kind = Gopnik;
    world->Heroes[5][7].Facing = 1;
    world->Heroes[6][5].Kind = Nerd;
    world->Heroes[6][5].Facing = 3;
    placePlayer(4, 6);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->RedrawAll();
    std::vector<int> differing; // the steps whose back buffer differs from a whole frame
    int step = 0;
    pacer.onFrame = [&] {
        const QImage stepped = form->DrawBox->canvas().copy();
        form->RedrawAll();
        if (stepped != form->DrawBox->canvas())
            differing.push_back(step);
        ++step;
    };
    rightClickCell(7, 6);
    EXPECT_EQ(step, 5);
    EXPECT_TRUE(differing.empty()) << differing.front();
}

TEST_F(Walking, NoClockTickRunsDuringAWalk) {
    form->Timer1->setEnabled(true);
    // The label shows this amount only after a tick has refreshed it, which makes the tick visible
    // to the test.
    world->Player.Money = 77;
    // A tick already due when the walk starts; each step waits for the display as in the game.
    QMetaObject::invokeMethod(form->Timer1, "timeout", Qt::QueuedConnection);
    // Waits as the game does between steps, so a wait that processed events would let the queued
    // tick in and fail the test.
    DisplayPacer display(*form);
    bool tickedDuringTheWalk = false;
    pacer.onFrame = [&] {
        // The result is accumulated over the frames, so a tick in the middle of the walk is not
        // forgotten by a later frame.
        tickedDuringTheWalk |= form->mh_Money->text() == u"Деньги: 77";
        display.frameShown();
    };
    rightClickCell(2, 2);
    EXPECT_FALSE(tickedDuringTheWalk);
    // Delivers the queued tick; without this check the test would also pass if the tick had never
    // been posted.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->mh_Money->text(), "Деньги: 77"); // the tick was real, and ran after
}

TEST_F(Walking, ARightClickBesideTheGameMenuReachesTheMapAndOneOnTheMenuDoesNot) {
    form->Panel1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QPoint onMenu = form->Panel1->geometry().center();
    // The click is sent to the window and not to a widget, so Qt itself decides whether the panel
    // or the map lies under the point.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, onMenu);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(world->Player.X, 0);

    // 15 pixels left of the panel is still on the map. With the view at the origin, dividing by 30
    // gives the cell the player must reach.
    const QPoint beside(form->Panel1->geometry().left() - 15, onMenu.y());
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, beside);
    EXPECT_FALSE(frames.empty());
    EXPECT_EQ(world->Player.X, beside.x() / 30);
    EXPECT_EQ(world->Player.Y, beside.y() / 30);
}

TEST_F(Walking, AMissingStepSoundIsSkippedSilently) {
    data.remove(QStringLiteral("sounds/step_sound.wav"));
    placePlayer(4, 6);
    rightClickCell(4, 8);
    // Two steps in place and two steps down: the missing sound must cost neither a frame nor a
    // step.
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Walking, StandingOnAWallMovesNeitherWayAndShowsTheWallBoxThenTheText) {
    placePlayer(4, 6);
    world->Territory[4][6].Kind = Wall;
    // Starts as true so that the test fails if the box never opens and the hook never runs.
    bool infoShownWhileBoxOpen = true;
    dialogs.whileOpen = [&](const QString&) {
        infoShownWhileBoxOpen = form->Info_Panel->isVisible();
    };
    rightClickCell(9, 9);
    // A wall underfoot blocks even the steps in place, so there is no frame at all, yet the
    // arrival part still runs for the cell the player stands on.
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(world->Player.X, 4);
    EXPECT_EQ(world->Player.Y, 6);
    EXPECT_EQ(dialogs.messages, QStringList{"Ты правда хочешь расхуярить стенку ???"});
    // The info text must wait until the box is closed.
    EXPECT_FALSE(infoShownWhileBoxOpen);
    EXPECT_TRUE(form->Info_Panel->isVisible());
    EXPECT_EQ(form->Game_Info->toPlainText(), "Пока что ты хуевый каратист ...");
}

TEST_F(Walking, AClockTickCanRunInsideTheWallBoxAndTheWalkGoesOnAfterIt) {
    placePlayer(4, 6);
    world->Territory[4][6].Kind = Wall;
    world->Player.Money = 33;
    // A modal box runs its own event loop, so a timer can fire while the walk is suspended in it.
    // Calling the handler here reproduces that, and the walk must still finish with the wall's
    // text.
    dialogs.whileOpen = [&](const QString&) { form->Timer1Timer(); };
    rightClickCell(4, 6);
    EXPECT_EQ(form->mh_Money->text(), "Деньги: 33");
    EXPECT_EQ(form->Game_Info->toPlainText(), "Пока что ты хуевый каратист ...");
}

// One kind of cell and what arriving on it must open. Terrain and character are set independently,
// so both menus can be expected at once.
struct ArrivalCase {
    const char* name;
    std::int32_t terrain;
    std::int32_t hero;
    bool heroMenu, terrainMenu, shop;
};

// Names the case in test names, the same from run to run.
void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << c.name;
}

class Arrivals : public PlayTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrivals, TheCellArrivedOnOffersWhatItHolds) {
    const ArrivalCase& c = GetParam();
    // Every menu file a case may need is written beforehand; a missing one would open a message
    // box and break the check for no messages at the end.
    writeMenu("menu7.txt", "Зашмонать\r\nКупить\r\n");
    writeMenu("menu_t1.txt", "Покурить\r\n");
    writeMenu("menu_t2.txt", "Выпить кровь !!!\r\n");
    // This file ends its lines with a bare line feed, the others with a carriage return as well;
    // both must give the same clean entries.
    writeMenu("menu_t3.txt", "Съесть каку\nПоложить в вещмешок\n");
    world->Territory[6][7].Kind = c.terrain;
    world->Heroes[6][7].Kind = c.hero;
    placePlayer(2, 2);
    rightClickCell(6, 7);
    EXPECT_EQ(world->Player.X, 6);
    EXPECT_EQ(world->Player.Y, 7);
    EXPECT_EQ(form->ListBox1->isVisible(), c.heroMenu);
    EXPECT_EQ(form->ListBox2->isVisible(), c.terrainMenu);
    EXPECT_EQ(form->Magazin->isVisible(), c.shop);
    if (c.heroMenu) {
        EXPECT_EQ(entries(form->ListBox1), (QStringList{"Зашмонать", "Купить"}));
        // No entry may be selected in a freshly filled menu.
        EXPECT_EQ(form->ListBox1->currentRow(), -1);
    }
    if (c.terrainMenu) {
        // Cases without a terrain menu never get here, so the last branch stands for Poop alone.
        const QStringList expected = c.terrain == Cannabis ? QStringList{"Покурить"}
                                     : c.terrain == BloodPuddle
                                         ? QStringList{"Выпить кровь !!!"}
                                         : QStringList{"Съесть каку", "Положить в вещмешок"};
        EXPECT_EQ(entries(form->ListBox2), expected);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// DealerOnCannabis shows that one menu does not suppress the other, and EmptyZeroRecord that a
// character code other than 0 can still mean an empty cell. The lambda turns the names into test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cells, Arrivals,
    ::testing::Values(ArrivalCase{"Ground", Ground, 0, false, false, false},
                      ArrivalCase{"Cannabis", Cannabis, 0, false, true, false},
                      ArrivalCase{"BloodPuddle", BloodPuddle, 0, false, true, false},
                      ArrivalCase{"Poop", Poop, 0, false, true, false},
                      ArrivalCase{"Shop", ShopTile, 0, false, false, true},
                      ArrivalCase{"Dealer", Ground, Dealer, true, false, false},
                      ArrivalCase{"DealerOnCannabis", Cannabis, Dealer, true, true, false},
                      ArrivalCase{"EmptyZeroRecord", Ground, EmptyHero, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Walking, AWalkHidesBothMenusFirstAndNoOtherPanel) {
    form->ListBox1->show();
    form->ListBox2->show();
    form->Panel4->show();
    form->Magazin->show();
    bool menusHiddenAtFirstStep = false;
    pacer.onFrame = [&] {
        // The hook adds to frames itself, so the list is empty on the first call alone and the
        // flag keeps the state of the first step.
        if (frames.empty())
            menusHiddenAtFirstStep = form->ListBox1->isHidden() && form->ListBox2->isHidden();
        frames.push_back({});
    };
    rightClickCell(1, 1);
    EXPECT_TRUE(menusHiddenAtFirstStep);
    EXPECT_TRUE(form->Panel4->isVisible());
    EXPECT_TRUE(form->Magazin->isVisible());
}

TEST_F(Walking, ArrivingAgainOnTheOwnCellReopensItsMenu) {
    writeMenu("menu5.txt", "Выебать\r\n");
    placePlayer(3, 3);
    placeHero(3, 3, Teacher);
    rightClickCell(3, 3);
    // No cell is left, but both runs still make their step in place, which is what lets a click on
    // the own cell bring back a closed menu.
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].heroFrame, 2); // in place, "left", odd column
    EXPECT_EQ(frames[1].heroFrame, 4); // in place, "up", odd row
    EXPECT_TRUE(form->ListBox1->isVisible());
}

TEST_F(Walking, TheTerrainMenuLoadsBeforeTheHeroMenu) {
    writeMenu("menu1.txt", "Зашмонать\r\n");
    world->Territory[3][3].Kind = Poop;
    placeHero(3, 3, Gopnik);
    // The missing terrain menu file opens a box, which serves as a probe of the moment between the
    // two loads. The flag starts as true so that a box that never opens fails the test.
    bool heroMenuShownAtTheBox = true;
    dialogs.whileOpen = [&](const QString&) {
        heroMenuShownAtTheBox = form->ListBox1->isVisible();
    };
    rightClickCell(3, 3);
    EXPECT_EQ(dialogs.messages, QStringList{"Файл меню недоступен"}); // menu_t3.txt is missing
    EXPECT_FALSE(heroMenuShownAtTheBox);
    EXPECT_TRUE(form->ListBox1->isVisible());
    // The list is shown even though its file could not be read, and that failure does not keep the
    // hero menu from loading.
    EXPECT_TRUE(form->ListBox2->isVisible());
}

// Start position of view and player, walls, the clicked cell and the expected view. The click is
// in cells of the view, so the target on the map is the view's offset plus the clicked cell.
struct ScrollCase {
    const char* name;
    int viewX, viewY, playerX, playerY;
    std::vector<std::pair<int, int>> walls;
    int column, row; // clicked cell of the view
    int expectViewX, expectViewY;
    // Frames on the map view: one per step (a run starts with a step in place), one per scroll
    // that moved the view, and the closing one.
    int frames;
};

// Names the case in test names, the same from run to run.
void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoScroll : public PlayTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(AutoScroll, TheViewFollowsAClickNearItsEdge) {
    const ScrollCase& c = GetParam();
    form->ViewX = c.viewX;
    form->ViewY = c.viewY;
    placePlayer(c.playerX, c.playerY);
    for (auto [x, y] : c.walls)
        world->Territory[x][y].Kind = Wall;
    // An unexposed window gets no paint events. Waiting before the counter is installed also keeps
    // the first paints out of the count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    PaintCounter counter;
    form->PaintBox1->installEventFilter(&counter);
    rightClickCell(c.column, c.row);
    EXPECT_EQ(form->ViewX, c.expectViewX);
    EXPECT_EQ(form->ViewY, c.expectViewY);
    EXPECT_EQ(counter.paints, c.frames);
    // The marker moves with the map, so it still marks the clicked cell.
    EXPECT_EQ(form->MarkX, (c.column - (c.expectViewX - c.viewX)) * 30 + 15);
    EXPECT_EQ(form->MarkY, (c.row - (c.expectViewY - c.viewY)) * 30 + 15);
}

// Frame sums are steps + scrolls + 1. RightFully walks from column 5 to 17: 12 steps and two in
// place make 14, five scrolls follow, and the marker ends in view column 17 - 5 = 12.
// RightTwoCells aims at 35 + 19 = 54 but the wall at 56 stops it after three steps, so 3 + 2 = 5,
// then two scrolls. CornerScrollsBothWays makes 2 + 2 + 2 = 6 steps and scrolls five times in each
// direction, one frame per move.
INSTANTIATE_TEST_SUITE_P(
    Bands, AutoScroll,
    ::testing::Values(
        ScrollCase{"RightFully", 0, 0, 5, 5, {}, 17, 5, 5, 0, 14 + 5 + 1},
        ScrollCase{"NoRightOnceViewXPlusPlayerXReaches94", 60, 0, 70, 5, {}, 18, 5, 60, 0, 10 + 1},
        // A wall stops the walk at column 57: 35 + 57 and 36 + 57 are below 94, 37 + 57 is not.
        ScrollCase{"RightTwoCells", 35, 0, 60, 5, {{56, 5}}, 19, 5, 37, 0, 5 + 2 + 1},
        ScrollCase{"LeftStopsAtTheEdge", 2, 0, 5, 5, {}, 1, 5, 0, 0, 4 + 2 + 1},
        ScrollCase{"DownFully", 0, 10, 5, 12, {}, 5, 17, 0, 15, 17 + 5 + 1},
        ScrollCase{"UpStopsAtTheEdge", 0, 3, 5, 5, {}, 5, 2, 0, 0, 2 + 3 + 1},
        ScrollCase{"CornerScrollsBothWays", 10, 10, 12, 12, {}, 0, 0, 5, 5, 6 + 10 + 1},
        // Ten scroll calls toward the map's own corner, none of which can move the view.
        ScrollCase{"MapCornerDoesNotScroll", 0, 0, 1, 1, {}, 0, 1, 0, 0, 3 + 0 + 1},
        ScrollCase{"MiddleDoesNotScroll", 10, 10, 12, 12, {}, 4, 16, 10, 10, 18 + 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Walking, TheMiddleButtonDoesNothing) {
    placePlayer(4, 6);
    form->ListBox1->show();
    // An unhandled button must leave everything a walk would change as it was: position, marker
    // and the open menu.
    click(TMouseButton::mbMiddle, 300, 300);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(world->Player.X, 4);
    EXPECT_EQ(form->MarkX, 0);
    EXPECT_TRUE(form->ListBox1->isVisible());
}

TEST_F(Walking, AFailingFrameEndsTheWalkAtThatStep) {
    data.remove(QStringLiteral("hero1.bmp")); // the picture of a step right onto an odd column
    // Cannabis on the cell where the walk breaks off would open a menu if the arrival part still
    // ran.
    world->Territory[5][6].Kind = Cannabis;
    writeMenu("menu_t1.txt", "Покурить\r\n");
    placePlayer(4, 6);
    // The step in place on column 4 uses another picture and succeeds. The next step moves the
    // player to column 5 before its picture fails to load, so the position is already the new one.
    // The error leaves the whole handler: no further steps, no menu, and no scrolling although
    // column 17 lies in the scrolling band.
    rightClickCell(17, 9);
    EXPECT_EQ(world->Player.X, 5);
    EXPECT_EQ(world->Player.Y, 6);
    EXPECT_EQ(frames.size(), 1u); // only the step in place was shown
    EXPECT_EQ(dialogs.exceptions,
              QStringList{"Cannot open file " + QDir::toNativeSeparators(data.path("hero1.bmp"))});
    EXPECT_TRUE(form->ListBox2->isHidden());
    EXPECT_EQ(form->ViewX, 0);
}

TEST_F(Walking, PositionsPastTheViewCountAsItsNearestPixel) {
    struct Row {
        int x, y;
        int expectX, expectY;
    };
    // The view is 600 pixels wide, so x = 600 would be column 20; it is taken as 599, which is
    // column 19. Negative positions count as 0.
    const Row rows[] = {{600, 15, 19, 0}, {-3, 640, 0, 19}, {10000, -10000, 19, 0}};
    for (const Row& row : rows) {
        placePlayer(10, 10);
        // A click at the edge scrolls the view, so it is reset for each row; otherwise the next
        // click would mean a different map cell.
        form->ViewX = 0;
        form->ViewY = 0;
        click(TMouseButton::mbRight, row.x, row.y);
        EXPECT_EQ(world->Player.X, row.expectX) << row.x;
        EXPECT_EQ(world->Player.Y, row.expectY) << row.y;
    }
    EXPECT_TRUE(dialogs.exceptions.isEmpty());
}

} // namespace
