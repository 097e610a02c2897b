// A character record for the play rules' tests: every field 0 but those given.
#pragma once

#include "world/World.h"

namespace bf::test {

inline Hero character(std::int32_t kind, std::int32_t money, std::int32_t health,
                      std::int32_t power) {
    Hero hero{};
    hero.Kind = kind;
    hero.Money = money;
    hero.Health = health;
    hero.Power = power;
    return hero;
}

} // namespace bf::test
