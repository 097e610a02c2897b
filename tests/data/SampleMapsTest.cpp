// The sample worlds, read byte by byte as the game's readers take them: the territory is 100
// columns of 100 kind characters, the heroes file 101 lines per column (the last for the
// storage-only row y = 100), and characters stand only on Ground.
#include "data/DataFolder.h"

#include <QFile>
#include <QList>
#include <array>
#include <gtest/gtest.h>
#include <queue>

namespace {

using namespace bf::test;

constexpr int kSize = 100;
constexpr int kStoredRows = kSize + 1;
const QByteArray kEmptyLine = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

QByteArray readMap(const QString& name) {
    QFile file(QStringLiteral(BF_SOURCE_DIR "/maps/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// CR LF lines; an empty list when any line end is a bare LF or the last line has none.
QList<QByteArray> crLfLines(const QByteArray& bytes) {
    if (!bytes.endsWith("\r\n") || bytes.count('\n') != bytes.count("\r\n")) {
        return {};
    }
    QList<QByteArray> lines = bytes.chopped(2).split('\n');
    for (QByteArray& line : lines) {
        line.chop(line.endsWith('\r') ? 1 : 0);
    }
    return lines;
}

struct Hero {
    int Kind = 0; // 0: nobody
    QList<int> values;
};

struct SampleWorld {
    std::array<std::array<char, kSize>, kSize> terrain{}; // [x][y]
    std::array<std::array<Hero, kStoredRows>, kSize> heroes{};
};

// Fails the current test (and returns false) at the first byte that breaks the formats.
bool parseWorld(const QString& world, SampleWorld& out) {
    const auto territory = crLfLines(readMap(world + "-territory.txt"));
    EXPECT_EQ(territory.size(), kSize) << "territory lines";
    for (int x = 0; x < territory.size() && x < kSize; ++x) {
        EXPECT_EQ(territory[x].size(), kSize) << "territory line " << x;
        for (int y = 0; y < territory[x].size() && y < kSize; ++y) {
            const char c = territory[x][y];
            EXPECT_TRUE(c >= '0' && c <= '5') << "terrain at " << x << "," << y;
            out.terrain[x][y] = c;
        }
    }
    const auto heroes = crLfLines(readMap(world + "-heroes.txt"));
    EXPECT_EQ(heroes.size(), kSize * kStoredRows) << "heroes lines";
    for (int n = 0; n < heroes.size() && n < kSize * kStoredRows; ++n) {
        Hero& hero = out.heroes[n / kStoredRows][n % kStoredRows];
        if (heroes[n] == kEmptyLine) {
            continue;
        }
        for (const QByteArray& field : heroes[n].split(',')) {
            bool ok = false;
            hero.values << field.toInt(&ok);
            EXPECT_TRUE(ok && QByteArray::number(hero.values.back()) == field) << "line " << n;
        }
        EXPECT_EQ(hero.values.size(), 16) << "line " << n;
        hero.Kind = hero.values.value(0);
    }
    return !::testing::Test::HasFailure();
}

struct Sample {
    const char* world;
    int yard; // everything of the game lies within the top-left yard × yard cells
};

void PrintTo(const Sample& s, std::ostream* os) {
    *os << s.world;
}

std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
    return info.param.world;
}

class SampleMap : public ::testing::TestWithParam<Sample> {
protected:
    void SetUp() override { ASSERT_TRUE(parseWorld(GetParam().world, world)); }
    SampleWorld world;
};

TEST_P(SampleMap, PutsCharactersOfKnownKindsOnlyOnGround) {
    for (int x = 0; x < kSize; ++x) {
        EXPECT_EQ(world.heroes[x][kSize].Kind, 0) << "row 100 at x = " << x;
        for (int y = 0; y < kSize; ++y) {
            const Hero& h = world.heroes[x][y];
            if (h.Kind != 0) {
                EXPECT_TRUE(h.Kind >= '1' && h.Kind <= '8') << x << "," << y;
                EXPECT_EQ(world.terrain[x][y], '0') << x << "," << y;
            }
        }
    }
}

// Column 10 repeats the next line's Kind; prices 2 and 3 are written twice each.
TEST_P(SampleMap, WritesHeroLinesAsTheGameSavesThem) {
    for (int n = 0; n < kSize * kStoredRows; ++n) {
        const Hero& h = world.heroes[n / kStoredRows][n % kStoredRows];
        if (h.Kind == 0) {
            continue;
        }
        const int next = n + 1;
        const int nextKind = next < kSize * kStoredRows
                                 ? world.heroes[next / kStoredRows][next % kStoredRows].Kind
                                 : 0;
        EXPECT_EQ(h.values[9], nextKind) << "line " << n;
        EXPECT_EQ(h.values[5], h.values[6]) << "line " << n;
        EXPECT_EQ(h.values[7], h.values[8]) << "line " << n;
    }
}

TEST_P(SampleMap, StartsThePlayerOnOpenGround) {
    EXPECT_EQ(world.terrain[0][0], '0');
    EXPECT_EQ(world.heroes[0][0].Kind, 0);
}

// The goods are described only for the price texts 10, 20 and 30.
TEST_P(SampleMap, LetsDealersSellAtTenTwentyAndThirty) {
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            const Hero& h = world.heroes[x][y];
            if (h.Kind == '7') {
                EXPECT_EQ(h.values.mid(4, 5), (QList<int>{10, 20, 20, 30, 30})) << x << "," << y;
                EXPECT_GT(h.values[2], 0) << "health at " << x << "," << y;
            }
        }
    }
}

// Walks go cell by cell and stop only at walls, so a place is reachable when a path of
// non-wall cells leads there from the start.
TEST_P(SampleMap, LetsThePlayerReachEveryKindAndEveryObjectInTheYard) {
    std::array<std::array<bool, kSize>, kSize> seen{};
    std::queue<std::pair<int, int>> todo;
    todo.push({0, 0});
    seen[0][0] = true;
    QList<int> kinds;
    QByteArray terrain = "1"; // walls are met by walking into them
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop();
        if (x < GetParam().yard && y < GetParam().yard) {
            kinds << world.heroes[x][y].Kind;
            terrain += world.terrain[x][y];
        }
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < kSize && ny < kSize && !seen[nx][ny] &&
                world.terrain[nx][ny] != '1') {
                seen[nx][ny] = true;
                todo.push({nx, ny});
            }
        }
    }
    for (int kind = '1'; kind <= '8'; ++kind) {
        EXPECT_TRUE(kinds.contains(kind)) << "hero kind " << char(kind);
    }
    for (char object : QByteArray("2345")) {
        EXPECT_TRUE(terrain.contains(object)) << "terrain kind " << object;
    }
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            EXPECT_TRUE(world.heroes[x][y].Kind == 0 || seen[x][y])
                << "walled-in character at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, SampleMap,
                         ::testing::Values(Sample{"yard", 20}, Sample{"town", kSize}), sampleName);

} // namespace
