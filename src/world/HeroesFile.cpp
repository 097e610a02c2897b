// Reading and writing the heroes map file.
#include "world/HeroesFile.h"

#include "platform_core/IntText.h"
#include "platform_core/TextStream.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace bf {

namespace {

using Slots = std::array<std::int32_t, HeroesSlots>;

// The empty element's line as text mode reads it.
constexpr QByteArrayView EmptyLine = BF_EMPTY_HERO_VALUES "\n";
// Its values: one column fewer than a character's line.
constexpr int EmptyValues = HeroesSlots - 1;

// Commas and line ends separate values. (A NUL byte is no separator: the split stops at it, as
// a C string ends there.)
bool isSeparator(char c) {
    return c == ',' || c == '\n';
}

// What may follow a value's digits for the value to be taken as they read: a separator or the
// NUL that ends the split.
constexpr auto EndsValue = [] {
    std::array<bool, 256> ends{};
    ends[','] = ends['\n'] = ends['\0'] = true;
    return ends;
}();

// What the split of a line found: its values are written straight into the reader's slots.
// Only the value that fails keeps its place in the line, for the game's message and the
// checker's report.
struct Tokens {
    int count;
    int firstBad; // the first value that is no integer, or -1
    qsizetype badStart;
    qsizetype badEnd;
    qsizetype ignoredAt;

