// The two worlds of a save that is killed on its way: the files as they stood before it and as
// it writes them, each a whole world the game, the editor and the checker load without a word.
#pragma once

#include "support/MapFileBytes.h"
#include "world/PlayerFile.h"

#include <QByteArray>

namespace bf::test {

struct WorldBytes {
    QByteArray territory;
    QByteArray heroes;
    QByteArray player;
};

inline QByteArray playerBytes(std::int32_t x, std::int32_t money) {
    SavedPlayer saved;
    saved.X = x;
    saved.Y = 4;
    saved.Money = money;
    saved.Health = 100;
    return writePlayer(saved);
}

inline WorldBytes oldWorld() {
    return {territoryBytes(7),
            heroesBytes({{heroLine(5, 5), "49,5,100,2,10,20,20,30,30,0,0,100,0,0,0,7"}}),
            playerBytes(3, 10)};
}

// Of other sizes than the old files, so that a file cut short or run on is told apart.
inline WorldBytes newWorld() {
    return {territoryBytes(1),
            heroesBytes({{heroLine(2, 3), "55,40,90,3,10,20,20,30,30,0,1,2,3,4,5,6"},
                         {heroLine(60, 70), "49,5,100,2,10,20,20,30,30,0,0,100,0,0,0,7"}}),
            playerBytes(12, 123456)};
}

} // namespace bf::test
