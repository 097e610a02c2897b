// A world whose every terrain cell is Ground, rows 100 included, with no characters: where the
// terrain is not the point, nothing blocks a walk or a wandering step.
#pragma once

#include "world/World.h"

#include <memory>

namespace bf::test {

inline void fillGround(World& world) {
    for (auto& column : world.Territory)
        for (auto& cell : column)
            cell.Kind = Ground;
}

// The world is too big for the stack.
inline std::unique_ptr<World> groundWorld() {
    auto world = std::make_unique<World>();
    fillGround(*world);
    return world;
}

} // namespace bf::test
