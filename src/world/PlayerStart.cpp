// The player's starting values.
#include "world/PlayerStart.h"

namespace bf {

// Overwrites the player's fields in place, one loop giving groups 0 to 5 the same standing.
void giveStartingValues(Hero& player) {
    player.X = StartX;
    player.Y = StartY;
    player.Money = StartMoney;
    player.Health = StartHealth;
    for (int group = 0; group <= 5; ++group)
        player.Authority[group] = StartStanding;
    player.Power = StartPower;
}

} // namespace bf
