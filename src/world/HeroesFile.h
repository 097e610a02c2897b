// The heroes map file: one line of comma-separated integers per element, x outer, y inner.
#pragma once

#include "world/TerritoryFile.h"

#include <array>
#include <cstdint>

namespace bf {

// The reader keeps sixteen value slots for the whole load; column n of a line goes to slot n.
inline constexpr int HeroesSlots = 16;
// Room of the reader's line buffer: longer lines are cut and the rest read as the next line.
inline constexpr int HeroesLineRoom = 59;
// The most characters the reader takes from a file: 10 100 lines, each within its room.
inline constexpr qsizetype HeroesChars = qsizetype{MapWidth} * GridHeight * HeroesLineRoom;

// What the heroes reader made of one line, for tools that explain a load to a map maker.
struct HeroesLine {
    int x = 0; // the element the line is for
    int y = 0;
    QByteArrayView text;      // as text mode read it: CR dropped, at most HeroesLineRoom characters
    qsizetype rawBegin = 0;   // offset in the file of the line's first byte
    qsizetype rawEnd = 0;     // offset just past the last byte it took
    int valueCount = 0;       // values found, at most HeroesSlots
    qsizetype ignoredAt = -1; // index in text of a value past the sixteenth, which is ignored
    // Index in text of the value that did not convert, 0 when the line holds no value; -1: none.
    qsizetype badValueAt = -1;
    bool stored = false; // the cell was Ground, so the values went into the element
    std::array<std::int32_t, HeroesSlots> slotValues{}; // after this line; before it on a failure
};

// Sees every line the heroes reader reads; on a conversion error it sees the failing line, with
// badValueAt set, before the error is thrown.
class HeroesObserver {
public:
    virtual ~HeroesObserver() = default;
    virtual void lineRead(const HeroesLine& line) = 0;
};

// Fills the Heroes elements from the raw bytes of a file. A value that is not an integer
// throws EConvertError; what was stored before it stays.
void readHeroes(World& world, QByteArrayView raw, const ProgressStep& step);
void readHeroes(World& world, QByteArrayView raw, const ProgressStep& step,
                HeroesObserver& observer);

// The bytes of the file the game saves: 10 100 lines, CR LF line ends. step runs once per
// element.
QByteArray writeHeroes(const World& world, const ProgressStep& step);

} // namespace bf
