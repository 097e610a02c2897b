// brakkenfold-mapcheck: loads map files as "Загрузить карту" does and reports on them.
#include "Dump.h"
#include "PlayerReport.h"
#include "Usage.h"

#include "findings/MapCheck.h"
#include "findings/MapPair.h"
#include "platform_core/DataDir.h"
#include "platform_core/Language.h"
#include "platform_core/SystemReasons.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>

namespace {

using namespace bf;
using namespace bf::findings;
using namespace bf::mapcheck;

// Turns the command line into one run of the checker and an exit code. parse() yields either a
// Request or the code of a run that is already over, and run() takes the Request through refusal,
// reading, loading, report and writing, in that order. Both maps load into a single World, which
// then feeds the dump and the saved outputs, so outputs hold what was loaded and not the input
// text. Messages go to standard error as they arise, and the first step that fails decides the
// exit code.
constexpr int ExitLoaded = 0;
// Returned only after the report is printed, and ahead of any writing.
constexpr int ExitConvertError = 1;
// Covers bad usage, an input that cannot be read and outputs that were not saved.
constexpr int ExitTrouble = 2;
// The weakest result: it is returned only when the maps loaded and any outputs asked for were
// saved.
constexpr int ExitPlayerNotRestored = 3;

// The report's words: English unless --lang says otherwise.
const ReportTexts* reportTexts = &englishReportTexts();

// The first failure to write the standard output (a full disk, a closed pipe), as errno.
int outputError = 0;

void write(std::FILE* to, const QByteArray& bytes) {
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to) !=
            std::size_t(bytes.size()) &&
        to == stdout && outputError == 0)
        outputError = errno ? errno : EIO;
}

void print(std::FILE* to, const QString& text) {
    write(to, text.toUtf8());
}

// The exit code once the standard output is flushed: a report or a dump that did not all reach
// it is a failure, whatever the maps said.
int finished(int exitCode) {
    if (std::fflush(stdout) != 0 && outputError == 0)
        outputError = errno ? errno : EIO;
    if (outputError == 0)
        return exitCode;
    print(stderr, QStringLiteral("brakkenfold-mapcheck: cannot write the standard output: %1\n")
                      .arg(systemReason(outputError)));
    return ExitTrouble;
}

int usageError(const QString& why) {
    print(stderr, QCoreApplication::translate(
                      "Checker", "brakkenfold-mapcheck: %1\nTry 'brakkenfold-mapcheck --help'.\n")
                      .arg(why));
    return ExitTrouble;
}

// What the command line asks for; an empty name is a file not given.
struct Request {
    QString territory;
    QString heroes;
    QString player;
    bool dump = false;
    WorldFiles outputs;
    bool overwriteInput = false;

    // Used to compare outputs with inputs, so the player's file counts as an input too. An empty
    // string equals a null QString, so removeAll() drops every name not given.
    QStringList inputs() const {
        QStringList names{territory, heroes, player};
        names.removeAll(QString());
        return names;
    }
};

// The request, or the exit code of a run that ends here: help, version or bad usage.
std::variant<Request, int> parse(QCoreApplication& app) {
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
    const QCommandLineOption languageOption("lang", "", "LANGUAGE");
    parser.addOptions({territoryOption, heroesOption, playerOption, dumpOption,
                       writeTerritoryOption, writeHeroesOption, overwriteInputOption, helpOption,
                       versionOption, languageOption});
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    // Scripts read the checker's lines: it speaks another language only when asked to.
    if (parser.isSet(languageOption)) {
        const auto language = languageArgument(parser.value(languageOption));
        if (!language)
            return usageError(QCoreApplication::translate("Checker", "--lang takes ru or en"));
        installLanguage(app, *language, defaultDataDir());
        reportTexts = *language == u"ru" ? &russianReportTexts() : &englishReportTexts();
    }
    if (parser.isSet(helpOption)) {
        print(stdout, manualPage());
        return ExitLoaded;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, QStringLiteral("brakkenfold-mapcheck " BRAKKENFOLD_VERSION "\n"));
        return ExitLoaded;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QCoreApplication::translate("Checker", "unexpected argument '%1'")
                              .arg(parser.positionalArguments().first()));
    for (const auto* option : {&territoryOption, &heroesOption, &playerOption,
                               &writeTerritoryOption, &writeHeroesOption})
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return usageError(
                QCoreApplication::translate("Checker", "--%1 is given an empty file name")
                    .arg(option->names().first()));
    return Request{parser.value(territoryOption),
                   parser.value(heroesOption),
                   parser.value(playerOption),
                   parser.isSet(dumpOption),
                   {parser.value(writeTerritoryOption), parser.value(writeHeroesOption)},
                   parser.isSet(overwriteInputOption)};
}

