// The map editor's document: a bucket fill of the whole map as one command with its undo and
// redo, against a bare breadth-first fill of the same grid; opening the worst-case pair, with
// the findings, against a bare read of its bytes into the grids.
#include "BareMaps.h"
#include "Fixture.h"
#include "Paired.h"

#include "editor_core/CellCommands.h"
#include "editor_core/MapDocument.h"

#include <vector>

namespace bf::bench {

namespace {

// A queue of cell indices and the grid itself as the visited mark: the plainest fill of the
// world's own terrain grid.
void bareFill(World& world, std::int32_t to) {
    const std::int32_t from = world.Territory[0][0].Kind;
    std::vector<int> queue;
    queue.reserve(MapWidth * MapHeight);
    queue.push_back(0);
    world.Territory[0][0].Kind = to;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int x = queue[next] / MapHeight;
        const int y = queue[next] % MapHeight;
        const auto visit = [&](int nx, int ny) {
            if (world.Territory[nx][ny].Kind == from) {
                world.Territory[nx][ny].Kind = to;
                queue.push_back(nx * MapHeight + ny);
            }
        };
        if (x + 1 < MapWidth)
            visit(x + 1, y);
        if (x > 0)
            visit(x - 1, y);
        if (y + 1 < MapHeight)
            visit(x, y + 1);
        if (y > 0)
            visit(x, y - 1);
    }
}

void FillWholeMap(benchmark::State& state) {
    editor::MapDocument document; // a new world: all Ground
    World grid;                   // the same grid as the document's: Ground, line feeds in row 100
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y)
            grid.Territory[x][y].Kind = document.world().Territory[x][y].Kind;
    Paired pair(state, 1.5);
    bool wall = true;
    for (auto _ : state) {
        const std::int32_t to = wall ? std::int32_t{Wall} : std::int32_t{Ground};
        pair.run(
            [&] {
                document.undoStack().push(
                    new editor::FillCommand(document, {editor::Layer::Terrain, to}, {0, 0}));
                document.undoStack().undo();
                document.undoStack().redo();
            },
            [&] { bareFill(grid, to); });
        document.undoStack().clear();
        wall = !wall;
    }
}

// Ground under every heroes line, each a character at the reader's longest whole line: every
// line is read, stored and looked at by the report.
const QString& worstPairHeroes() {
    static const QString path =
        writeScratch(QStringLiteral("editor-worst-heroes.txt"), worstHeroes());
    return path;
}

void OpenWorstPair(benchmark::State& state) {
    editor::MapDocument document;
    World bare;
    const std::string territory = groundTerritoryFile().toStdString();
    const std::string heroes = worstPairHeroes().toStdString();
    Paired pair(state, 1.2);
    for (auto _ : state)
        pair.run([&] { document.open(groundTerritoryFile(), worstPairHeroes()); },
                 [&] {
                     bareTerritory(bare, readBare(territory.c_str()));
                     bareHeroes(bare, readBare(heroes.c_str()));
                 });
}

} // namespace

BENCHMARK(FillWholeMap)->UseManualTime()->MinTime(1.0);
BENCHMARK(OpenWorstPair)->UseManualTime()->MinTime(1.0);

} // namespace bf::bench
