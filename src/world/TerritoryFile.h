// The territory map file: 100 lines, line x holding the terrain codes of column x.
#pragma once

#include "world/World.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <functional>

namespace bf {

// Called once per column read or element written, for the menu's progress bar.
using ProgressStep = std::function<void()>;

// The most characters the reader takes from a file: 101 per column, the rest is never read.
inline constexpr qsizetype TerritoryChars = MapWidth * GridHeight;

// Sees every cell the territory reader fills, so a tool can tell a map maker where each
// character of the file went.
class TerritoryObserver {
public:
    virtual ~TerritoryObserver() = default;
    // Cell (x, y) got `kind`, read from the byte at rawOffset of the file; rawOffset is -1 for
    // a cell past the end of the file.
    virtual void cellRead(int x, int y, std::int32_t kind, qsizetype rawOffset) = 0;
};

// Fills Kind and Amount of all 100 x 101 cells from the raw bytes of a file, read in text mode
// 101 characters per column; cells past the end get Kind -1. Every other field is kept.
void readTerritory(World& world, QByteArrayView raw, const ProgressStep& step);
// The same from the characters text mode read from a file (no CR, no byte 0x1A), as the checker
// holds them; the offsets the observer is told are indices into them.
void readTerritory(World& world, QByteArrayView text, const ProgressStep& step,
                   TerritoryObserver& observer);

// The bytes of the file the game saves: 100 lines of 100 codes, CR LF line ends.
QByteArray writeTerritory(const World& world);

// The territory file of a world of Ground, as the game saves it.
QByteArray groundTerritory();

} // namespace bf
