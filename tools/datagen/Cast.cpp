// The player starts with money 10, health 100 and power 1: nerds can be robbed and beaten at
// once, gopniks and dealers only after eating poop and drinking blood.
#include "Cast.h"

#include <stdexcept>

namespace datagen {
namespace {

struct Range {
    int lo, hi;
};

struct Stats {
    Range money, health, power;
    bool sells;
    std::array<int, 6> authority; // kinds 1 … 5 get their presets from the game on loading
};

const Stats kStats[] = {
    {{5, 40}, {90, 130}, {4, 8}, false, {0, 100, 0, 0, 0, 0}},
    {{15, 50}, {30, 60}, {0, 1}, false, {100, 0, 0, 0, 0, 0}},
    {{10, 30}, {60, 90}, {2, 3}, false, {0, 0, 100, 0, 0, 0}},
    {{30, 90}, {70, 100}, {3, 5}, false, {0, 0, 0, 100, 0, 0}},
    {{50, 120}, {60, 90}, {2, 3}, false, {0, 0, 0, 0, 100, 0}},
    {{0, 8}, {20, 50}, {1, 2}, true, {5, 10, 20, 10, 0, 0}},
    {{100, 300}, {110, 150}, {5, 9}, true, {10, 40, 30, 30, 0, 0}},
    {{7, 7}, {200, 200}, {12, 12}, false, {50, 50, 50, 50, 50, 0}},
};

} // namespace

Character makeCharacter(int digit, Random& rng) {
    if (digit < 1 || digit > 8) {
        throw std::logic_error("no hero kind " + std::to_string(digit));
    }
    const Stats& s = kStats[digit - 1];
    Character c;
    c.Kind = '0' + digit;
    c.Money = rng.between(s.money.lo, s.money.hi);
    c.Health = rng.between(s.health.lo, s.health.hi);
    c.Power = rng.between(s.power.lo, s.power.hi);
    // The goods are described by exactly these three price texts.
    c.Prices = s.sells ? std::array<int, 3>{10, 20, 30} : std::array<int, 3>{};
    c.Authority = s.authority;
    return c;
}

} // namespace datagen
