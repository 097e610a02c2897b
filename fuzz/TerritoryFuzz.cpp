// Fuzz target of the territory reader: the game's bounded load, the checker and a save round trip
// must all agree with the plain reader on the whole bytes.
#include "Oracle.h"
#include "findings/MapCheck.h"
#include "world/TerritoryFile.h"

#include <cstdint>
#include <memory>

using namespace bf;
using namespace bf::fuzz;

namespace {

const QString Name = QStringLiteral("t");

// Over a megabyte each: made once and reset for every input, which keeps the runs quick.
World& fresh(int which) {
    static const std::unique_ptr<World[]> worlds(new World[4]);
    worlds[which].reset();
    return worlds[which];
}

bool sameKinds(const World& a, const World& b) {
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y)
            if (a.Territory[x][y].Kind != b.Territory[x][y].Kind ||
                a.Territory[x][y].Amount != b.Territory[x][y].Amount)
                return false;
    return true;
}

// "byte 0xNN ... cell (x, y) gets Kind K": the byte is at the place named and the cell has K.
void checkKindLines(const QStringList& report, const QByteArray& raw, const World& world) {
    static const QRegularExpression kindLine(
        QStringLiteral("byte 0x([0-9A-F]{2}).* cell \\((\\d+), (\\d+)\\) gets Kind (-?\\d+)$"));
    const Places places(Name, raw);
    for (const QString& line : report) {
        const qsizetype offset = places.offset(line);
        require(offset >= 0, "every report line names a place in the file");
        const auto m = kindLine.match(line);
        if (!m.hasMatch())
            continue;
        require(offset < raw.size() &&
                    static_cast<unsigned char>(raw[offset]) == m.captured(1).toUInt(nullptr, 16),
                "a reported byte is the byte at its place");
        const int x = m.captured(2).toInt();
        const int y = m.captured(3).toInt();
        require(x < MapWidth && y < GridHeight &&
                    world.Territory[x][y].Kind == m.captured(4).toInt(),
                "a reported cell holds the reported Kind");
    }
}

void checkRoundTrip(const World& loaded) {
    const QByteArray saved = writeTerritory(loaded);
    // Text mode writes a Kind 10 (a line feed read into a cell) as CR LF, like the line ends.
    qsizetype lineFeeds = 0;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            lineFeeds += loaded.Territory[x][y].Kind == '\n';
    require(saved.size() == MapWidth * (MapHeight + 2) + lineFeeds,
            "a save is 100 lines of 100 codes and CR LF");
    World& again = fresh(3);
    readTerritory(again, saved, {});
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y) {
            const std::int32_t kind = loaded.Territory[x][y].Kind;
            require(again.Territory[x][y].Kind == (kind == 0 ? Ground : kind),
                    "a saved kind loads back");
        }
        require(again.Territory[x][MapHeight].Kind == '\n', "row 100 loads back as line feeds");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    World& plain = fresh(0);
    readTerritory(plain, raw, {});

    World& bounded = fresh(1);
    const QByteArray text = boundedText(raw, TerritoryChars);
    require(text.size() <= TerritoryChars, "the bounded load holds at most what the reader takes");
    readTerritory(bounded, text, {});
    require(sameKinds(plain, bounded), "the bounded load reads what the plain reader reads");

    World& checked = fresh(2);
    const findings::FileText file = checkerText(Name, raw, TerritoryChars);
    const findings::CheckResult result = findings::checkMaps(checked, &file, nullptr);
    require(!result.error, "a territory load never fails");
    require(sameKinds(plain, checked), "the checker loads what the plain reader loads");
    checkKindLines(result.report(), raw, checked);

    checkRoundTrip(plain);
    return 0;
}
