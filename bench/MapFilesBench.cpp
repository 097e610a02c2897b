// The map readers and writers as the menu runs them (progress bar included, saves atomic)
// against reading the bytes and filling the grids bare, or formatting with std::to_chars and
// writing the file once, atomically; and the heroes writer's formatting alone.
#include "Fixture.h"
#include "Paired.h"

#include "platform/PacedProgress.h"
#include "world/HeroesFile.h"

#include <QProgressBar>
#include <charconv>
#include <memory>
#include <string_view>

namespace bf::bench {

namespace {

const QString TownTerritory = QStringLiteral("maps/town-territory.txt");
const QString TownHeroes = QStringLiteral("maps/town-heroes.txt");

// The menu is up while the readers and writers run, as it is in the game.
GameWindow& menuWindow() {
    static GameWindow& window = *new GameWindow; // lives to the end, past the application
    return window;
}

struct MapCase {
    QString territory; // paths of the files read
    QString heroes;
};

const MapCase& townCase() {
    static const MapCase files{sourcePath(TownTerritory), sourcePath(TownHeroes)};
    return files;
}

const MapCase& worstCase() {
    static const MapCase files{
        writeScratch(QStringLiteral("worst-territory.txt"), worstTerritory()),
        writeScratch(QStringLiteral("worst-heroes.txt"), worstHeroes())};
    return files;
}

// Text-mode reading, one character per cell and 101 per column, a random amount for each.
void bareTerritory(World& world, const std::vector<char>& bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y) {
            while (p < end && *p == '\r')
                ++p;
            int kind = -1;
            if (p < end && *p != '\x1a')
                kind = static_cast<signed char>(*p++);
            world.Territory[x][y].Kind = kind;
            world.Territory[x][y].Amount = world.random(100) + 10;
        }
}

// std::from_chars over every value, one line per element, stored as the reader stores them.
void bareHeroes(World& world, const std::vector<char>& bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::int32_t s[HeroesSlots]{};
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight && p < end; ++y) {
            int n = 0;
            while (p < end && *p != '\n') {
                if (*p == ',' || *p == '\r') {
                    ++p;
                    continue;
                }
                std::int32_t value = 0;
                const auto [next, error] = std::from_chars(p, end, value);
                if (error != std::errc{} || n == HeroesSlots)
                    throw std::runtime_error("not a heroes file");
                s[n++] = value;
                p = next;
            }
            ++p;
            Hero& h = world.Heroes[x][y];
            h.Kind = s[0];
            h.Money = s[1];
            h.Health = s[2];
            h.Power = s[3];
            h.Prices[0] = s[4];
            h.Prices[1] = s[6];
            h.Prices[2] = s[8];
            for (int i = 0; i < 6; ++i)
                h.Authority[i] = s[10 + i];
            h.X = x;
            h.Y = y;
        }
}

// Puts the world of a case in place: its territory, and for the worst case all Ground, so
// that every heroes line is stored.
void loadCase(World& world, const MapCase& files, bool worst) {
    TForm1& form = *menuWindow().form;
    form.LoadTerritory(files.territory);
    if (worst)
        for (auto& column : world.Territory)
            for (int y = 0; y < MapHeight; ++y)
                column[y].Kind = Ground;
    form.LoadHeroes(files.heroes);
}

void loadTerritoryRow(benchmark::State& state, const MapCase& files) {
    GameWindow& w = menuWindow();
    World bare;
    const std::string path = files.territory.toStdString();
    Paired pair(state, 1.5);
    for (auto _ : state)
        pair.run([&] { w.form->LoadTerritory(files.territory); },
                 [&] { bareTerritory(bare, readBare(path.c_str())); });
}

void loadHeroesRow(benchmark::State& state, const MapCase& files, bool worst) {
    GameWindow& w = menuWindow();
    loadCase(*w.world, files, worst);
    World bare;
    const std::string path = files.heroes.toStdString();
    Paired pair(state, 1.5);
    for (auto _ : state)
        pair.run([&] { w.form->LoadHeroes(files.heroes); },
                 [&] { bareHeroes(bare, readBare(path.c_str())); });
}

void LoadTerritory_town(benchmark::State& state) {
    loadTerritoryRow(state, townCase());
}
void LoadTerritory_worst(benchmark::State& state) {
    loadTerritoryRow(state, worstCase());
}
void LoadHeroes_town(benchmark::State& state) {
    loadHeroesRow(state, townCase(), false);
}
void LoadHeroes_worst(benchmark::State& state) {
    loadHeroesRow(state, worstCase(), true);
}

