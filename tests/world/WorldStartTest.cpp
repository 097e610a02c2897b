// A world as it is made: no characters, unloaded terrain, and a random source that repeats.
#include "world/World.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using namespace bf;

TEST(WorldStart, StaticInitialisationHasNoCharactersAndUnloadedTerrain) {
    auto world = std::make_unique<World>();
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y) {
            const TerrainCell& cell = world->Territory[x][y];
            ASSERT_EQ(cell.Kind, 0);
            ASSERT_EQ(cell.Amount, 100);
            ASSERT_EQ(cell.Selected, 0);
            const Hero& hero = world->Heroes[x][y];
            ASSERT_EQ(std::memcmp(&hero, &world->Player, sizeof(Hero)), 0);
        }
    EXPECT_EQ(world->Player.Money, 0);
}

TEST(WorldStart, RandomIsRepeatableAndInRange) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    for (int i = 0; i < 1000; ++i) {
        const int a = first->random(4);
        ASSERT_EQ(a, second->random(4));
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 4);
    }
    EXPECT_EQ(first->random(0), 0);
    int seen[100] = {};
    for (int i = 0; i < 10000; ++i)
        ++seen[first->random(100)];
    for (int v : seen)
        EXPECT_GT(v, 0); // every value of the range comes up
}
