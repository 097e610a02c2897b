// A fight tick against whoever stands under the player: blows while the opponent's health is
// 1 or more, then its death and a blood puddle.
#include "play/Fight.h"

#include "play/Character.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace bf;
using bf::test::character;

namespace {

// Runs fight ticks on a world where the player stays at (0, 0), so the opponent is the record in
// that cell. Acceptance is checked first, then each tick either trades one blow both ways or, once
// the opponent's health is below 1, ends the fight without a blow.
class Fight : public ::testing::Test {
protected:
    std::unique_ptr<World> world = std::make_unique<World>();
    Hero& player = world->Player;
    Hero& opponent = world->Heroes[0][0];
};

TEST_F(Fight, ThreeBlowsThenDeathLeaveTheExamplesHealth) {
    opponent = character(Gopnik, 0, 3, 7);
    world->Territory[0][0].Kind = Cannabis;
    player.Health = 100;
    player.Power = 1;
    ASSERT_TRUE(fightAccepted(*world));
    // Each blow takes 1 from the opponent and 7 from the player: 100, 93, 86, 79. At health 0 the
    // fourth tick is the death, so the player stays at 79.
    const int healths[3][2] = {{2, 93}, {1, 86}, {0, 79}};
    for (const auto& h : healths) {
        EXPECT_EQ(fightTick(*world), FightTick::Blow);
        EXPECT_EQ(opponent.Health, h[0]);
        EXPECT_EQ(player.Health, h[1]);
    }
    EXPECT_EQ(fightTick(*world), FightTick::Death);
    EXPECT_EQ(opponent.Kind, 0);
    EXPECT_EQ(opponent.Power, 7); // only the kind goes
    EXPECT_EQ(world->Territory[0][0].Kind, BloodPuddle);
    EXPECT_EQ(player.Health, 79);
}

TEST_F(Fight, ATieIsRefusedAndAnEmptyCellDiesAtOnce) {
    opponent = character(Nerd, 0, 50, 0);
    player.Health = 50;
    EXPECT_FALSE(fightAccepted(*world));
    opponent = Hero{};
    player.Health = 100;
    EXPECT_TRUE(fightAccepted(*world));
    EXPECT_EQ(fightTick(*world), FightTick::Death);
    EXPECT_EQ(world->Territory[0][0].Kind, BloodPuddle);
}

TEST_F(Fight, BlowsWrapRatherThanOverflow) {
    opponent = character(Nerd, 0, 1, std::numeric_limits<std::int32_t>::max());
    player.Health = -10;
    player.Power = std::numeric_limits<std::int32_t>::min();
    fightTick(*world);
    // 1 - (-2^31) is 2^31 + 1, one step past the wrap to the minimum.
    EXPECT_EQ(opponent.Health, std::numeric_limits<std::int32_t>::min() + 1);
    EXPECT_EQ(player.Health, 2147483639); // -10 - (2^31 - 1), modulo 2^32
}

} // namespace