// Refuses a request with nothing to do, or with outputs that would write over each other or,
// unless asked, over an input.
std::optional<int> refusal(const Request& request) {
    const QStringList inputs = request.inputs();
    QStringList outputs{request.outputs.territory, request.outputs.heroes};
    outputs.removeAll(QString());
    if (inputs.isEmpty() && outputs.isEmpty())
        return usageError(QCoreApplication::translate("Checker", "nothing to do"));
    if (outputs.size() == 2 && sameFile(outputs[0], outputs[1]))
        return usageError(QCoreApplication::translate("Checker", "'%1' is given for both outputs")
                              .arg(outputs[1]));
    if (!request.overwriteInput)
        for (const QString& out : outputs)
            for (const QString& in : inputs)
                if (sameFile(out, in))
                    return usageError(
                        QCoreApplication::translate("Checker", "output '%1' is also an input; add "
                                                               "--overwrite-input to write over it")
                            .arg(out));
    return std::nullopt;
}

// An input's text, as much of it as its reader takes; nothing after a message. No name: no
// input, which is no failure.
bool readInput(const QString& name, qsizetype keep, std::optional<FileText>& text) {
    if (name.isEmpty())
        return true;
    ReadFailure failure;
    text = readMapFile(name, keep, failure);
    if (!text)
        print(stderr,
              (failure.opening ? QCoreApplication::translate("Checker", "%1: cannot open: %2\n")
                               : QCoreApplication::translate("Checker", "%1: cannot read: %2\n"))
                  .arg(name, failure.reason));
    return text.has_value();
}

// The report lines, on standard error under --dump, where the world goes to standard output.
void report(const Request& request, const World& world, const CheckResult& check,
            const std::optional<PlayerCheck>& player) {
    std::FILE* const lines = request.dump ? stderr : stdout;
    for (const QString& line : check.report())
        print(lines, line + '\n');
    if (player)
        print(lines, player->line + '\n');
    if (request.dump)
        write(stdout, dumpWorld(world, check.error, player ? playerDump(*player) : QJsonValue()));
}

// The outputs, read back before they are written and written together; false after a message.
bool writeOutputs(const WorldFiles& outputs, const World& world) {
    if (outputs.territory.isEmpty() && outputs.heroes.isEmpty())
        return true;
    const PairSave save = savePair(world, outputs, *reportTexts, [](const QString& file) {
        print(stderr, QCoreApplication::translate(
                          "Checker", "%1: written in place with no copy of its old bytes: a "
                                     "crash while it is written would leave it damaged\n")
                          .arg(file));
    });
    for (const Finding& difference : save.differences)
        print(stderr, difference.formatted() + '\n');
    if (!save.differences.isEmpty())
        print(stderr, QCoreApplication::translate(
                          "Checker", "brakkenfold-mapcheck: the game would read the outputs "
                                     "otherwise, so nothing is written\n"));
    for (const SaveFailure& failure : save.failures)
        print(stderr, QCoreApplication::translate("Checker", "%1: cannot write: %2\n")
                          .arg(failure.file, failure.reason));
    return save.saved();
}

int run(const Request& request) {
    if (const auto refused = refusal(request))
        return *refused;
    std::optional<FileText> territory;
    std::optional<FileText> heroes;
    if (!readInput(request.territory, TerritoryChars, territory) ||
        !readInput(request.heroes, HeroesChars, heroes))
        return ExitTrouble;

    // Over a megabyte: the game keeps it in static storage, the checker on the heap.
    const auto world = std::make_unique<World>();
    const CheckResult check = checkMaps(*world, territory ? &*territory : nullptr,
                                        heroes ? &*heroes : nullptr, *reportTexts);
    std::optional<PlayerCheck> player;
    if (!request.player.isEmpty())
        player = checkPlayer(request.player, check.error.has_value());
    report(request, *world, check, player);

    if (check.error) {
        if (!request.outputs.territory.isEmpty() || !request.outputs.heroes.isEmpty())
            print(stderr, QCoreApplication::translate(
                              "Checker", "brakkenfold-mapcheck: the heroes load stopped, so "
                                         "nothing is written\n"));
        return ExitConvertError;
    }
    if (!writeOutputs(request.outputs, *world))
        return ExitTrouble;
    return player && !player->player ? ExitPlayerNotRestored : ExitLoaded;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const auto parsed = parse(app);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return finished(*exitCode);
    return finished(run(std::get<Request>(parsed)));
}
