// Fuzz target of the heroes reader: the game's bounded load and the checker must agree with the
// plain reader on the whole bytes, and a save must load back wherever its lines fit the reader.
#include "Oracle.h"
#include "findings/MapCheck.h"
#include "platform_core/Exception.h"
#include "world/HeroesFile.h"

#include <cstdint>
#include <cstring>
#include <memory>

using namespace bf;
using namespace bf::fuzz;

namespace {

const QString Name = QStringLiteral("h");

// Ground with a wall wherever x + y is a multiple of 7, so that characters are also dropped.
QByteArray territoryFile() {
    QByteArray text;
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y)
            text += (x + y) % 7 == 0 ? '1' : '0';
        text += "\r\n";
    }
    return text;
}

// Over a megabyte each: made once and reused for every input, which keeps the runs quick.
World& world(int which) {
    static const std::unique_ptr<World[]> worlds(new World[5]);
    return worlds[which];
}

struct Load {
    const World& world;
    std::optional<QString> error;
};

// A heroes load into world `which`, over the territory of `before`.
Load load(int which, const World& before, QByteArrayView bytes) {
    World& w = world(which);
    w = before;
    std::optional<QString> error;
    try {
        readHeroes(w, bytes, {});
    } catch (const EConvertError& e) {
        error = e.message();
    }
    return {w, error};
}

bool sameHeroes(const World& a, const World& b) {
    return std::memcmp(a.Heroes, b.Heroes, sizeof a.Heroes) == 0;
}

void checkReport(const QStringList& report, const QByteArray& raw,
                 const std::optional<QString>& error) {
    const Places places(Name, raw);
    for (const QString& line : report)
        require(places.offset(line) >= 0, "every report line names a place");
    if (error)
        require(!report.isEmpty() && report.last().endsWith(QStringLiteral(": ") + *error),
                "a stopped load ends the report with the game's message");
}

bool linesFit(const QByteArray& saved) {
    for (qsizetype start = 0; start < saved.size();) {
        const qsizetype end = saved.indexOf("\r\n", start);
        if (end < 0 || end - start > HeroesLineRoom - 1)
            return false;
        start = end + 2;
    }
    return true;
}

void checkRoundTrip(const World& territory, const World& loaded) {
    const QByteArray saved = writeHeroes(loaded, {});
    require(saved.count('\n') == MapWidth * GridHeight, "a save has 10 100 lines");
    if (!linesFit(saved))
        return; // a cut line is read as two: no round trip to expect
    const Load again = load(3, territory, saved);
    require(!again.error, "a save loads without an error");
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y) {
            const Hero& h = loaded.Heroes[x][y];
            const Hero& g = again.world.Heroes[x][y];
            if (isEmptyHero(h.Kind)) {
                require(g.Kind == 0, "an empty element loads back empty");
                continue;
            }
            bool same = g.Kind == h.Kind && g.Money == h.Money && g.Health == h.Health &&
                        g.Power == h.Power && g.X == x && g.Y == y;
            for (int i = 0; i < 3; ++i)
                same = same && g.Prices[i] == h.Prices[i];
            for (int i = 0; i < 6; ++i)
                same = same && g.Authority[i] == h.Authority[i];
            require(same, "a saved character loads back");
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QByteArray territory = territoryFile();
    static const World& base = [&]() -> const World& {
        readTerritory(world(4), territory, {});
        return world(4);
    }();
    const QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Load plain = load(0, base, raw);

    const QByteArray text = boundedText(raw, HeroesChars);
    require(text.size() <= HeroesChars, "the bounded load holds at most what the reader takes");
    const Load bounded = load(1, base, text);
    require(bounded.error == plain.error && sameHeroes(plain.world, bounded.world),
            "the bounded load reads what the plain reader reads");

    World& checked = world(2);
    checked.reset();
    const findings::FileText territoryText =
        checkerText(QStringLiteral("t"), territory, TerritoryChars);
    const findings::FileText heroesText = checkerText(Name, raw, HeroesChars);
    const findings::CheckResult result = findings::checkMaps(checked, &territoryText, &heroesText);
    require(result.error == plain.error && sameHeroes(plain.world, checked),
            "the checker loads what the plain reader loads");
    checkReport(result.report(), raw, result.error);

    if (!plain.error)
        checkRoundTrip(base, plain.world);
    return 0;
}
