// The map readers and writers as the menu runs them (progress bar included, saves committed
// crash-safe) against reading the bytes and filling the grids bare, or formatting with
// std::to_chars and committing the same files bare; and the heroes writer's formatting alone.
#include "BareCommit.h"
#include "BareMaps.h"
#include "Fixture.h"
#include "Paired.h"

#include "platform/PacedProgress.h"
#include "world/HeroesFile.h"
#include "world/PlayerFile.h"
#include "world/TerritoryFile.h"

#include <QProgressBar>
#include <vector>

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

// The bytes the game's writer makes for the world, once the baseline's formatting is seen to
// give the same; empty, and the row fails, where it does not. The save rows' baselines format
// into them, kept for the row.
QByteArray keptBytes(benchmark::State& state, const World& world, const QByteArray& game,
                     std::size_t (*format)(const World&, char*), std::size_t room) {
    std::vector<char> bare(room);
    bare.resize(format(world, bare.data()));
    if (QByteArrayView(bare.data(), qsizetype(bare.size())) != game) {
        state.SkipWithError("the baseline's bytes are not the game's");
        return {};
    }
    return game;
}

QByteArray gameHeroes(const World& world) {
    return writeHeroes(world, {});
}

// The heroes writer's formatting alone, with the progress bar stepped as the save steps it.
void formatHeroesRow(benchmark::State& state, const MapCase& files, bool worst) {
    GameWindow& w = menuWindow();
    loadCase(*w.world, files, worst);
    const SteadyFrameClock clock;
    const qsizetype size =
        keptBytes(state, *w.world, gameHeroes(*w.world), heroesBare, HeroesRoom).size();
    if (size == 0)
        return;
    Paired pair(state, 1.5);
    for (auto _ : state)
        pair.run(
            [&] {
                PacedProgress progress(*w.form->ProgressBar1, clock);
                benchmark::DoNotOptimize(writeHeroes(*w.world, [&] { return progress.step(); }));
                w.form->ProgressBar1->setValue(0);
            },
            [&] {
                // A buffer taken fresh, as the game's writer takes its own.
                QByteArray bytes(size, Qt::Uninitialized);
                benchmark::DoNotOptimize(heroesBare(*w.world, bytes.data()));
            });
}

void FormatHeroes_town(benchmark::State& state) {
    formatHeroesRow(state, townCase(), false);
}
void FormatHeroes_worst(benchmark::State& state) {
    formatHeroesRow(state, worstCase(), true);
}

// The bytes of the player's file that a heroes save writes beside the heroes: formatting its
// few hundred bytes is no part of what the rows compare.
QByteArray playerBytes(const TForm1& form) {
    return writePlayer(savePlayer(form.Player, form.ViewX, form.ViewY));
}

// A save of the files the menu's save writes, against the same files committed bare (see
// BareCommit.h), the main file formatted bare into its kept bytes each time. Each side saves
// once before the row, so that each commit replaces old files as a save over a world does.
void saveRow(benchmark::State& state, const MapCase& files, bool worst, double target,
             bool heroes) {
    GameWindow& w = menuWindow();
    loadCase(*w.world, files, worst);
    const QString folder = scratch().path();
    const QString path = folder + QStringLiteral("/saved.txt");
    const auto format = heroes ? heroesBare : territoryBare;
    QByteArray out =
        heroes ? keptBytes(state, *w.world, gameHeroes(*w.world), format, HeroesRoom)
               : keptBytes(state, *w.world, writeTerritory(*w.world), format, TerritoryRoom);
    if (out.isEmpty())
        return;
    const QByteArray player = playerBytes(*w.form);
    // The bare side's files exist before its first commit, which gives each a second name.
    std::vector<BareFile> bare{
        {writeScratch(QStringLiteral("saved-bare.txt"), {}).toStdString(), out.data(), 0}};
    if (heroes)
        bare.push_back({writeScratch(QStringLiteral("saved-bare.txt.player"), {}).toStdString(),
                        player.data(), std::size_t(player.size())});
    const std::string bareFolder = folder.toStdString();
    const auto save = [&] {
        if (heroes)
            w.form->SaveMap(std::nullopt, path);
        else
            w.form->SaveMap(path, std::nullopt);
    };
    const auto saveBare = [&] {
        bare.front().size = format(*w.world, out.data());
        commitBare(bareFolder, bare);
    };
    save();
    saveBare();
    Paired pair(state, target);
    for (auto _ : state)
        pair.run(save, saveBare);
}

void SaveTerritory_town(benchmark::State& state) {
    saveRow(state, townCase(), false, 1.3, false);
}
void SaveHeroes_town(benchmark::State& state) {
    saveRow(state, townCase(), false, 1.2, true);
}
void SaveHeroes_worst(benchmark::State& state) {
    saveRow(state, worstCase(), true, 1.2, true);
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
