// Reading and storing a character's file values, with the presets the game applies at load.
#include "editor_core/CharacterValues.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "world/HeroesFile.h"

#include <algorithm>

namespace bf::editor {

bool standingsFixed(std::int32_t kind) {
    const HeroKindInfo* info = heroKind(kind);
    return info && info->presetGroup >= 0;
}

bool standingEditable(std::int32_t kind, int index) {
    return index >= 0 && index < StoredStandings && (index == 5 || !standingsFixed(kind));
}

CharacterValues valuesOf(const Hero& hero) {
    CharacterValues v;
    v.Money = hero.Money;
    v.Health = hero.Health;
    v.Power = hero.Power;
    std::copy_n(hero.Prices, 3, v.Prices);
    std::copy_n(hero.Authority, StoredStandings, v.Authority);
    return v;
}

void storeValues(Hero& hero, const CharacterValues& values) {
    hero.Money = values.Money;
    hero.Health = values.Health;
    hero.Power = values.Power;
    std::copy_n(values.Prices, 3, hero.Prices);
    std::copy_n(values.Authority, StoredStandings, hero.Authority);
    applyPresetStandings(hero);
}

CharacterValues defaultValues(std::int32_t kind) {
    // A character a fresh player can meet on even terms: the player starts with 10 money,
    // 100 health and power 1.
    CharacterValues v;
    v.Money = 10;
    v.Health = 100;
    v.Power = 1;
    if (kind == Dealer) {
        v.Prices[0] = 10;
        v.Prices[1] = 20;
        v.Prices[2] = 30;
    }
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