// Bytes formatted by a baseline: a buffer taken fresh, as the game's is, and not cleared.
struct Formatted {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

Formatted territoryBare(const World& world) {
    Formatted out{std::make_unique_for_overwrite<char[]>(MapWidth * (MapHeight + 2))};
    char* p = out.bytes.get();
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y) {
            const std::int32_t kind = world.Territory[x][y].Kind;
            *p++ = kind == 0 ? '0' : static_cast<char>(kind);
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    out.size = p - out.bytes.get();
    return out;
}

Formatted heroesBare(const World& world) {
    static constexpr std::string_view Empty = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    constexpr std::size_t Room = MapWidth * GridHeight * HeroesSlots * 12;
    Formatted out{std::make_unique_for_overwrite<char[]>(Room)};
    char* p = out.bytes.get();
    char* const end = p + Room;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y) {
            const Hero& h = world.Heroes[x][y];
            if (h.Kind == 0 || h.Kind == Ground) {
                p = std::copy(Empty.begin(), Empty.end(), p);
                continue;
            }
            const std::int32_t next = y + 1 < GridHeight ? world.Heroes[x][y + 1].Kind
                                      : x + 1 < MapWidth ? world.Heroes[x + 1][0].Kind
                                                         : 0;
            const std::int32_t values[HeroesSlots] = {
                h.Kind,         h.Money,        h.Health,       h.Power,
                h.Prices[0],    h.Prices[1],    h.Prices[1],    h.Prices[2],
                h.Prices[2],    next,           h.Authority[0], h.Authority[1],
                h.Authority[2], h.Authority[3], h.Authority[4], h.Authority[5]};
            for (std::int32_t v : values) {
                p = std::to_chars(p, end, v).ptr;
                *p++ = ',';
            }
            p[-1] = '\r';
            *p++ = '\n';
        }
    out.size = p - out.bytes.get();
    return out;
}

// The heroes writer's formatting alone, with the progress bar stepped as the save steps it.
void formatHeroesRow(benchmark::State& state, const MapCase& files, bool worst) {
    GameWindow& w = menuWindow();
    loadCase(*w.world, files, worst);
    const SteadyFrameClock clock;
    Paired pair(state, 1.5);
    for (auto _ : state)
        pair.run(
            [&] {
                PacedProgress progress(*w.form->ProgressBar1, clock);
                benchmark::DoNotOptimize(writeHeroes(*w.world, [&] { progress.step(); }));
                w.form->ProgressBar1->setValue(0);
            },
            [&] { benchmark::DoNotOptimize(heroesBare(*w.world)); });
}

void FormatHeroes_town(benchmark::State& state) {
    formatHeroesRow(state, townCase(), false);
}
void FormatHeroes_worst(benchmark::State& state) {
    formatHeroesRow(state, worstCase(), true);
}

template <class Save, class Format>
void saveRow(benchmark::State& state, const MapCase& files, bool worst, double target, Save save,
             Format format) {
    GameWindow& w = menuWindow();
    loadCase(*w.world, files, worst);
    const QString path = scratch().filePath(QStringLiteral("saved.txt"));
    const std::string barePath = scratch().filePath(QStringLiteral("saved-bare.txt")).toStdString();
    Paired pair(state, target);
    for (auto _ : state)
        pair.run([&] { (w.form.get()->*save)(path); },
                 [&] {
                     const Formatted bytes = format(*w.world);
                     writeAtomicBare(barePath, bytes.bytes.get(), bytes.size);
                 });
}

void SaveTerritory_town(benchmark::State& state) {
    saveRow(state, townCase(), false, 1.3, &TForm1::SaveTerritory, territoryBare);
}
void SaveHeroes_town(benchmark::State& state) {
    saveRow(state, townCase(), false, 1.2, &TForm1::SaveHeroes, heroesBare);
}
void SaveHeroes_worst(benchmark::State& state) {
    saveRow(state, worstCase(), true, 1.2, &TForm1::SaveHeroes, heroesBare);
}

} // namespace

BENCHMARK(LoadTerritory_town)->UseManualTime()->MinTime(1.0);
BENCHMARK(LoadTerritory_worst)->UseManualTime()->MinTime(1.0);
BENCHMARK(LoadHeroes_town)->UseManualTime()->MinTime(1.0);
BENCHMARK(LoadHeroes_worst)->UseManualTime()->MinTime(1.0);
BENCHMARK(FormatHeroes_town)->UseManualTime()->MinTime(1.0);
BENCHMARK(FormatHeroes_worst)->UseManualTime()->MinTime(1.0);
BENCHMARK(SaveTerritory_town)->UseManualTime()->MinTime(1.0);
BENCHMARK(SaveHeroes_town)->UseManualTime()->MinTime(1.0);
BENCHMARK(SaveHeroes_worst)->UseManualTime()->MinTime(1.0);

} // namespace bf::bench
