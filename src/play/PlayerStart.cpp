// The player's starting values.
#include "play/PlayerStart.h"

namespace bf {

void giveStartingValues(Hero& player) {
    player.X = 0;
    player.Y = 0;
    player.Money = 10;
    player.Health = 100;
    for (int group = 0; group <= 5; ++group)
        player.Authority[group] = 10;
    player.Power = 1;
}

} // namespace bf
