// Robbery and its teachers, seduction and the terrain objects' effects, on a world of its own.
#include "play/Actions.h"

#include "play/Character.h"
#include "support/GroundWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace bf;
using bf::test::character;

namespace {

// World and player are rebuilt through reset(), which SetUp runs before each test and which
// table-driven tests call again for every row, so no row inherits the last one's robbery.
class Actions : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    // Ground everywhere, no characters, the player at (50, 50) with 10 money, 100 health and
    // power 5.
    void reset() {
        // The terrain has to be refilled because a robbery leaves Poop on the player's cell.
        bf::test::fillGround(*world);
        // Each column is cleared to its very end, so the storage row past the grid holds no
        // leftover character either.
        for (auto& column : world->Heroes)
            std::fill(std::begin(column), std::end(column), Hero{});
        // Just these five fields are set. The rest of the player's record, Authority included,
        // keeps its value, so a test that calls reset() again must set those itself.
        player.X = 50;
        player.Y = 50;
        player.Money = 10;
        player.Health = 100;
        player.Power = 5;
    }
    // Looks the cell up from the player's current position at every call, so it follows him if a
    // test moves him.
    Hero& victim() { return world->Heroes[player.X][player.Y]; }

    // Must stay declared above player: members are initialised in declaration order, and the
    // reference binds into this object.
    std::unique_ptr<World> world = std::make_unique<World>();
    Hero& player = world->Player;
};

// The player has 10 money, 100 health and power 5; the weaker one loses all his money, a tie
// goes to the character, and the loser of a robbery is also hit for 10 health.
TEST_F(Actions, TheWeakerOneIsRobbedAndATieGoesToTheCharacter) {
    struct Robbed {
        const char* name;
        std::int32_t kind, power;
        bool won;
        std::int32_t playerMoney, victimMoney, health;
    };
    // Each victim carries 40. Power 4 against 5 gives the player 10 + 40 = 50; at 5 or 6 his 10
    // goes to the victim, making 50, and his health drops from 100 to 90.
    const Robbed cases[] = {
        {"weaker", Nerd, 4, true, 50, 0, 100},
        {"tie", Gopnik, 5, false, 0, 50, 90},
        {"stronger", Teacher, 6, false, 0, 50, 90},
    };
    for (const Robbed& c : cases) {
        reset();
        victim() = character(c.kind, 40, 0, c.power);
        EXPECT_EQ(rob(*world), c.won) << c.name;
        EXPECT_EQ(player.Money, c.playerMoney) << c.name;
        EXPECT_EQ(victim().Money, c.victimMoney) << c.name;
        EXPECT_EQ(player.Health, c.health) << c.name;
        // The cell ends up as Poop whoever wins.
        EXPECT_EQ(world->Territory[50][50].Kind, Poop) << c.name;
    }
}

TEST_F(Actions, RobbedSumsWrapInsteadOfOverflowing) {
    player.Money = std::numeric_limits<std::int32_t>::max();
    // Power 0 loses to 5, so the 2 is added to the maximum: the first unit wraps to the minimum,
    // the second gives minimum + 1.
    victim() = character(Nerd, 2, 0, 0);
    rob(*world);
    EXPECT_EQ(player.Money, std::numeric_limits<std::int32_t>::min() + 1);
}

TEST_F(Actions, TeachersWatchFromFiveCellsBeforeToFourAfter) {
    // From 50 the window runs from 45 to 54 on both axes, so 55 and 44 are just outside. The
    // player's own cell counts as well.
    for (auto [x, y] : {std::pair{45, 45}, {54, 54}, {55, 50}, {50, 55}, {44, 50}, {50, 50}})
        world->Heroes[x][y].Kind = Teacher;
    world->Heroes[46][46].Kind = Nerd;
    // Results come by rising x, not in the order the teachers were placed.
    const std::vector<std::pair<int, int>> expected{{45, 45}, {50, 50}, {54, 54}};
    EXPECT_EQ(watchingTeachers(*world), expected);
}

