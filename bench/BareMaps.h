// The bare baselines of the map files: the plainest reading of the bytes into the grids and
// formatting of the grids into bytes, with none of the game's progress, observers or checks.
#pragma once

#include "world/World.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bf::bench {

// Text-mode reading, one character per cell and 101 per column, a random amount for each.
void bareTerritory(World& world, const std::vector<char>& bytes);

// One pass over the bytes, one line per element: the empty element's line (most of any map) by
// one comparison, any other by a plain loop over its digits; the values stored as the reader
// stores them, the sixteen slots carried from line to line.
void bareHeroes(World& world, const std::vector<char>& bytes);

// The sixteen slots of a heroes line stored in a character as the reader stores them.
inline void storeBareSlots(Hero& h, const std::int32_t* s) {
    h.Kind = s[0];
    h.Money = s[1];
    h.Health = s[2];
    h.Power = s[3];
    h.Prices[0] = s[4];
    h.Prices[1] = s[6];
    h.Prices[2] = s[8];
    for (int i = 0; i < 6; ++i)
        h.Authority[i] = s[10 + i];
}

// The formatters write into a buffer the caller made once, room enough for any world, and give
// the size written: the plainest formatting of the same bytes, with no buffer to make or grow.
inline constexpr std::size_t TerritoryRoom = std::size_t{MapWidth} * (MapHeight + 2);
inline constexpr std::size_t HeroesRoom = std::size_t{MapWidth} * GridHeight * (16 * 12 + 1);

std::size_t territoryBare(const World& world, char* out);
// std::to_chars of every value.
std::size_t heroesBare(const World& world, char* out);

} // namespace bf::bench