    QByteArrayView badValue(QByteArrayView text) const {
        return text.sliced(badStart, badEnd - badStart);
    }
};

// One pass over a line whose one line feed is its last byte, which stops every scan. The values
// are found as strtok finds them (runs of separators are one, leading ones skipped) and each is
// converted into values[n] where it is found. A plain decimal value of up to nine digits, as
// nearly every value is, cannot leave the 32-bit range and is converted on the way; anything
// else (blanks, '+', '$', '0x', more digits) goes through the game's full rules.
void splitLine(const char* const begin, Tokens& t, std::int32_t* values) {
    const char* p = begin;
    int count = 0;
    const auto atEnd = [](char c) { return c == '\n' || c == '\0'; };
    for (; count < HeroesSlots; ++count) {
        while (*p == ',')
            ++p;
        if (atEnd(*p))
            break;
        const char* const start = p;
        const bool negative = *p == '-';
        p += negative;
        const char* const digits = p;
        // Unsigned, so that a run of more digits wraps; its value is then not taken.
        std::uint32_t magnitude = 0;
        for (std::uint32_t d; (d = std::uint8_t(*p - '0')) < 10; ++p)
            magnitude = magnitude * 10 + d;
        std::int32_t& value = values[count];
        if (p > digits && p - digits <= 9 && EndsValue[std::uint8_t(*p)]) {
            value = std::int32_t(negative ? 0u - magnitude : magnitude);
            continue;
        }
        while (!isSeparator(*p) && *p != '\0')
            ++p;
        if (!TryStrToInt(QByteArrayView(start, p - start), value) && t.firstBad < 0) {
            t.firstBad = count;
            t.badStart = start - begin;
            t.badEnd = p - begin;
        }
    }
    t.count = count;
    if (count == HeroesSlots) {
        while (*p == ',')
            ++p;
        if (!atEnd(*p))
            t.ignoredAt = p - begin;
    }
}

const Tokens& parseLine(QByteArrayView text, Tokens& t, std::int32_t* values) {
    t.firstBad = -1;
    t.ignoredAt = -1;
    if (text.endsWith('\n')) {
        splitLine(text.data(), t, values);
    } else {
        // A line the file's end or the reader's room cut holds no line feed: one put after a
        // copy of it stops the scans just where its end would. The reader's lines are never
        // longer than its room.
        char stopped[HeroesLineRoom + 1];
        const qsizetype n = std::min<qsizetype>(text.size(), HeroesLineRoom);
        std::copy_n(text.data(), n, stopped);
        stopped[n] = '\n';
        splitLine(stopped, t, values);
    }
    return t;
}

// The line the game writes for every empty element, most of any map, is known already.
const Tokens& tokensOf(QByteArrayView line, Tokens& scratch, std::int32_t* values) {
    static const Tokens empty = [] {
        Tokens t;
        std::int32_t zeros[HeroesSlots];
        parseLine(EmptyLine, t, zeros);
        return t;
    }();
    if (line != EmptyLine)
        return parseLine(line, scratch, values);
    std::fill_n(values, EmptyValues, 0);
    return empty;
}

void clearElement(Hero& h) {
    h.Kind = 0;
    h.Money = 0;
    h.Health = 0;
    for (auto& a : h.Authority)
        a = 0;
    h.Spare[0] = h.Spare[1] = 0;
    h.Power = 0;
}

// The values of a line into a character's fields; inline, as it runs for nearly every line.
inline void takeValues(Hero& h, const Slots& s) {
    // Expanded from the list rather than looped over HeroFileFields: the reader's inner step.
#define BF_TAKE(field, column, copy) h.field = s[column];
    BF_HERO_FILE_FIELDS(BF_TAKE)
#undef BF_TAKE
}

// The standings a kind with a preset group gets at every load; inline, as it runs for nearly
// every line.
inline void presetStandings(Hero& h) {
    if (const HeroKindInfo* kind = heroKind(h.Kind); kind && kind->presetGroup >= 0)
        for (int group = 0; group < 5; ++group)
            h.Authority[group] = group == kind->presetGroup ? 100 : 0;
}

inline void storeLine(Hero& h, const Slots& s) {
    takeValues(h, s);
    presetStandings(h);
}

void readElements(World& world, TextReader in, const ProgressStep& step, HeroesObserver* observer) {
    Slots current{};
    char text[HeroesLineRoom];
    Tokens scratch;
    const bool emptyKindPreset = heroKind(0) && heroKind(0)->presetGroup >= 0;
    for (int x = 0; x < MapWidth; ++x) {
        if (step)
            step();
        for (int y = 0; y < GridHeight; ++y) {
            const qsizetype rawBegin = in.rawPosition();
            const bool ground = world.Territory[x][y].Kind == Ground;
            const bool empty = in.skipLine(EmptyLine);
            if (empty && !observer) {
                // The empty element's line, most of any file, as tokensOf would give it.
                std::fill_n(current.begin(), EmptyValues, 0);
                Hero& h = world.Heroes[x][y];
                if (ground) {
                    takeValues(h, current);
                    if (emptyKindPreset)
                        presetStandings(h);
                } else {
                    clearElement(h);
                }
                h.X = x;
                h.Y = y;
                continue;
            }
            const QByteArrayView line =
                empty ? EmptyLine : in.readLine(text, HeroesLineRoom); // fgets
            if (line.isEmpty())
                continue; // the file has ended: the element keeps what it had
            const Tokens& tokens = tokensOf(line, scratch, current.data());
            const auto notify = [&](qsizetype badValueAt) {
                observer->lineRead({.x = x,
                                    .y = y,
                                    .text = line,
                                    .rawBegin = rawBegin,
                                    .rawEnd = in.rawPosition(),
                                    .valueCount = tokens.count,
                                    .ignoredAt = tokens.ignoredAt,
                                    .badValueAt = badValueAt,
                                    .stored = badValueAt < 0 && ground,
                                    .slotValues = badValueAt < 0 ? &current : nullptr});
            };
            if (tokens.count == 0) {
                // A line without values fails as the conversion of an empty text.
                if (observer)
                    notify(0);
                StrToInt({});
            }
            if (const int bad = tokens.firstBad; bad >= 0) {
                if (observer)
                    notify(tokens.badStart);
                StrToInt(tokens.badValue(line)); // throws the game's message
            }
            Hero& h = world.Heroes[x][y];
            if (ground)
                storeLine(h, current);
            else
                clearElement(h);
            h.X = x;
            h.Y = y;
            if (observer)
                notify(-1);
        }
    }
}

} // namespace

void readHeroes(World& world, QByteArrayView raw, const ProgressStep& step) {
    readElements(world, TextReader(raw), step, nullptr);
}

void readHeroes(World& world, QByteArrayView text, const ProgressStep& step,
                HeroesObserver& observer) {
    readElements(world, TextReader::ofText(text), step, &observer);
}

void storeHeroLine(Hero& h, const Slots& s) {
    storeLine(h, s);
}

void applyPresetStandings(Hero& h) {
    presetStandings(h);
}

QByteArray writeHeroes(const World& world, const ProgressStep& step) {
    return writeHeroes(world, [&] {
        if (step)
            step();
    });
}

bool heroLineFits(const Hero& hero) {
    auto values = heroLineValues(hero, 0);
    detail::zeroSkippedColumns(values);
    char line[HeroesSlots * 12];
    return detail::putValues(line, values) - line <= HeroesLineLimit;
}

std::vector<GridCell> unfittingHeroLines(const World& world) {
    std::vector<GridCell> cells;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y)
            if (const Hero& h = world.Heroes[x][y]; !isEmptyHero(h.Kind) && !heroLineFits(h))
                cells.push_back({x, y});
    return cells;
}

} // namespace bf
