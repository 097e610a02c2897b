// What the action menus' entries do to the player, the character and the terrain under him.
#pragma once

#include "world/World.h"

#include <QString>
#include <vector>

namespace bf {

// Robbing the character under the player: the weaker one loses his money (a tie goes to the
// character, who also hits the player for 10), and the robbery leaves Poop under the player.
// True when the player won.
bool rob(World& world);

// The cells of the teachers who see a robbery: the ten columns and ten rows around the player,
// five before his own and four after, within the grid (rows up to 100), in scan order.
std::vector<std::pair<int, int>> watchingTeachers(const World& world);

// One teacher's punishment of a robbery.
void punishRobbery(Hero& player);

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
