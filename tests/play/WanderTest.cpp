// One wandering tick: one draw per character met off the player's cell, steps only onto empty
// Ground within the bounds, the whole record travelling, and the scan order's consequences.
#include "play/Wander.h"
#include "support/GroundWorld.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

using namespace bf;

namespace {

struct Recorder : WanderObserver {
    std::vector<std::pair<int, int>> marks;
    int accosted = 0;
    void characterMet(int x, int y) override { marks.emplace_back(x, y); }
    void playerAccosted() override { ++accosted; }
};

class Wander : public ::testing::Test {
protected:
    void SetUp() override {
        bf::test::fillGround(*world);
        world->Player.X = 70;
        world->Player.Y = 70;
    }

    Hero& place(int x, int y, std::int32_t kind = Gopnik) {
        Hero& hero = world->Heroes[x][y];
        hero.Kind = kind;
        hero.X = x;
        hero.Y = y;
        hero.Money = 40;
        hero.Health = 90;
        hero.Power = 3;
        hero.Prices[1] = 20;
        return hero;
    }

    // Advances the world's random source until its next draws of random(4) are `draws`.
    void nextDrawsAre(std::initializer_list<int> draws) {
        for (;;) {
            Random peek = world->rng;
            bool same = true;
            for (int r : draws)
                same = same && peek.random(4) == r;
            if (same)
                return;
            world->random(4);
        }
    }
    void nextDrawIs(int r) { nextDrawsAre({r}); }
    // Walls all round (x, y) but above it, so only a draw of 1 moves it, and to a cell the scan
    // has passed.
    void onlyUpIsOpen(int x, int y) {
        world->Territory[x - 1][y].Kind = Wall;
        world->Territory[x + 1][y].Kind = Wall;
        world->Territory[x][y + 1].Kind = Wall;
    }

