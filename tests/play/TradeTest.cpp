// A purchase always costs the second price and zeroes the first; a price entry is described
// by its text alone.
#include "play/Trade.h"

#include "play/Character.h"

#include <gtest/gtest.h>
#include <memory>

using namespace bf;
using bf::test::character;

// Buys twice from a seller on the player's cell and follows the money on both sides, then looks up
// goods by the text of their price.
TEST(Trade, APurchaseCostsTheSecondPriceAndZeroesTheFirst) {
    auto world = std::make_unique<World>();
    Hero& seller = world->Heroes[0][0];
    seller = character(Dealer, 0, 0, 0);
    seller.Prices[0] = 10;
    seller.Prices[1] = 20;
    seller.Prices[2] = 30;
    // Less than the price of 20, yet the purchase goes through: 5 - 20 = -15, and the second one
    // gives -35.
    world->Player.Money = 5;
    buy(*world);
    EXPECT_EQ(seller.Prices[0], 0);
    EXPECT_EQ(seller.Prices[1], 20);
    EXPECT_EQ(seller.Prices[2], 30);
    EXPECT_EQ(seller.Money, 20);
    EXPECT_EQ(world->Player.Money, -15);
    buy(*world);
    EXPECT_EQ(seller.Money, 40);
    EXPECT_EQ(world->Player.Money, -35);
}

TEST(Trade, OnlyTheThreeKnownPricesAreDescribed) {
    EXPECT_EQ(goodsOfPrice("10"), "гавномет обыкновенный");
    EXPECT_EQ(goodsOfPrice("20"), "рогатка (для метания говна)");
    EXPECT_EQ(goodsOfPrice("30"), "говномет продвинутый");
    // The text must match exactly: "010" and " 10" have the value ten but find nothing.
    for (const char* other : {"0", "15", "010", " 10", "-10"})
        EXPECT_FALSE(goodsOfPrice(other)) << other;
}
