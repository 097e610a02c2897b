// brakkenfold-mapcheck: loads map files as "Загрузить карту" does and reports on them.
#include "Dump.h"
#include "PlayerReport.h"
#include "Usage.h"

#include "platform/WholeFile.h"
#include "world/HeroesFile.h"
#include "world/MapCheck.h"
#include "world/TerritoryFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using namespace bf;
using namespace bf::mapcheck;

constexpr int ExitLoaded = 0;
constexpr int ExitConvertError = 1;
constexpr int ExitTrouble = 2;
constexpr int ExitPlayerNotRestored = 3;

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
}

int usageError(const QString& why) {
    print(
        stderr,
        QStringLiteral("brakkenfold-mapcheck: %1\nTry 'brakkenfold-mapcheck --help'.\n").arg(why));
    return ExitTrouble;
}

// An input's text, as much of it as its reader takes; nothing after a message.
std::optional<FileText> readInput(const QString& name, qsizetype keep) {
    QFile file;
    QString error;
    if (!openForReading(file, name, error)) {
        print(stderr, QStringLiteral("%1: cannot open: %2\n").arg(name, error));
        return std::nullopt;
    }
    std::optional<FileText> text(std::in_place, name, file, keep);
    if (text->failed()) {
        print(stderr, QStringLiteral("%1: cannot read: %2\n").arg(name, file.errorString()));
        return std::nullopt;
    }
    return text;
}

struct Output {
    QString name;
    QByteArray bytes;
};

// Every output is written and on the disk before any replaces its target, so a failure leaves
// every target as it was.
bool writeOutputs(const std::vector<Output>& outputs) {
    std::vector<std::unique_ptr<SaveFile>> files;
    const auto failed = [](const QString& name, const SaveFile& file) {
        print(stderr, QStringLiteral("%1: cannot write: %2\n").arg(name, file.error()));
        return false;
    };
    for (const Output& out : outputs) {
        files.push_back(std::make_unique<SaveFile>(out.name));
        if (!files.back()->write(out.bytes))
            return failed(out.name, *files.back());
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!files[i]->commit())
            return failed(outputs[i].name, *files[i]);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption territoryOption("territory", "", "FILE");
    const QCommandLineOption heroesOption("heroes", "", "FILE");
    const QCommandLineOption playerOption("player", "", "FILE");
    const QCommandLineOption dumpOption("dump");
    const QCommandLineOption writeTerritoryOption("write-territory", "", "FILE");
    const QCommandLineOption writeHeroesOption("write-heroes", "", "FILE");
    const QCommandLineOption overwriteInputOption("overwrite-input");
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    const QCommandLineOption versionOption("version");
    parser.addOptions({territoryOption, heroesOption, playerOption, dumpOption,
                       writeTerritoryOption, writeHeroesOption, overwriteInputOption, helpOption,
                       versionOption});
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        print(stdout, manualPage());
        return ExitLoaded;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, QStringLiteral("brakkenfold-mapcheck " BRAKKENFOLD_VERSION "\n"));
        return ExitLoaded;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    const bool hasTerritory = parser.isSet(territoryOption);
    const bool hasHeroes = parser.isSet(heroesOption);
    const bool writesTerritory = parser.isSet(writeTerritoryOption);
    const bool writesHeroes = parser.isSet(writeHeroesOption);
    const bool hasPlayer = parser.isSet(playerOption);
    if (!hasTerritory && !hasHeroes && !hasPlayer && !writesTerritory && !writesHeroes)
        return usageError(QStringLiteral("nothing to do"));

    QStringList inputs;
    if (hasTerritory)
        inputs << parser.value(territoryOption);
    if (hasHeroes)
        inputs << parser.value(heroesOption);
    if (hasPlayer)
        inputs << parser.value(playerOption);
    QStringList outputs;
    if (writesTerritory)
        outputs << parser.value(writeTerritoryOption);
    if (writesHeroes)
        outputs << parser.value(writeHeroesOption);
    if (outputs.size() == 2 && sameFile(outputs[0], outputs[1]))
        return usageError(QStringLiteral("'%1' is given for both outputs").arg(outputs[1]));
    if (!parser.isSet(overwriteInputOption))
        for (const QString& out : outputs)
            for (const QString& in : inputs)
                if (sameFile(out, in))
                    return usageError(QStringLiteral("output '%1' is also an input; add "
                                                     "--overwrite-input to write over it")
                                          .arg(out));

    std::optional<FileText> territory;
    std::optional<FileText> heroes;
    if (hasTerritory && !(territory = readInput(parser.value(territoryOption), TerritoryChars)))
        return ExitTrouble;
    if (hasHeroes && !(heroes = readInput(parser.value(heroesOption), HeroesChars)))
        return ExitTrouble;

    // Over a megabyte: the game keeps it in static storage, the checker on the heap.
    const auto world = std::make_unique<World>();
    const CheckResult check =
        checkMaps(*world, territory ? &*territory : nullptr, heroes ? &*heroes : nullptr);

    std::optional<PlayerCheck> player;
    if (hasPlayer)
        player = checkPlayer(parser.value(playerOption), check.error.has_value());

    const bool dump = parser.isSet(dumpOption);
    for (const QString& line : check.report())
        print(dump ? stderr : stdout, line + '\n');
    if (player)
        print(dump ? stderr : stdout, player->line + '\n');
    if (dump)
        std::fputs(
            dumpWorld(*world, check.error, player ? playerDump(*player) : QJsonValue()).constData(),
            stdout);

    if (check.error) {
        if (!outputs.isEmpty())
            print(stderr, QStringLiteral("brakkenfold-mapcheck: the heroes load stopped, so "
                                         "nothing is written\n"));
        return ExitConvertError;
    }
    std::vector<Output> writes;
    if (writesTerritory)
        writes.push_back({parser.value(writeTerritoryOption), writeTerritory(*world)});
    if (writesHeroes)
        writes.push_back({parser.value(writeHeroesOption), writeHeroes(*world, {})});
    if (!writeOutputs(writes))
        return ExitTrouble;
    return player && !player->player ? ExitPlayerNotRestored : ExitLoaded;
}
