// The bare readers and formatters of the map files.
#include "BareMaps.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bf::bench {

namespace {

// Reads the two map files into the world's grids and formats the grids back into bytes. Cells go
// column by column in all four functions, so a position in the file alone decides the cell. The
// readers take the bytes as they come and report nothing; the formatters trust the caller's buffer
// to have the room the header gives.
constexpr std::string_view EmptyLine = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
constexpr int Slots = 16;

} // namespace

void bareTerritory(World& world, const std::vector<char>& bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y) {
            // Dropping the CR leaves the line feed as a column's last character, so it lands in
            // the row below the map as that cell's Kind.
            while (p < end && *p == '\r')
                ++p;
            int kind = -1;
            // The 0x1A byte ends the text and is not stepped over, so every later cell gets -1, as
            // it does past the last byte. Bytes above 127 become negative: 0xE0 is stored as -32.
            if (p < end && *p != '\x1a')
                kind = static_cast<signed char>(*p++);
            world.Territory[x][y].Kind = kind;
            world.Territory[x][y].Amount = world.random(100) + 10;
        }
}

void bareHeroes(World& world, const std::vector<char>& bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::int32_t s[Slots]{};
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight && p < end; ++y) {
            if (std::size_t(end - p) >= EmptyLine.size() &&
                std::memcmp(p, EmptyLine.data(), EmptyLine.size()) == 0) {
                p += EmptyLine.size();
                // The empty line has 15 values, so the last slot keeps what an earlier line put
                // there.
                std::fill_n(s, Slots - 1, 0);
            } else {
                // The line feed ends every number, so the digits need no other bound.
                const auto* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
                if (!lf)
                    return; // a last line without its line feed: not in these files
                for (int n = 0; p < lf;) {
                    const bool negative = *p == '-';
                    p += negative;
                    // Unsigned, so that a value out of range wraps instead of overflowing.
                    std::uint32_t magnitude = 0;
                    const char* const digits = p;
                    for (; std::uint8_t(*p - '0') < 10; ++p)
                        magnitude = magnitude * 10 + std::uint32_t(*p - '0');
                    // A field without digits takes no slot, and values after the sixteenth are
                    // read but dropped. 4294967295 wraps to -1.
                    if (p != digits && n < Slots)
                        s[n++] = std::int32_t(negative ? 0u - magnitude : magnitude);
                    ++p; // the comma, CR or line feed after it
                }
                p = lf + 1;
            }
            Hero& h = world.Heroes[x][y];
            storeBareSlots(h, s);
            h.X = x;
            h.Y = y;
        }
}

std::size_t territoryBare(const World& world, char* out) {
    char* p = out;
    for (int x = 0; x < MapWidth; ++x) {
        // The row below the map is not written from the grid; the CR and line feed stand in its
        // place.
        for (int y = 0; y < MapHeight; ++y) {
            const std::int32_t kind = world.Territory[x][y].Kind;
            *p++ = kind == 0 ? '0' : static_cast<char>(kind);
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    return std::size_t(p - out);
}

std::size_t heroesBare(const World& world, char* out) {
    char* p = out;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y) {
            const Hero& h = world.Heroes[x][y];
            // Such a cell is written as the empty line whatever its other fields hold.
            if (h.Kind == 0 || h.Kind == Ground) {
                p = std::copy(EmptyLine.begin(), EmptyLine.end(), p);
                continue;
            }
            // The Kind of the next cell in file order: below the last row comes the top of the
            // next column, and after the last cell 0.
            const std::int32_t next = y + 1 < GridHeight ? world.Heroes[x][y + 1].Kind
                                      : x + 1 < MapWidth ? world.Heroes[x + 1][0].Kind
                                                         : 0;
            // Two prices are written twice to fill slots 4 to 8; storeBareSlots takes them back
            // from 4, 6 and 8 and ignores slot 9.
            const std::int32_t values[Slots] = {
                h.Kind,         h.Money,        h.Health,       h.Power,
                h.Prices[0],    h.Prices[1],    h.Prices[1],    h.Prices[2],
                h.Prices[2],    next,           h.Authority[0], h.Authority[1],
                h.Authority[2], h.Authority[3], h.Authority[4], h.Authority[5]};
            for (std::int32_t v : values) {
                // With its comma a value takes at most 12 bytes, which is what HeroesRoom counts
                // for it.
                p = std::to_chars(p, p + 11, v).ptr; // "-2147483648" is the longest
                *p++ = ',';
            }
            // The comma after the last value becomes the CR, so "5,6," ends as "5,6" and the line
            // end.
            p[-1] = '\r';
            *p++ = '\n';
        }
    return std::size_t(p - out);
}

} // namespace bf::bench
