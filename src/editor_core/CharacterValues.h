// The values of a character the heroes file stores, as the inspector shows and edits them.
#pragma once

#include "world/HeroFields.h"
#include "world/World.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace bf::editor {

// Standings stored in the file: Authority[0..5] (among nerds, gopniks, neformals, rappers,
// teachers; [5] is kept but never shown by the game).
inline constexpr int StoredStandings = 6;

// The heroes file's fields of a character but its Kind (BF_HERO_VALUE_FIELDS), by the record's
// names.
struct CharacterValues {
    std::int32_t Money = 0;
    std::int32_t Health = 0;
    std::int32_t Power = 0;
    std::int32_t Prices[3] = {};
    std::int32_t Authority[StoredStandings] = {};
    friend bool operator==(const CharacterValues&, const CharacterValues&) = default;
};

// The values in the inspector's order: Money, Health, Power, Prices[0..2], Authority[0..5].
inline constexpr int ValueCount = 6 + StoredStandings;
std::int32_t& valueField(CharacterValues& values, int index);
std::int32_t valueField(const CharacterValues& values, int index);
// "Деньги", "Здоровье", ... "Прочее уважение".
QString valueTitle(int index);

// Kinds 1-5 get Authority[0..4] from their preset at every load, whatever the file says.
bool standingsFixed(std::int32_t kind);
// Whether the inspector offers Authority[index] of this kind for editing.
bool standingEditable(std::int32_t kind, int index);

CharacterValues valuesOf(const Hero& hero);
// Stores values into hero, with the preset of kinds 1-5 over Authority[0..4], as a load would.
void storeValues(Hero& hero, const CharacterValues& values);

// What a new character of a kind gets when none of its kind was picked or edited yet.
CharacterValues defaultValues(std::int32_t kind);

// The record a character placed at (x, y) has after the game loads the saved files: kind,
// place and values; every field the file does not hold is 0.
Hero placedCharacter(std::int32_t kind, int x, int y, const CharacterValues& values);
// The record an erased cell gets: no character, its place kept.
Hero emptyCell(int x, int y);

// Why the values cannot be saved for a character of this kind, in Russian: its heroes line
// would be too long for the game's reader whatever is done. Nothing where they can.
std::optional<QString> lineRefusal(std::int32_t kind, const CharacterValues& values);

} // namespace bf::editor
