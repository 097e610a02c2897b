// Reading and storing a character's file values, with the presets the game applies at load.
#include "editor_core/CharacterValues.h"

#include "world/HeroesFile.h"

#include <QCoreApplication>
#include <algorithm>

namespace bf::editor {

std::int32_t& valueField(CharacterValues& values, int index) {
    switch (index) {
    case 0:
        return values.Money;
    case 1:
        return values.Health;
    case 2:
        return values.Power;
    case 3:
    case 4:
    case 5:
        return values.Prices[index - 3];
    default:
        return values.Authority[index - 6];
    }
}

std::int32_t valueField(const CharacterValues& values, int index) {
    CharacterValues copy = values;
    return valueField(copy, index);
}

QString valueTitle(int index) {
    static const char* const Titles[ValueCount] = {
        QT_TRANSLATE_NOOP("CharacterValues", "Деньги"),
        QT_TRANSLATE_NOOP("CharacterValues", "Здоровье"),
        QT_TRANSLATE_NOOP("CharacterValues", "Сила"),
        QT_TRANSLATE_NOOP("CharacterValues", "Цена 1"),
        QT_TRANSLATE_NOOP("CharacterValues", "Цена 2"),
        QT_TRANSLATE_NOOP("CharacterValues", "Цена 3"),
        QT_TRANSLATE_NOOP("CharacterValues", "У ботаников"),
        QT_TRANSLATE_NOOP("CharacterValues", "У гопников"),
        QT_TRANSLATE_NOOP("CharacterValues", "У неформалов"),
        QT_TRANSLATE_NOOP("CharacterValues", "У рэперов"),
        QT_TRANSLATE_NOOP("CharacterValues", "У учителей"),
        QT_TRANSLATE_NOOP("CharacterValues", "Прочее уважение"),
    };
    return QCoreApplication::translate("CharacterValues", Titles[index]);
}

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
    return QStringLiteral("Строка персонажа в файле героев вышла бы длиннее %1 символов, и игра "
                          "прочла бы её и всё после неё иначе")
        .arg(HeroesLineLimit);
}

} // namespace bf::editor
