// The player's values when the window is created.
#pragma once

#include "world/World.h"

namespace bf {

// On cell (0, 0) with 10 money, 100 health, 10 standing with groups 0 to 5 (the last two
// groups and every other field keep what they hold) and a hit power of 1.
void giveStartingValues(Hero& player);

} // namespace bf
