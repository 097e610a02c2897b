// Reloads a saved pair into a world of its own and compares what that world saves with what the
// files promise.
#include "soak/SaveCheck.h"

#include "world/HeroesFile.h"
#include "world/PlayerFile.h"
#include "world/TerritoryFile.h"

#include <QList>
#include <memory>
#include <vector>

namespace bf::soak {

namespace {

// Loads saved bytes, writes them out again and expects the same bytes back. For the heroes,
// checkSavedPair has to work out the expected text itself, because loading drops characters that
// stand off Ground. A mismatch is reported as the first differing line, and an empty result means
// that everything agreed.
const QByteArray EmptyLine = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

std::string firstDifference(const QByteArray& want, const QByteArray& got) {
    qsizetype i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i])
        ++i;
    const qsizetype lineStart = want.lastIndexOf('\n', i - 1) + 1;
    return "line " + std::to_string(want.left(i).count('\n') + 1) + ": want \"" +
           want.mid(lineStart, want.indexOf('\r', lineStart) - lineStart).toStdString() +
           "\", got \"" +
           got.mid(lineStart, got.indexOf('\r', lineStart) - lineStart).toStdString() + "\"";
}

} // namespace

std::optional<std::string> checkSavedPair(const QByteArray& territory, const QByteArray& heroes) {
    auto world = std::make_unique<World>();
    try {
        readTerritory(*world, territory, [] {});
        readHeroes(*world, heroes, [] {});
    } catch (const std::exception& error) {
        return std::string("the saved pair does not load: ") + error.what();
    }
    if (const QByteArray again = writeTerritory(*world); again != territory)
        return "the reloaded territory saves differently, " + firstDifference(territory, again);

    QList<QByteArray> lines = heroes.split('\n');
    // The text ends in '\n', so split leaves one empty piece after the last cell's line.
    if (lines.size() != MapWidth * GridHeight + 1 || !lines.last().isEmpty())
        return "the saved heroes have " + std::to_string(lines.size() - 1) + " lines";
    lines.removeLast();
    // The extra "0" at the end gives the last line a follower to look up.
    std::vector<QByteArray> kinds(lines.size() + 1, "0");
    for (qsizetype n = 0; n < lines.size(); ++n) {
        lines[n].chop(1); // the CR
        const int x = int(n / GridHeight), y = int(n % GridHeight);
        if (world->Territory[x][y].Kind != Ground)
            lines[n] = EmptyLine;
        if (lines[n] != EmptyLine)
            kinds[n] = lines[n].left(lines[n].indexOf(','));
    }
    QByteArray want;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QList<QByteArray> fields = lines[n].split(',');
        if (lines[n] != EmptyLine && fields.size() == HeroesSlots)
            fields[9] = kinds[n + 1];
        want += fields.join(',') + "\r\n";
    }
    if (const QByteArray again = writeHeroes(*world, [] {}); again != want)
        return "the reloaded heroes save differently, " + firstDifference(want, again);
    return std::nullopt;
}

std::optional<std::string> checkSavedPlayer(const QByteArray& side) {
    QString error;
    const auto saved = parsePlayer(side, error);
    if (!saved)
        return "the saved player does not read back: " + error.toStdString();
    if (writePlayer(*saved) != side)
        return "the saved player writes differently when read back";
    return std::nullopt;
}

} // namespace bf::soak