    // Two random sources in the same state give the same draws from here on.
    static bool sameState(Random a, Random b) {
        for (int i = 0; i < 4; ++i)
            if (a.random(1000000) != b.random(1000000))
                return false;
        return true;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    Recorder recorder;
};

struct BoundCase {
    const char* name;
    int x, y, draw;
    int toX, toY; // where the character ends
    std::int32_t facing;
};

// Names the case in test names, the same from run to run.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class WanderBounds : public Wander, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(WanderBounds, NoStepEndsOutsideOrInRowOrColumnZero) {
    const BoundCase& c = GetParam();
    place(c.x, c.y);
    nextDrawIs(c.draw);
    wanderTick(*world, recorder);
    EXPECT_EQ(world->Heroes[c.toX][c.toY].Kind, Gopnik);
    EXPECT_EQ(world->Heroes[c.toX][c.toY].Facing, c.facing);
    if (c.toX != c.x || c.toY != c.y) {
        EXPECT_EQ(world->Heroes[c.x][c.y].Kind, 0);
    }
}

// Only steps up or left are taken where they can be the last of the tick; a step down or right
// would be met again and draw anew.
INSTANTIATE_TEST_SUITE_P(Bounds, WanderBounds,
                         ::testing::Values(BoundCase{"DownFromRow99Stays", 5, 99, 0, 5, 99, 0},
                                           BoundCase{"UpIntoRow0Stays", 5, 1, 1, 5, 1, 0},
                                           BoundCase{"UpIntoRow1Moves", 5, 2, 1, 5, 1, 2},
                                           BoundCase{"RightFromColumn99Stays", 99, 5, 2, 99, 5, 0},
                                           BoundCase{"LeftIntoColumn0Stays", 1, 5, 3, 1, 5, 0},
                                           BoundCase{"LeftIntoColumn1Moves", 2, 5, 3, 1, 5, 4},
                                           BoundCase{"AlongRow0Left", 5, 0, 3, 4, 0, 4},
                                           BoundCase{"UpAlongColumn0", 0, 5, 1, 0, 4, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wander, TheWholeRecordTravelsAndTheOldCellKeepsAllButKindAndSelection) {
    Hero& hero = place(5, 5);
    hero.Selected = 1;
    const Hero before = hero;
    nextDrawIs(1);
    wanderTick(*world, recorder);
    const Hero& moved = world->Heroes[5][4];
    EXPECT_EQ(moved.Kind, Gopnik);
    EXPECT_EQ(moved.Facing, 2);
    EXPECT_EQ(moved.Selected, 1);
    EXPECT_EQ(moved.X, 5); // the record's own position is not updated
    EXPECT_EQ(moved.Y, 5);
    EXPECT_EQ(moved.Money, 40);
    EXPECT_EQ(moved.Prices[1], 20);
    const Hero& old = world->Heroes[5][5];
    EXPECT_EQ(old.Kind, 0);
    EXPECT_EQ(old.Selected, 0);
    EXPECT_EQ(old.Money, before.Money);
    EXPECT_EQ(old.Health, before.Health);
    EXPECT_EQ(old.Power, before.Power);
    EXPECT_EQ(old.Prices[1], before.Prices[1]);
}

TEST_F(Wander, OccupiedOrNonGroundTargetsBlockButTheOwnCellMayBeAnything) {
    place(10, 10);
    world->Territory[10][10].Kind = Poop;  // own cell: no matter
    world->Heroes[10][9].Kind = EmptyHero; // '0' counts as taken
    nextDrawIs(1);
    wanderTick(*world, recorder);
    EXPECT_EQ(world->Heroes[10][10].Kind, Gopnik);

    const std::int32_t blocking[] = {Wall, Cannabis, BloodPuddle, Poop, ShopTile, 0};
    for (std::int32_t terrain : blocking) {
        world->Heroes[10][9].Kind = NoHero;
        world->Territory[10][9].Kind = terrain;
        nextDrawIs(1);
        wanderTick(*world, recorder);
        EXPECT_EQ(world->Heroes[10][10].Kind, Gopnik) << terrain;
    }
}

TEST_F(Wander, TheCharacterOnThePlayersCellNeverMovesAndDrawsNothing) {
    place(70, 70);
    const Random before = world->rng;
    wanderTick(*world, recorder);
    EXPECT_EQ(world->Heroes[70][70].Kind, Gopnik);
    EXPECT_TRUE(sameState(before, world->rng));
    EXPECT_EQ(recorder.marks, (std::vector<std::pair<int, int>>{{70, 70}}));
}

TEST_F(Wander, ACharacterSteppingOntoThePlayerAccostsHimAndStaysThere) {
    place(70, 69);
    nextDrawIs(0);
    wanderTick(*world, recorder);
    EXPECT_EQ(recorder.accosted, 1);
    EXPECT_EQ(world->Heroes[70][70].Kind, Gopnik);
    EXPECT_EQ(world->Heroes[70][70].Facing, 1);
    EXPECT_EQ(recorder.marks, (std::vector<std::pair<int, int>>{{70, 69}, {70, 70}}));
    wanderTick(*world, recorder);
    EXPECT_EQ(world->Heroes[70][70].Kind, Gopnik);
}

TEST_F(Wander, AStepDownIsMetAgainInTheSameTickWithAFreshDraw) {
    place(5, 5);
    // Where it lands, every way on is blocked, so its second draw cannot move it.
    world->Territory[5][5].Kind = Poop;
    world->Territory[5][7].Kind = Wall;
    world->Territory[4][6].Kind = Wall;
    world->Territory[6][6].Kind = Wall;
    nextDrawIs(0);
    Random expected = world->rng;
    expected.random(4);
    expected.random(4);
    wanderTick(*world, recorder);
    EXPECT_EQ(world->Heroes[5][6].Kind, Gopnik);
    EXPECT_EQ(world->Heroes[5][6].Facing, 1);
    EXPECT_EQ(recorder.marks, (std::vector<std::pair<int, int>>{{5, 5}, {5, 6}}));
    EXPECT_TRUE(sameState(expected, world->rng));
}

TEST_F(Wander, ColumnsAreScannedOuterAndRowsInner) {
    // A lies in an earlier column, B in an earlier row: scanning x outer, A draws first.
    place(10, 20); // A
    place(20, 10); // B
    onlyUpIsOpen(10, 20);
    onlyUpIsOpen(20, 10);
    nextDrawsAre({1, 0});
    wanderTick(*world, recorder);
    EXPECT_EQ(world->Heroes[10][19].Kind, Gopnik); // A drew 1 and stepped up
    EXPECT_EQ(world->Heroes[10][20].Kind, NoHero);
    EXPECT_EQ(world->Heroes[20][10].Kind, Gopnik); // B drew 0 into a wall and stayed
    EXPECT_EQ(world->Heroes[20][9].Kind, NoHero);
    EXPECT_EQ(recorder.marks, (std::vector<std::pair<int, int>>{{10, 20}, {20, 10}}));
}

TEST_F(Wander, OneDrawPerCharacterMetAndNoneForEmptyCells) {
    place(20, 20, Nerd);
    place(30, 30, Wanderer);
    world->Heroes[40][40].Kind = EmptyHero;
    world->Heroes[50][100].Kind = Gopnik; // row 100 is never scanned
    // Walls all round, so neither can move and each draws once.
    for (int c : {20, 30}) {
        world->Territory[c + 1][c].Kind = Wall;
        world->Territory[c - 1][c].Kind = Wall;
        world->Territory[c][c + 1].Kind = Wall;
        world->Territory[c][c - 1].Kind = Wall;
    }
    Random expected = world->rng;
    expected.random(4);
    expected.random(4);
    wanderTick(*world, recorder);
    EXPECT_TRUE(sameState(expected, world->rng));
    EXPECT_EQ(recorder.marks, (std::vector<std::pair<int, int>>{{20, 20}, {30, 30}}));
}

} // namespace
