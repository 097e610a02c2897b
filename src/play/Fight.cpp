// One fight tick.
#include "play/Fight.h"

#include "play/Wrap.h"

namespace bf {

// Changes two records in place, the player's and the one on the player's cell, so moving the
// player between ticks changes the opponent.
bool fightAccepted(const World& world) {
    return world.Heroes[world.Player.X][world.Player.Y].Health < world.Player.Health;
}

FightTick fightTick(World& world) {
    Hero& player = world.Player;
    Hero& opponent = world.Heroes[player.X][player.Y];
    if (opponent.Health >= 1) {
        // The opponent strikes back even when this blow finishes it: health 1 against power 3
        // becomes -2, and Death comes on the next call.
        opponent.Health = wrapSub(opponent.Health, player.Power);
        player.Health = wrapSub(player.Health, opponent.Power);
        return FightTick::Blow;
    }
    opponent.Kind = NoHero;
    world.Territory[player.X][player.Y].Kind = BloodPuddle;
    return FightTick::Death;
}

} // namespace bf
