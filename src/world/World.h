// The game's data: the terrain and character grids, the player, the kind tables and random().
#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bf {

// Grids are indexed [x][y]: x is the screen column, y the screen row. Row 100 exists only in
// storage: it takes the line end of each territory line and is never shown.
inline constexpr int MapWidth = 100;
inline constexpr int MapHeight = 100;
inline constexpr int GridHeight = 101;
inline constexpr int CellSize = 30;
inline constexpr int ViewCells = 20;
inline constexpr int MaxView = MapWidth - ViewCells;

// Five signed 32-bit fields, in the order the game has always kept them.
struct TerrainCell {
    std::int32_t Kind;     // terrain code '0'..'5'; 0 before any load, 10 on row 100, -1 past EOF
    std::int32_t Amount;   // number shown on inspection: random(100) + 10 at every load
    std::int32_t Spare[2]; // unused, always 0
    std::int32_t Selected; // 1: framed in yellow
};

// Twenty-three signed 32-bit fields. One type serves for characters and for the player.
struct Hero {
    std::int32_t Kind;   // 0 or '0' (48): no character; '1'..'8' (49..56): a character
    std::int32_t Facing; // last step: 1 down, 2 up, 3 right, 4 left; 0 until the first step
    std::int32_t Y;      // row written at load; a step does not update it
    std::int32_t X;      // column written at load; a step does not update it
    std::int32_t Money;
    std::int32_t Health; // the player's below 0 is the defeat
    // Standing among nerds, gopniks, neformals, rappers, teachers; [5] is kept but never shown,
    // [6] and [7] are never given a value for a character.
    std::int32_t Authority[8];
    std::int32_t Spare[2];  // no meaning; a load that empties a cell sets them to 0
    std::int32_t Power;     // hit power, set against the player's in robbery and fights
    std::int32_t PoopStock; // the player's poop supply
    std::int32_t Weapon;    // N of "gun<N>.bmp" drawn under the player; always 0
    std::int32_t Selected;  // 1: framed in yellow; travels with the character
    std::int32_t Prices[3];
};

static_assert(sizeof(TerrainCell) == 5 * 4 && sizeof(Hero) == 23 * 4);

// Cells are numbered as they lie in the grids and in the files' streams: x outer, y inner.
constexpr int cellIndex(int x, int y) {
    return x * GridHeight + y;
}

using TerritoryGrid = TerrainCell[MapWidth][GridHeight];
using HeroesGrid = Hero[MapWidth][GridHeight];

enum TerrainKind : std::int32_t {
    Ground = '0',
    Wall = '1',
    Cannabis = '2',
    BloodPuddle = '3',
    Poop = '4',
    ShopTile = '5',
};

enum HeroKind : std::int32_t {
    NoHero = 0,
    EmptyHero = '0', // also means no character, but a character never steps onto it
    Gopnik = '1',
    Nerd = '2',
    Neformal = '3',
    Rapper = '4',
    Teacher = '5',
    Junkie = '6',
    Dealer = '7',
    Wanderer = '8',
};

struct TerrainKindInfo {
    std::int32_t code;
    std::string_view texture; // map tile
    std::string_view name;    // inspection title, empty when inspection shows nothing; shown
                              // through kindName
    std::string_view picture; // inspection picture, empty when none
    int menu;                 // N of "menu_t<N>.txt", 0 when none
};

struct HeroKindInfo {
    std::int32_t code;
    std::string_view name;  // inspection title, shown through kindName
    std::string_view face;  // inspection portrait
    std::string_view voice; // played on inspection
    bool drawnByFacing;     // map tile "chuvak<kind><Facing>.bmp" for Facing 1..4
    bool drawn;             // false: never drawn on the map
    int menu;               // N of "menu<N>.txt"
    int presetGroup;        // a load gives Authority[presetGroup] 100 and the other four of
                            // [0..4] 0; -1: the file's values stay
};

inline constexpr std::array<TerrainKindInfo, 6> TerrainKinds{{
    {Ground, "texture1.bmp", "", "", 0},
    {Wall, "texture2.bmp", QT_TRANSLATE_NOOP("Kinds", "Стена"), "stena.bmp", 0},
    {Cannabis, "texture3.bmp", QT_TRANSLATE_NOOP("Kinds", "Дикорастущий канабис"), "konoplya.bmp",
     1},
    {BloodPuddle, "texture4.bmp", QT_TRANSLATE_NOOP("Kinds", "Лужа крови"), "krov.bmp", 2},
    {Poop, "texture5.bmp", QT_TRANSLATE_NOOP("Kinds", "Какашки лицеистов"), "kaka.bmp", 3},
    {ShopTile, "texture6.bmp", "", "", 0},
}};

inline constexpr std::array<HeroKindInfo, 8> HeroKinds{{
    {Gopnik, QT_TRANSLATE_NOOP("Kinds", "Гоп"), "gop.bmp", "gop.wav", true, true, 1, 1},
    {Nerd, QT_TRANSLATE_NOOP("Kinds", "Ботаник"), "botan.bmp", "botan.wav", true, true, 2, 0},
    {Neformal, QT_TRANSLATE_NOOP("Kinds", "Неформал"), "nefor.bmp", "nefor.wav", false, true, 3, 2},
    {Rapper, QT_TRANSLATE_NOOP("Kinds", "Рэпер"), "reper.bmp", "reper.wav", false, true, 4, 3},
    {Teacher, QT_TRANSLATE_NOOP("Kinds", "Училка"), "uchilka.bmp", "uchilka.wav", true, true, 5, 4},
    {Junkie, QT_TRANSLATE_NOOP("Kinds", "Нарк"), "nark.bmp", "nark.wav", false, true, 6, -1},
    {Dealer, QT_TRANSLATE_NOOP("Kinds", "Барыга"), "bariga.bmp", "bariga.wav", false, true, 7, -1},
    {Wanderer, QT_TRANSLATE_NOOP("Kinds", "Странник"), "strannik.bmp", "strannik.wav", false, false,
     8, -1},
}};

// The table entry of a terrain code, or nullptr for any other value.
inline const TerrainKindInfo* terrainKind(std::int32_t code) {
    return code >= Ground && code <= ShopTile ? &TerrainKinds[code - Ground] : nullptr;
}

// The table entry of a hero code, or nullptr for any other value.
inline const HeroKindInfo* heroKind(std::int32_t code) {
    return code >= Gopnik && code <= Wanderer ? &HeroKinds[code - Gopnik] : nullptr;
}

// True for 0 and '0': both mean "no character" to drawing, saving, the clock and inspection.
inline bool isEmptyHero(std::int32_t kind) {
    return kind == NoHero || kind == EmptyHero;
}

// Uniform draws from a generator that starts from the same fixed state in every run.
class Random {
public:
    // 0 for n == 0, otherwise a value in 0 .. n-1.
    int random(int n);

private:
    std::uint32_t state_ = 0x2545F491u;
};

// The whole world: both grids, the player and the random source. Static storage in the game,
// a heap object of its own in tests and tools (it is over a megabyte).
struct World {
    TerritoryGrid Territory;
    HeroesGrid Heroes;
    Hero Player;
    Random rng;

    // The values of the game's static initialisation: no characters, every terrain Kind 0
    // (the number, not '0') with Amount 100, and a player of all zeros.
    World();
    void reset();

    int random(int n) { return rng.random(n); }
};

} // namespace bf
