// Fights: the start's test and one exchange of blows, always against the record under the
// player at that moment.
#pragma once

#include "world/World.h"

namespace bf {

// A fight starts only against a character less healthy than the player; a tie is refused.
bool fightAccepted(const World& world);

enum class FightTick { Blow, Death };

// While the opponent's health is 1 or more both hit once, the player first. Otherwise the
// opponent vanishes (only its Kind goes) and leaves a blood puddle under the player.
FightTick fightTick(World& world);

} // namespace bf
