// Robbery, the teachers' watch, seduction and the terrain objects' effects.
#include "play/Actions.h"

#include "play/Messages.h"
#include "play/Wrap.h"

namespace bf {

namespace {

// Returns a reference into the grid, so what rob changes here stays changed on the map. The
// player's coordinates index the grid unchecked and must lie on it.
Hero& underPlayer(World& world) {
    return world.Heroes[world.Player.X][world.Player.Y];
}

void add(std::int32_t& value, std::int32_t delta) {
    value = wrapAdd(value, delta);
}

} // namespace

const std::vector<HeroMenuEntry>& heroMenuEntries() {
    // Built on the first call and shared from then on. The entries keep the addresses of the
    // messages, so the text is read when it is used.
    static const std::vector<HeroMenuEntry> entries{
        {HeroAction::Rob, u"Зашмонать", 0, nullptr, nullptr},
        {HeroAction::OpenBuyPanel, u"Купить", 0, u"sounds\\postoi.wav", &Messages::LostSoundtrack},
        {HeroAction::StartFight, u"Испиздить до смерти", 0, u"soundtracks\\gop-mochim.wav",
         &Messages::LostSoundtrack},
        // the seventh entry
        {HeroAction::AnswerRudely, nullptr, 6, u"sounds\\nahui.wav", &Messages::LostSounds},
        {HeroAction::Seduce, u"Выебать", 0, u"sounds\\eblya.wav", &Messages::LostSounds},
    };
    return entries;
}

bool isChosen(const HeroMenuEntry& entry, const std::function<QString()>& chosenText,
              int chosenRow) {
    // The row 0 of the text entries is never compared. Only a null entry reaches the row test,
    // where 6 is the seventh row counted from zero.
    return entry.entry ? chosenText() == entry.entry : chosenRow == entry.row;
}

bool rob(World& world) {
    Hero& player = world.Player;
    Hero& victim = underPlayer(world);
    const bool won = victim.Power < player.Power;
    if (won) {
        // Added before the victim's money is cleared, or it would be lost. With 30 against 20, a
        // win leaves the player 50 and the victim 0, a loss the reverse.
        add(player.Money, victim.Money);
        victim.Money = 0;
    } else {
        add(player.Health, -10);
        add(victim.Money, player.Money);
        player.Money = 0;
    }
    world.Territory[player.X][player.Y].Kind = Poop;
    return won;
}

std::vector<std::pair<int, int>> watchingTeachers(const World& world) {
    std::vector<std::pair<int, int>> teachers;
    // Taken as 64 bits, so that a 32-bit coordinate near its limit cannot overflow at the window's
    // edges. A player in column 2 gives columns -3 to 6, of which 0 to 6 are scanned.
    const std::int64_t px = world.Player.X, py = world.Player.Y;
    for (std::int64_t x = px - 5; x <= px + 4; ++x) {
        if (x < 0 || x >= MapWidth)
            continue;
        for (std::int64_t y = py - 5; y <= py + 4; ++y)
            if (y >= 0 && y < GridHeight && world.Heroes[x][y].Kind == Teacher)
                teachers.emplace_back(int(x), int(y));
    }
    return teachers;
}

void punishRobbery(Hero& player) {
    player.Authority[4] = wrapSub(player.Authority[4], 10);
}

Robbery commitRobbery(World& world) {
    // Braces evaluate left to right, so the robbery is done before the teachers are looked for.
    // Won or lost, it is punished: three watchers cost 30.
    Robbery robbery{rob(world), watchingTeachers(world)};
    for (std::size_t teacher = 0; teacher < robbery.seenBy.size(); ++teacher)
        punishRobbery(world.Player);
    return robbery;
}

void seduce(Hero& player) {
    add(player.Authority[4], 10);
}

const std::vector<TerrainAction>& terrainActions() {
    // The effects may not capture anything, since TerrainAction holds a plain function pointer.
    static const std::vector<TerrainAction> actions{
        {u"Съесть каку",
         [](Hero& p) {
             add(p.Power, 5);
             // By reference, so that the player's own standings fall and not copies.
             for (auto& standing : p.Authority)
                 add(standing, -10);
         },
         u"Энергия какашек помогает в драке - Сила +5"},
        {u"Положить в вещмешок", [](Hero& p) { add(p.PoopStock, 10); },
         u"Какашка в рюкзаке никогда не бывает лишней - Запас какашек +10"},
        {u"Искупаться в фекалиях", [](Hero& p) { add(p.Authority[3], 10); },
         u"Купание в какашках увеличивает ваш авторитет в лицейском коллективе - Авторитет +10"},
        {u"Выпить кровь !!!", [](Hero& p) { add(p.Health, 10); },
         u"Питье крови необходимо для поддержания спортивной формы - Здоровье +10"},
        // The message has always promised the teachers +1; the standing changes as coded.
        {u"Покурить",
         [](Hero& p) {
             add(p.Health, 5);
             add(p.Authority[4], -10);
             add(p.Authority[1], 10);
         },
         u"Куря ганджу, иммунитет вашего организма растет - Здоровье +5.И учителя уважают ваш "
         u"выбор Авторитет +1"},
    };
    return actions;
}

void useTerrainObject(World& world, const TerrainAction& action) {
    action.effect(world.Player);
    // The cell is found from the player's position after the effect, so an effect must not move
    // him.
    world.Territory[world.Player.X][world.Player.Y].Kind = Ground;
}

} // namespace bf
