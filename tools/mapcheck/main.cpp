// brakkenfold-mapcheck: loads map files as "Загрузить карту" does and reports on them.
#include "Dump.h"
#include "FileText.h"
#include "HeroesReport.h"
#include "TerritoryReport.h"
#include "Usage.h"

#include "platform/Exception.h"
#include "platform/WholeFile.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <memory>

namespace {

using namespace bf;
using namespace bf::mapcheck;

constexpr int ExitLoaded = 0;
constexpr int ExitConvertError = 1;
constexpr int ExitTrouble = 2;

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
}

int usageError(const QString& why) {
    print(
        stderr,
        QStringLiteral("brakkenfold-mapcheck: %1\nTry 'brakkenfold-mapcheck --help'.\n").arg(why));
    return ExitTrouble;
}

bool readFile(const QString& name, QByteArray& bytes) {
    QString error;
    auto read = readWholeFile(name, error);
    if (!read) {
        print(stderr, QStringLiteral("%1: cannot open: %2\n").arg(name, error));
        return false;
    }
    bytes = *read;
    return true;
}

bool writeFile(const QString& name, const QByteArray& bytes) {
    QString error;
    if (writeWholeFile(name, bytes, error))
        return true;
    print(stderr, QStringLiteral("%1: cannot write: %2\n").arg(name, error));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption territoryOption("territory", "", "FILE");
    const QCommandLineOption heroesOption("heroes", "", "FILE");
    const QCommandLineOption dumpOption("dump");
    const QCommandLineOption writeTerritoryOption("write-territory", "", "FILE");
    const QCommandLineOption writeHeroesOption("write-heroes", "", "FILE");
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    parser.addOptions({territoryOption, heroesOption, dumpOption, writeTerritoryOption,
                       writeHeroesOption, helpOption});
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        print(stdout, manualPage());
        return ExitLoaded;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    const QString territoryName = parser.value(territoryOption);
    const QString heroesName = parser.value(heroesOption);
    const bool hasTerritory = parser.isSet(territoryOption);
    const bool hasHeroes = parser.isSet(heroesOption);
    if (!hasTerritory && !hasHeroes && !parser.isSet(writeTerritoryOption) &&
        !parser.isSet(writeHeroesOption))
        return usageError(QStringLiteral("nothing to do"));

    QByteArray territoryBytes;
    QByteArray heroesBytes;
    if ((hasTerritory && !readFile(territoryName, territoryBytes)) ||
        (hasHeroes && !readFile(heroesName, heroesBytes)))
        return ExitTrouble;

    // Over a megabyte: the game keeps it in static storage, the checker on the heap.
    const auto world = std::make_unique<World>();
    QStringList report;
    if (hasTerritory) {
        const FileText file(territoryName, territoryBytes);
        TerritoryReport territory(file);
        readTerritory(*world, territoryBytes, {}, territory);
        report << territory.lines();
    }
    std::optional<QString> error;
    if (hasHeroes) {
        const FileText file(heroesName, heroesBytes);
        if (!hasTerritory)
            report << QStringLiteral("%1: no territory loaded: every terrain Kind is 0, so every "
                                     "character is dropped")
                          .arg(heroesName);
        HeroesReport heroes(file, *world, hasTerritory);
        try {
            readHeroes(*world, heroesBytes, {}, heroes);
            heroes.finish();
        } catch (const EConvertError& e) {
            error = e.message();
            heroes.failed(e.message());
        }
        report << heroes.lines();
    }

    const bool dump = parser.isSet(dumpOption);
    for (const QString& line : report)
        print(dump ? stderr : stdout, line + '\n');
    if (dump)
        std::fputs(dumpWorld(*world, error).constData(), stdout);

    if (parser.isSet(writeTerritoryOption) &&
        !writeFile(parser.value(writeTerritoryOption), writeTerritory(*world)))
        return ExitTrouble;
    if (parser.isSet(writeHeroesOption) &&
        !writeFile(parser.value(writeHeroesOption), writeHeroes(*world, {})))
        return ExitTrouble;
    return error ? ExitConvertError : ExitLoaded;
}
