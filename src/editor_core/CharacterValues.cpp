// Reading and storing a character's file values, with the presets the game applies at load.
#include "editor_core/CharacterValues.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "world/HeroesFile.h"
#include "world/PlayerStart.h"
#include "world/StandingGroups.h"

#include <algorithm>
#include <iterator>

namespace bf::editor {

namespace {

// The values, in the order of the heroes file's fields.
#define BF_VALUE_OF(field, column, copy) [](CharacterValues& values) { return &values.field; },
// Carries a character's file values between Hero records and CharacterValues. One macro list of
// fields builds the index table and both copies, so they stay in the same order and cover the same
// fields. The functions here that build a character with values go through storeValues, whose last
// step lays the presets over the standings.
std::int32_t* (*const Fields[])(CharacterValues&) = {BF_HERO_VALUE_FIELDS(BF_VALUE_OF)};
#undef BF_VALUE_OF
static_assert(std::size(Fields) == ValueCount);

} // namespace

// The index is not checked: it must lie in 0 to ValueCount - 1.
std::int32_t& valueField(CharacterValues& values, int index) {
    return *Fields[index](values);
}

std::int32_t valueField(const CharacterValues& values, int index) {
    // The table's functions take a non-const reference, so the const overload reads from a copy.
    CharacterValues copy = values;
    return valueField(copy, index);
}

QString valueTitle(int index) {
    return EditorTexts::propertyTitle(index);
}

bool standingsFixed(std::int32_t kind) {
    const HeroKindInfo* info = heroKind(kind);
    return info && info->presetGroup >= 0;
}

// For a kind with a preset, indexes 0 to 4 give false and 5 gives true; 6 is out of range for
// every kind.
bool standingEditable(std::int32_t kind, int index) {
    return index >= 0 && index < StoredStandings && (index == 5 || !standingsFixed(kind));
}

CharacterValues valuesOf(const Hero& hero) {
    CharacterValues v;
#define BF_COPY(field, column, copy) v.field = hero.field;
    BF_HERO_VALUE_FIELDS(BF_COPY)
#undef BF_COPY
    return v;
}

// The preset step gets nothing but the record, so hero.Kind must be set before this call.
void storeValues(Hero& hero, const CharacterValues& values) {
#define BF_COPY(field, column, copy) hero.field = values.field;
    BF_HERO_VALUE_FIELDS(BF_COPY)
#undef BF_COPY
    applyPresetStandings(hero);
}

CharacterValues defaultValues(std::int32_t kind) {
    // A character a fresh player can meet on even terms: the player's own start.
    CharacterValues v;
    v.Money = StartMoney;
    v.Health = StartHealth;
    v.Power = StartPower;
    if (kind == Dealer) {
        v.Prices[0] = 10;
        v.Prices[1] = 20;
        v.Prices[2] = 30;
    }
    // The defaults pass through a record and back so that they come out with the kind's preset
    // standings in them.
    Hero preset{};
    preset.Kind = kind;
    storeValues(preset, v);
    return valuesOf(preset);
}

Hero placedCharacter(std::int32_t kind, int x, int y, const CharacterValues& values) {
    Hero hero{};
    hero.Kind = kind;
    hero.X = x;
    hero.Y = y;
    storeValues(hero, values);
    return hero;
}

Hero emptyCell(int x, int y) {
    Hero hero{};
    hero.X = x;
    hero.Y = y;
    return hero;
}

std::optional<QString> lineRefusal(std::int32_t kind, const CharacterValues& values) {
    if (heroLineFits(placedCharacter(kind, 0, 0, values)))
        return std::nullopt;
    return EditorTexts::characterLineTooLong().arg(HeroesLineLimit);
}

} // namespace bf::editor