TEST_F(Actions, AtTheCornerOnlyTheWindowInsideTheGridIsLookedAt) {
    player.X = 0;
    player.Y = 0;
    world->Heroes[4][4].Kind = Teacher;
    world->Heroes[0][0].Kind = Teacher;
    // Around 0 the window would start at -5; it is cut to 0..4, so (4, 4) is the last cell seen.
    EXPECT_EQ(watchingTeachers(*world), (std::vector<std::pair<int, int>>{{0, 0}, {4, 4}}));
    player.X = 99;
    player.Y = 99;
    world->Heroes[99][100].Kind = Teacher; // the storage row counts
    EXPECT_EQ(watchingTeachers(*world), (std::vector<std::pair<int, int>>{{99, 100}}));
}

TEST_F(Actions, ARobberyIsPunishedOnceByEachTeacherWhoSeesIt) {
    using Cells = std::vector<std::pair<int, int>>;
    struct Watched {
        Cells teachers, seenBy;
        std::int32_t standing; // from 5
    };
    // Every witness takes 10 from the starting 5: one leaves -5, three leave -25. The third row
    // lists its teachers out of order to show that seenBy is sorted by the scan.
    const Watched cases[] = {
        {{}, {}, 5},
        {{{47, 48}}, {{47, 48}}, -5},
        {{{54, 54}, {50, 50}, {45, 45}}, {{45, 45}, {50, 50}, {54, 54}}, -25},
        {{{44, 50}, {55, 50}, {50, 44}}, {}, 5}, // out of sight
    };
    for (const Watched& c : cases) {
        reset();
        // Set again for each row, since reset() leaves Authority alone and the penalties would
        // pile up.
        player.Authority[4] = 5;
        for (const auto& [x, y] : c.teachers)
            world->Heroes[x][y].Kind = Teacher;
        // In the third row the teacher at (50, 50) is both the one robbed and a witness.
        const Robbery robbery = commitRobbery(*world);
        EXPECT_TRUE(robbery.won); // power 0 against 5
        EXPECT_EQ(robbery.seenBy, c.seenBy);
        EXPECT_EQ(player.Authority[4], c.standing) << c.teachers.size() << " teachers";
    }
}

// Each hero entry with its text or row, the sound its action plays and what is said instead
// when that file is not there.
TEST(HeroMenu, EntriesInTheirOrderWithTheirSounds) {
    struct Entry {
        HeroAction action;
        const char* text; // null: the seventh row
        const char16_t* sound;
        const char* missing;
    };
    const Entry expected[] = {
        {HeroAction::Rob, "Зашмонать", nullptr, nullptr},
        {HeroAction::OpenBuyPanel, "Купить", u"sounds\\postoi.wav",
         "Ты проебал кудато самый главный саундтрек :("},
        {HeroAction::StartFight, "Испиздить до смерти", u"soundtracks\\gop-mochim.wav",
         "Ты проебал кудато самый главный саундтрек :("},
        {HeroAction::AnswerRudely, nullptr, u"sounds\\nahui.wav", "Звуки по дороге потерялись ??"},
        {HeroAction::Seduce, "Выебать", u"sounds\\eblya.wav", "Звуки по дороге потерялись ??"},
    };
    const auto& entries = heroMenuEntries();
    // Stops the test on a size mismatch, before the loop can index past the expected rows.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const HeroMenuEntry& entry = entries[i];
        const Entry& e = expected[i];
        EXPECT_EQ(entry.action, e.action) << i;
        if (e.text)
            EXPECT_EQ(QString::fromUtf16(entry.entry), QString::fromUtf8(e.text)) << i;
        else
            EXPECT_TRUE(!entry.entry && entry.row == 6) << i;
        // A null pointer becomes an empty string on both sides, so entries without a sound compare
        // equal.
        EXPECT_EQ(entry.sound ? QString::fromUtf16(entry.sound) : QString(),
                  e.sound ? QString::fromUtf16(e.sound) : QString())
            << i;
        EXPECT_EQ(entry.soundMissing ? entry.soundMissing() : QString(),
                  e.missing ? QString::fromUtf8(e.missing) : QString())
            << i;
    }
}

TEST_F(Actions, EachWatchingTeacherCostsTen) {
    player.Authority[4] = 5;
    punishRobbery(player);
    punishRobbery(player);
    // 5 - 10 - 10 = -15; the seduction below then gives 10 back, for -5.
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
        // Replacing the whole record returns Authority and PoopStock to 0 for each entry, but also
        // zeroes the position, which is why X and Y are set again next.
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
