// What the action menus' entries do to the player, the character and the terrain under him.
#pragma once

#include "world/World.h"

#include <QString>
#include <functional>
#include <vector>

namespace bf {

// What a hero menu entry the game knows does.
enum class HeroAction { Rob, OpenBuyPanel, StartFight, AnswerRudely, Seduce };

// A hero menu entry: known by its exact text, or (the rude answer) by its row whatever it says;
// with the sound its action plays and what is said instead when that file is not there.
struct HeroMenuEntry {
    HeroAction action;
    const char16_t* entry; // null: known by `row`
    int row;
    const char16_t* sound;     // in the data folder; null: the action plays none
    QString (*soundMissing)(); // null with no sound
};

// The five hero entries in the order they are tested, each independently of the others, so a
// seventh entry that is itself a known text does both.
const std::vector<HeroMenuEntry>& heroMenuEntries();

// Whether the chosen entry is `entry`. The text is read only for an entry known by text, and
// anew for each test.
bool isChosen(const HeroMenuEntry& entry, const std::function<QString()>& chosenText,
              int chosenRow);

// Robbing the character under the player: the weaker one loses his money (a tie goes to the
// character, who also hits the player for 10), and the robbery leaves Poop under the player.
// True when the player won.
bool rob(World& world);

// The cells of the teachers who see a robbery: the ten columns and ten rows around the player,
// five before his own and four after, within the grid (rows up to 100), in scan order.
std::vector<std::pair<int, int>> watchingTeachers(const World& world);

// One teacher's punishment of a robbery.
void punishRobbery(Hero& player);

// "Зашмонать": the robbery, then one punishment for each teacher who sees it.
struct Robbery {
    bool won;
    std::vector<std::pair<int, int>> seenBy; // the watching teachers' cells, in scan order
};
Robbery commitRobbery(World& world);

// "Выебать": the teachers' standing rises by 10.
void seduce(Hero& player);

// A terrain menu entry the game knows: its effect on the player and its message.
struct TerrainAction {
    const char16_t* entry;
    void (*effect)(Hero& player);
    const char16_t* message;
};

// The five terrain entries in the order they are tested.
const std::vector<TerrainAction>& terrainActions();

// Applies an action to the player and uses up the object under him.
void useTerrainObject(World& world, const TerrainAction& action);

} // namespace bf
