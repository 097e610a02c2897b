// Characters of each hero kind with values that make sense against the player's start.
#pragma once

#include "Random.h"
#include "WorldMap.h"

namespace datagen {

// digit is the hero kind "1" … "8" as a number 1 … 8.
Character makeCharacter(int digit, Random& rng);

} // namespace datagen
