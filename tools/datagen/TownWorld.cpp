// A whole town of 100 × 100 cells: street grid, walled buildings with doors and shop fronts,
// parks with cannabis, courtyards with poop and blood, and a crowd of every kind.
#include "Cast.h"
#include "Worlds.h"

#include <stdexcept>
#include <vector>

namespace datagen {
namespace {

struct Span {
    int from, to; // half-open
};

// Blocks separated by streets three cells wide; the first street runs along the map edge, so
// the start (0, 0) is always on a street.
std::vector<Span> blocks(Random& rng) {
    std::vector<Span> out;
    for (int at = 3; at < kMapSize - 8;) {
        const int end = std::min(kMapSize, at + rng.between(11, 17));
        out.push_back({at, kMapSize - end < 8 ? kMapSize : end});
        at = out.back().to + 3;
    }
    return out;
}

void building(WorldMap& w, Span xs, Span ys, Random& rng) {
    const int x0 = xs.from + 1, x1 = xs.to - 2, y0 = ys.from + 1, y1 = ys.to - 2;
    for (int x = x0; x <= x1; ++x) {
        w.terrain[x][y0] = w.terrain[x][y1] = '1';
    }
    for (int y = y0; y <= y1; ++y) {
        w.terrain[x0][y] = w.terrain[x1][y] = '1';
    }
    // A door in the bottom and in the top wall, so nobody is walled in; sometimes a shop front
    // beside the bottom door.
    const int door = rng.between(x0 + 2, x1 - 2);
    w.terrain[door][y1] = '0';
    w.terrain[rng.between(x0 + 1, x1 - 1)][y0] = '0';
    if (rng.chance(0.45)) {
        w.terrain[door + (door + 1 < x1 ? 1 : -1)][y1] = '5';
    }
    // Big buildings get an inner wall with a gap.
    if (x1 - x0 > 10) {
        const int split = (x0 + x1) / 2;
        const int gap = rng.between(y0 + 1, y1 - 1);
        for (int y = y0 + 1; y < y1; ++y) {
            w.terrain[split][y] = y == gap ? '0' : '1';
        }
    }
}

void scatter(WorldMap& w, Span xs, Span ys, char kind, double chance, Random& rng) {
    for (int x = xs.from; x < xs.to; ++x) {
        for (int y = ys.from; y < ys.to; ++y) {
            if (w.isGround(x, y) && rng.chance(chance)) {
                w.terrain[x][y] = kind;
            }
        }
    }
}

// A row of garages along the top of a courtyard.
void garages(WorldMap& w, Span xs, Span ys) {
    for (int x = xs.from + 1; x < xs.to - 1; ++x) {
        w.terrain[x][ys.from + 1] = (x - xs.from) % 4 == 0 ? '0' : '1';
    }
}

int pickKind(Random& rng) {
    // Gopniks, nerds, neformals, rappers, teachers, junkies, dealers, wanderers.
    const int weights[] = {25, 18, 12, 12, 10, 10, 8, 5};
    int roll = rng.below(100);
    for (int i = 0; i < 8; ++i) {
        if ((roll -= weights[i]) < 0) {
            return i + 1;
        }
    }
    return 1;
}

void populate(WorldMap& w, Random& rng) {
    bool seen[9] = {};
    for (int x = 0; x < kMapSize; ++x) {
        for (int y = 0; y < kMapSize; ++y) {
            if ((x | y) != 0 && w.isFree(x, y) && rng.chance(0.025)) {
                const int digit = pickKind(rng);
                w.heroes[x][y] = makeCharacter(digit, rng);
                seen[digit] = true;
            }
        }
    }
    for (int digit = 1; digit <= 8; ++digit) {
        if (!seen[digit]) {
            throw std::logic_error("the town lacks hero kind " + std::to_string(digit));
        }
    }
}

} // namespace

WorldMap townWorld() {
    WorldMap w;
    Random rng(1337);
    const auto columns = blocks(rng);
    const auto rows = blocks(rng);
    for (Span xs : columns) {
        for (Span ys : rows) {
            const int roll = rng.below(100);
            if (roll < 55) {
                building(w, xs, ys, rng);
                scatter(w, {xs.from + 2, xs.to - 2}, {ys.from + 2, ys.to - 2}, '4', 0.02, rng);
            } else if (roll < 75) {
                scatter(w, xs, ys, '2', 0.12, rng);
            } else {
                garages(w, xs, ys);
                scatter(w, xs, ys, '4', 0.05, rng);
                scatter(w, xs, ys, '3', 0.025, rng);
            }
        }
    }
    scatter(w, {0, kMapSize}, {0, kMapSize}, '4', 0.004, rng);
    scatter(w, {0, kMapSize}, {0, kMapSize}, '3', 0.002, rng);
    w.terrain[0][0] = '0';
    populate(w, rng);
    return w;
}

} // namespace datagen
