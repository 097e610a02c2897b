// Robbery and its teachers, seduction and the terrain objects' effects, on a world of its own.
#include "play/Actions.h"

#include "play/Character.h"
#include "support/GroundWorld.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace bf;
using bf::test::character;

namespace {

class Actions : public ::testing::Test {
protected:
    void SetUp() override {
        bf::test::fillGround(*world);
        player.X = 50;
        player.Y = 50;
        player.Money = 10;
        player.Health = 100;
        player.Power = 5;
    }
    Hero& victim() { return world->Heroes[player.X][player.Y]; }

    std::unique_ptr<World> world = std::make_unique<World>();
    Hero& player = world->Player;
};

TEST_F(Actions, RobbingAWeakerCharacterTakesItsMoneyAndLeavesPoop) {
    victim() = character(Nerd, 40, 0, 4);
    EXPECT_TRUE(rob(*world));
    EXPECT_EQ(player.Money, 50);
    EXPECT_EQ(victim().Money, 0);
    EXPECT_EQ(player.Health, 100);
    EXPECT_EQ(world->Territory[50][50].Kind, Poop);
}

TEST_F(Actions, RobbingATieGoesToTheCharacter) {
    victim() = character(Gopnik, 40, 0, 5);
    EXPECT_FALSE(rob(*world));
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(victim().Money, 50);
    EXPECT_EQ(player.Health, 90);
    EXPECT_EQ(world->Territory[50][50].Kind, Poop);
}

TEST_F(Actions, RobbedSumsWrapInsteadOfOverflowing) {
    player.Money = std::numeric_limits<std::int32_t>::max();
    victim() = character(Nerd, 2, 0, 0);
    rob(*world);
    EXPECT_EQ(player.Money, std::numeric_limits<std::int32_t>::min() + 1);
}

TEST_F(Actions, TeachersWatchFromFiveCellsBeforeToFourAfter) {
    for (auto [x, y] : {std::pair{45, 45}, {54, 54}, {55, 50}, {50, 55}, {44, 50}, {50, 50}})
        world->Heroes[x][y].Kind = Teacher;
    world->Heroes[46][46].Kind = Nerd;
    const std::vector<std::pair<int, int>> expected{{45, 45}, {50, 50}, {54, 54}};
    EXPECT_EQ(watchingTeachers(*world), expected);
}

TEST_F(Actions, AtTheCornerOnlyTheWindowInsideTheGridIsLookedAt) {
    player.X = 0;
    player.Y = 0;
    world->Heroes[4][4].Kind = Teacher;
    world->Heroes[0][0].Kind = Teacher;
    EXPECT_EQ(watchingTeachers(*world), (std::vector<std::pair<int, int>>{{0, 0}, {4, 4}}));
    player.X = 99;
    player.Y = 99;
    world->Heroes[99][100].Kind = Teacher; // the storage row counts
    EXPECT_EQ(watchingTeachers(*world), (std::vector<std::pair<int, int>>{{99, 100}}));
}

TEST_F(Actions, EachWatchingTeacherCostsTen) {
    player.Authority[4] = 5;
    punishRobbery(player);
    punishRobbery(player);
    EXPECT_EQ(player.Authority[4], -15);
    seduce(player);
    EXPECT_EQ(player.Authority[4], -5);
}

struct TerrainCase {
    const char* entry;
    std::int32_t power, poop, health;
    std::array<std::int32_t, 8> authority; // from all at 0
    const char* messageStart;
};

TEST_F(Actions, TerrainEntriesInTheirOrderWithTheirEffectsAndMessages) {
    const TerrainCase cases[] = {
        {"Съесть каку", 10, 0, 100, {-10, -10, -10, -10, -10, -10, -10, -10}, "Энергия какашек"},
        {"Положить в вещмешок", 5, 10, 100, {}, "Какашка в рюкзаке"},
        {"Искупаться в фекалиях", 5, 0, 100, {0, 0, 0, 10, 0, 0, 0, 0}, "Купание в какашках"},
        {"Выпить кровь !!!", 5, 0, 110, {}, "Питье крови"},
        {"Покурить", 5, 0, 105, {0, 10, 0, 0, -10, 0, 0, 0}, "Куря ганджу"},
    };
    const auto& actions = terrainActions();
    ASSERT_EQ(actions.size(), std::size(cases));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const TerrainCase& c = cases[i];
        player = character(0, 10, 100, 5);
        player.X = player.Y = 50;
        world->Territory[50][50].Kind = Poop;
        EXPECT_EQ(QString::fromUtf16(actions[i].entry), QString::fromUtf8(c.entry));
        useTerrainObject(*world, actions[i]);
        EXPECT_EQ(player.Power, c.power) << c.entry;
        EXPECT_EQ(player.PoopStock, c.poop) << c.entry;
        EXPECT_EQ(player.Health, c.health) << c.entry;
        for (int a = 0; a < 8; ++a)
            EXPECT_EQ(player.Authority[a], c.authority[a]) << c.entry << " authority " << a;
        EXPECT_TRUE(
            QString::fromUtf16(actions[i].message).startsWith(QString::fromUtf8(c.messageStart)));
        EXPECT_EQ(world->Territory[50][50].Kind, Ground) << "used up: " << c.entry;
    }
    EXPECT_EQ(QString::fromUtf16(actions[4].message),
              "Куря ганджу, иммунитет вашего организма растет - Здоровье +5.И учителя уважают "
              "ваш выбор Авторитет +1");
}

} // namespace
