// The fields of a character that the heroes file stores, written once: in the order of its
// line, each with the column the reader takes it from and, for two prices, the column before it
// where the writer repeats it and which the reader skips. The reader, the writer, the check of a
// save read back and the editor's values are all made from this list.
#pragma once

#include "world/World.h"

#include <cstdint>

// X(field, column, copy column): the field as the record spells it; -1: no copy.
#define BF_HERO_VALUE_FIELDS(X)                                                                    \
    X(Money, 1, -1)                                                                                \
    X(Health, 2, -1)                                                                               \
    X(Power, 3, -1)                                                                                \
    X(Prices[0], 4, -1)                                                                            \
    X(Prices[1], 6, 5)                                                                             \
    X(Prices[2], 8, 7)                                                                             \
    X(Authority[0], 10, -1)                                                                        \
    X(Authority[1], 11, -1)                                                                        \
    X(Authority[2], 12, -1)                                                                        \
    X(Authority[3], 13, -1)                                                                        \
    X(Authority[4], 14, -1)                                                                        \
    X(Authority[5], 15, -1)
// With the Kind first: every field of the line but the next element's Kind.
#define BF_HERO_FILE_FIELDS(X) X(Kind, 0, -1) BF_HERO_VALUE_FIELDS(X)

namespace bf {

struct HeroField {
    const char* name; // "Kind", "Money", "Prices[1]", "Authority[5]"
    int column;
    int copyColumn; // -1: none
    std::int32_t (*get)(const Hero& hero);
    void (*set)(Hero& hero, std::int32_t value);
};

#define BF_HERO_FIELD(field, column, copy)                                                         \
    HeroField{#field, column, copy, [](const Hero& h) { return h.field; },                         \
              [](Hero& h, std::int32_t value) { h.field = value; }},
inline constexpr HeroField HeroFileFields[] = {BF_HERO_FILE_FIELDS(BF_HERO_FIELD)};
#undef BF_HERO_FIELD

// The column of a character's line that holds the Kind of the element on the next line.
inline constexpr int NextKindColumn = 9;

} // namespace bf
