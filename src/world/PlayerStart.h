// The player's values when the window is created: where he stands and what he has.
#pragma once

#include "world/World.h"

#include <cstdint>

namespace bf {

inline constexpr int StartX = 0;
inline constexpr int StartY = 0;
inline constexpr std::int32_t StartMoney = 10;
inline constexpr std::int32_t StartHealth = 100;
inline constexpr std::int32_t StartStanding = 10; // with each of groups 0 to 5
inline constexpr std::int32_t StartPower = 1;

// On cell (StartX, StartY) with the start's money, health, standings and hit power; the last two
// groups and every other field keep what they hold.
void giveStartingValues(Hero& player);

} // namespace bf
