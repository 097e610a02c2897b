// The lyceum yard: everything of the game within a few clicks of the start at (0, 0).
#include "Cast.h"
#include "Worlds.h"

#include <stdexcept>

namespace datagen {
namespace {

// Rows of the yard as seen on screen (row y, column x): '.' ground, '#' wall, '2' cannabis,
// '3' blood, '4' poop, '5' shop tile; letters stand on ground: G gopnik, N nerd, F neformal,
// R rapper, T teacher, J junkie, D dealer, W wanderer. A fence closes it at x = 19, y = 19.
constexpr const char* kRows[] = {
    "...........#######.", //  0: the lyceum, door at the bottom
    "..2........#.....#.", //  1
    ".22...G....#..T..#.", //  2
    "...........#.....#.", //  3
    "....N......###.###.", //  4
    "...................", //  5
    "..3.....F..........", //  6
    "...................", //  7
    "####.#####....R....", //  8: garages
    "...................", //  9
    "...4.......J.......", // 10
    "...................", // 11
    "...T.......4.....2.", // 12
    ".......G...........", // 13
    "..##5##........W...", // 14: the kiosk, shop front on top
    "..#D..#....3.......", // 15
    "..#...#........N...", // 16
    "..##.##......4.....", // 17
    "..........D........", // 18
};
constexpr int kYard = 19;

int heroDigit(char c) {
    const char letters[] = "GNFRTJDW";
    for (int i = 0; i < 8; ++i) {
        if (letters[i] == c) {
            return i + 1;
        }
    }
    return 0;
}

} // namespace

WorldMap yardWorld() {
    WorldMap w;
    Random rng(2024);
    for (int y = 0; y < kYard; ++y) {
        if (std::char_traits<char>::length(kRows[y]) != kYard) {
            throw std::logic_error("yard row " + std::to_string(y) + " has the wrong width");
        }
        for (int x = 0; x < kYard; ++x) {
            const char c = kRows[y][x];
            const int digit = heroDigit(c);
            w.terrain[x][y] = c == '.' || digit ? '0' : c == '#' ? '1' : c;
            if (digit) {
                w.heroes[x][y] = makeCharacter(digit, rng);
            }
        }
    }
    for (int i = 0; i <= kYard; ++i) {
        w.terrain[kYard][i] = '1';
        w.terrain[i][kYard] = '1';
    }
    return w;
}

} // namespace datagen
