// The heroes map file: one line of comma-separated integers per element, x outer, y inner.
#pragma once

#include "world/HeroFields.h"
#include "world/TerritoryFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bf {

// The reader keeps sixteen value slots for the whole load; column n of a line goes to slot n.
inline constexpr int HeroesSlots = 16;
// Room of the reader's line buffer: longer lines are cut and the rest read as the next line.
inline constexpr int HeroesLineRoom = 59;
// The longest line the reader takes whole, its line end not counted.
inline constexpr int HeroesLineLimit = HeroesLineRoom - 1;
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
    // The reader's slots after this line; none on a failure, whose values are not taken.
    const std::array<std::int32_t, HeroesSlots>* slotValues = nullptr;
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
// The same from the characters text mode read from a file (no CR, no byte 0x1A), as the checker
// holds them; the places the observer is told are indices into them.
void readHeroes(World& world, QByteArrayView text, const ProgressStep& step,
                HeroesObserver& observer);

// The values of a character's line (HeroFileFields): column 10 is the Kind of the element on
// the next line of the file.
inline std::array<std::int32_t, HeroesSlots> heroLineValues(const Hero& h, std::int32_t nextKind) {
    std::array<std::int32_t, HeroesSlots> values{};
    // Expanded from the list rather than looped over HeroFileFields: the writer's inner step.
#define BF_PUT(field, column, copy)                                                                \
    values[column] = h.field;                                                                      \
    if constexpr (copy >= 0)                                                                       \
        values[std::size_t(copy)] = h.field;
    BF_HERO_FILE_FIELDS(BF_PUT)
#undef BF_PUT
    values[NextKindColumn] = nextKind;
    return values;
}

// What the reader makes of a line's values for a character on Ground: columns 6, 8 and 10 are
// dropped, and a kind with a preset group gets its standings whatever the line says.
void storeHeroLine(Hero& hero, const std::array<std::int32_t, HeroesSlots>& values);
// The standings every load gives a kind with a preset group: Authority[group] 100, the other
// four of [0..4] 0. Other kinds keep theirs.
void applyPresetStandings(Hero& hero);

// The values of an element without a character as the game's writer puts them: fifteen zeros,
// one column fewer than a character's line. A macro, so that the line ends join it as literals.
#define BF_EMPTY_HERO_VALUES "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"

namespace detail {

// The empty element's line as the file holds it, CR LF included.
inline constexpr std::string_view EmptyHeroLine = BF_EMPTY_HERO_VALUES "\r\n";
// The most one column can take: every line sixteen times "-2147483648," with CR LF in place of
// the last comma.
inline constexpr qsizetype HeroColumnRoom = GridHeight * (HeroesSlots * 12 + 1);

// Writes values joined by commas at p; returns the end.
inline char* putValues(char* p, const std::array<std::int32_t, HeroesSlots>& values) {
    for (std::int32_t v : values) {
        p = std::to_chars(p, p + 11, v).ptr; // "-2147483648" is the longest
        *p++ = ',';
    }
    return p - 1;
}

// A line too long for the reader gets 0 in the columns the reader skips (6, 8 and 10), which
// often makes it short enough to read back whole.
inline void zeroSkippedColumns(std::array<std::int32_t, HeroesSlots>& values) {
#define BF_ZERO(field, column, copy)                                                               \
    if constexpr (copy >= 0)                                                                       \
        values[std::size_t(copy)] = 0;
    BF_HERO_FILE_FIELDS(BF_ZERO)
#undef BF_ZERO
    values[NextKindColumn] = 0;
}

// Writes the sixteen values of a character's line and its CR LF at p; returns the end.
inline char* putHeroLine(char* p, const World& world, int x, int y) {
    const std::int32_t nextKind = y + 1 < GridHeight ? world.Heroes[x][y + 1].Kind
                                  : x + 1 < MapWidth ? world.Heroes[x + 1][0].Kind
                                                     : 0;
    auto values = heroLineValues(world.Heroes[x][y], nextKind);
    char* end = putValues(p, values);
    if (end - p > HeroesLineLimit) {
        zeroSkippedColumns(values);
        end = putValues(p, values);
    }
    *end++ = '\r';
    *end++ = '\n';
    return end;
}

// Writes the element's line, a character's or the empty one, at p; returns the end.
inline char* putElementLine(char* p, const World& world, int x, int y) {
    if (isEmptyHero(world.Heroes[x][y].Kind))
        return std::copy(EmptyHeroLine.begin(), EmptyHeroLine.end(), p);
    return putHeroLine(p, world, x, y);
}

} // namespace detail

// The bytes of the file the game saves: 10 100 lines, CR LF line ends. step runs once per
// element, a column's steps before its lines; given inline, its call costs nothing beside the
// formatting. A step that answers whether it wants more (a progress bar: not once it is full)
// is not called again once it says no.
template <class Step> QByteArray writeHeroes(const World& world, Step&& step) {
    using namespace detail;
    // Straight into one buffer, room checked once a column. It starts with room for a file of
    // empty lines and one more column of the longest lines, so that a map of few characters
    // never grows it.
    QByteArray bytes(MapWidth * GridHeight * qsizetype(EmptyHeroLine.size()) + HeroColumnRoom,
                     Qt::Uninitialized);
    char* p = bytes.data();
    bool stepping = true;
    for (int x = 0; x < MapWidth; ++x) {
        if (bytes.data() + bytes.size() - p < HeroColumnRoom) {
            const qsizetype used = p - bytes.data();
            bytes.resize(2 * bytes.size());
            p = bytes.data() + used;
        }
        // The column's steps before its lines, so that the formatting is one loop whether or
        // not steps are still wanted; a column takes a few microseconds.
        if constexpr (std::is_same_v<std::invoke_result_t<Step&>, bool>) {
            for (int y = 0; stepping && y < GridHeight; ++y)
                stepping = step();
        } else {
            for (int y = 0; y < GridHeight; ++y)
                step();
        }
        for (int y = 0; y < GridHeight; ++y)
            p = putElementLine(p, world, x, y);
    }
    bytes.truncate(p - bytes.data());
    return bytes;
}

// The same with a step that may be empty (none).
QByteArray writeHeroes(const World& world, const ProgressStep& step);

// Whether the character's line, with 0 in the columns the reader skips, is short enough for the
// reader to take whole. A character whose line does not fit is saved, but reads back otherwise,
// and so does every line after it.
bool heroLineFits(const Hero& hero);

// Where the characters stand whose lines do not fit, x outer, y inner.
struct GridCell {
    int x;
    int y;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};
std::vector<GridCell> unfittingHeroLines(const World& world);

} // namespace bf
