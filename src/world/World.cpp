// Kind lookups, the random source and the world's start values.
#include "world/World.h"

#include <cstring>

namespace bf {

int Random::random(int n) {
    if (n == 0)
        return 0;
    // xorshift32: cheap, full period, and the same sequence from the same fixed start.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    const std::uint32_t value = state_ >> 1; // a non-negative 31-bit number
    return static_cast<int>(value %
                            static_cast<std::uint32_t>(n < 0 ? -static_cast<std::int64_t>(n) : n));
}

World::World() {
    reset();
}

void World::reset() {
    std::memset(Territory, 0, sizeof Territory);
    std::memset(Heroes, 0, sizeof Heroes);
    std::memset(&Player, 0, sizeof Player);
    for (auto& column : Territory)
        for (auto& cell : column)
            cell.Amount = 100;
    rng = Random{};
}

} // namespace bf
