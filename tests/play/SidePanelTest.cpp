// The side panel's captions and the defeat test.
#include "play/SidePanel.h"

#include <gtest/gtest.h>

using namespace bf;

// Fills a player's record and checks the nine captions built from it, then the health at which he
// counts as defeated.
TEST(SidePanel, CaptionsAreTitleColonBlankAndDecimalValue) {
    Hero player{};
    player.Money = -15;
    player.Health = 100;
    // Distinct values show which field feeds which caption: 10 to 50 come from the first five
    // entries, while 60 to 80 appear nowhere.
    for (int i = 0; i < 8; ++i)
        player.Authority[i] = 10 * (i + 1);
    player.Power = 12345;
    player.PoopStock = 7;
    const auto captions = sidePanelCaptions(player);
    const std::array<QString, 9> expected{
        "Деньги: -15",   "Здоровье: 100",  "У ботаников: 10",   "У гопников: 20",  "У реперов: 30",
        "У нефоров: 40", "У учителей: 50", "Сила удара: 12345", "Запас какашек: 7"};
    EXPECT_EQ(captions, expected);
}

TEST(SidePanel, DefeatIsHealthBelowZero) {
    Hero player{};
    player.Health = 0;
    EXPECT_FALSE(isDefeated(player));
    player.Health = -1;
    EXPECT_TRUE(isDefeated(player));
}
