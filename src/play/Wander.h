// One tick of the characters' wandering over the map.
#pragma once

#include "world/World.h"

namespace bf {

// What a tick shows on the way: a mark for every character met, and the player being accosted.
class WanderObserver {
public:
    virtual ~WanderObserver() = default;
    virtual void characterMet(int x, int y) = 0;
    virtual void playerAccosted() = 0;
};

// Scans columns 0..99 and, within each, rows 0..99. Every character met is marked; unless it
// stands on the player's cell it draws one random(4) and steps down, up, right or left onto an
// empty Ground cell, never ending in row 0 or column 0. A character that stepped down or right
// is met again later in the same scan.
void wanderTick(World& world, WanderObserver& observer);

} // namespace bf
