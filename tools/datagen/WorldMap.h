// A sample world in memory and its two map files (territory and heroes).
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace datagen {

inline constexpr int kMapSize = 100;

// The values a heroes file line carries; Kind is the code 49 … 56.
struct Character {
    int Kind = 0;
    int Money = 0;
    int Health = 0;
    int Power = 0;
    std::array<int, 3> Prices{};
    std::array<int, 6> Authority{};
};

struct WorldMap {
    // Indexed [x][y] like the game's grids; x is the screen column.
    std::array<std::array<char, kMapSize>, kMapSize> terrain;
    std::array<std::array<std::optional<Character>, kMapSize>, kMapSize> heroes;

    WorldMap();
    bool isGround(int x, int y) const { return terrain[x][y] == '0'; }
    bool isFree(int x, int y) const { return isGround(x, y) && !heroes[x][y]; }
};

// Writes "<name>-territory.txt" and "<name>-heroes.txt" into mapsDir, CR LF line ends.
void writeWorld(const WorldMap& world, const QString& mapsDir, const QString& name);

} // namespace datagen
