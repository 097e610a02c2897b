// A walk goes along x, then along y, each run starting in place on the player's cell; a wall
// ends only its own run. The cell arrived on decides what is offered, and a click near an
// edge of the view scrolls it.
#include "play/Walk.h"
#include "support/GroundWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace bf;

namespace bf {
// Plans walks over a grid with chosen walls and compares every step, then checks what the cell
// arrived on offers and when the view scrolls. A planned walk is a list of steps, each with its
// axis, the cell reached on that axis and the picture shown. The vertical run uses the column
// where the horizontal one stopped, so a wall met early changes the rest of the path. This printer
// makes a failed comparison readable.
void PrintTo(const WalkStep& s, std::ostream* os) {
    *os << (s.horizontal ? "x=" : "y=") << s.cell << " frame " << s.heroFrame;
}
} // namespace bf

namespace {

constexpr bool H = true, V = false;

struct WalkCase {
    const char* name;
    std::vector<std::pair<int, int>> walls;
    int toX, toY;
    std::vector<WalkStep> steps; // from (4, 6)
};

// Names the case in test names, the same from run to run.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkCases : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkCases, StepsAndPictures) {
    auto world = bf::test::groundWorld();
    for (auto [x, y] : GetParam().walls)
        world->Territory[x][y].Kind = Wall;
    EXPECT_EQ(planWalk(world->Territory, 4, 6, GetParam().toX, GetParam().toY), GetParam().steps);
}

// The picture depends on the direction and on whether the cell's number is even or odd: right 5 or
// 1, left 6 or 2, down 7 or 3, up 8 or 4. A run without distance takes the left or up picture, as
// its target is not greater than its start. In the fourth case the wall at (6, 6) stops the walk
// in column 5, and the way down to row 8 continues there.
INSTANTIATE_TEST_SUITE_P(
    Walks, WalkCases,
    ::testing::Values(
        // In place twice: a "left" step on an even column, an "up" step on an even row.
        WalkCase{"OwnCell", {}, 4, 6, {{H, 4, 6}, {V, 6, 8}}},
        WalkCase{"ThreeRight", {}, 7, 6, {{H, 4, 5}, {H, 5, 1}, {H, 6, 5}, {H, 7, 1}, {V, 6, 8}}},
        WalkCase{"LeftAndUp",
                 {},
                 1,
                 3,
                 {{H, 4, 6},
                  {H, 3, 2},
                  {H, 2, 6},
                  {H, 1, 2},
                  {V, 6, 8},
                  {V, 5, 4},
                  {V, 4, 8},
                  {V, 3, 4}}},
        WalkCase{"WallInTheRowEndsOnlyTheHorizontalRun",
                 {{6, 6}},
                 8,
                 8,
                 {{H, 4, 5}, {H, 5, 1}, {V, 6, 7}, {V, 7, 3}, {V, 8, 7}}},
        WalkCase{"WallInTheColumnEndsOnlyTheVerticalRun",
                 {{7, 8}},
                 7,
                 9,
                 {{H, 4, 5}, {H, 5, 1}, {H, 6, 5}, {H, 7, 1}, {V, 6, 7}, {V, 7, 3}}},
        WalkCase{"ClickOnAWallStopsBeforeIt",
                 {{7, 6}},
                 7,
                 6,
                 {{H, 4, 5}, {H, 5, 1}, {H, 6, 5}, {V, 6, 8}}},
        WalkCase{"StandingOnAWallMovesOnNeitherAxis", {{4, 6}}, 9, 9, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Arrival, TheTerrainDecidesWhatIsOffered) {
    struct Row {
        std::int32_t kind;
        TerrainArrival terrain;
        int menu;
    };
    // Only the three objects carry a menu number; everywhere else it is 0. Kinds outside the known
    // ones, such as -1 and 10, offer nothing.
    const Row rows[] = {{Wall, TerrainArrival::WallBox, 0},
                        {Cannabis, TerrainArrival::TerrainMenu, 1},
                        {BloodPuddle, TerrainArrival::TerrainMenu, 2},
                        {Poop, TerrainArrival::TerrainMenu, 3},
                        {ShopTile, TerrainArrival::Shop, 0},
                        {Ground, TerrainArrival::Nothing, 0},
                        {0, TerrainArrival::Nothing, 0},
                        {-1, TerrainArrival::Nothing, 0},
                        {10, TerrainArrival::Nothing, 0}};
    for (const Row& row : rows) {
        const Arrival arrival = arrivalOn(row.kind);
        EXPECT_EQ(arrival.terrain, row.terrain) << row.kind;
        EXPECT_EQ(arrival.terrainMenu, row.menu) << row.kind;
    }
}

TEST(AutoScroll, TheOuterFourColumnsAndRowsOfTheViewScroll) {
    struct Row {
        int x, y;
        bool right, left, down, up;
    };
    // Cells are 30 pixels wide, and the rows test both sides of a limit: x = 119 scrolls left but
    // 120 does not, y = 509 leaves the view alone but 510 scrolls down. The last row lies in a
    // corner, where two directions hold at once.
    const Row rows[] = {{3 * 30 + 29, 4 * 30, false, true, false, false},
                        {4 * 30, 16 * 30 + 29, false, false, false, false},
                        {17 * 30, 10 * 30, true, false, false, false},
                        {10 * 30, 17 * 30, false, false, true, false},
                        {10 * 30, 3 * 30, false, false, false, true},
                        {599, 0, true, false, false, true}};
    for (const Row& row : rows) {
        const EdgeBands bands = autoScrollBands(row.x, row.y);
        EXPECT_EQ(bands.right, row.right) << row.x << "," << row.y;
        EXPECT_EQ(bands.left, row.left) << row.x << "," << row.y;
        EXPECT_EQ(bands.down, row.down) << row.x << "," << row.y;
        EXPECT_EQ(bands.up, row.up) << row.x << "," << row.y;
    }
}

TEST(AutoScroll, RightOnlyWhileViewXPlusPlayerXIsBelow94) {
    // 35 + 58 = 93 is still below the limit, while 36 + 58 = 94 is not.
    EXPECT_TRUE(mayAutoScrollRight(35, 58));
    EXPECT_FALSE(mayAutoScrollRight(36, 58));
    EXPECT_FALSE(mayAutoScrollRight(60, 78));
    EXPECT_FALSE(mayAutoScrollRight(0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace
