// Reading the editor's arguments before any window exists, so --help works without a display.
#include "editor_window/EditorCommandLine.h"

#include "platform_core/Language.h"
#include "world/WorldNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace bf::editor_window {

// The first matching branch decides: a parse error, then a bad language, help, version, and last
// the files. So `--help` with three files still prints the help, and no arguments at all leave the
// default, Edit with an empty pair.
EditorCommand readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption language(QStringLiteral("lang"), QString(),
                                      QStringLiteral("LANGUAGE"));
    parser.addOptions({help, version, language});
    EditorCommand command;
    // parse() only records the error; process() would print it and end the program itself, leaving
    // main no say over the output and exit code.
    if (!parser.parse(arguments)) {
        command.action = EditorCommand::Action::Wrong;
        command.wrong = parser.errorText();
    } else if (parser.isSet(language) && !languageArgument(parser.value(language))) {
        // Tested before help and version, so an unknown language is refused even beside `--help`.
        command.action = EditorCommand::Action::Wrong;
        command.wrong = QCoreApplication::translate("EditorCommandLine", "--lang takes ru or en");
    } else if (parser.isSet(help)) {
        command.action = EditorCommand::Action::Help;
    } else if (parser.isSet(version)) {
        command.action = EditorCommand::Action::Version;
    } else if (const QStringList files = parser.positionalArguments(); files.size() == 2) {
        // The order alone tells the two apart: territory first, heroes second. Neither is looked
        // up on disk here.
        command.world = {files[0], files[1]};
    } else if (files.size() == 1) {
        // This replaces the whole command, so whatever must survive it, as the language does, has
        // to be set after this chain.
        command = oneFileWorld(files[0]);
    } else if (!files.isEmpty()) {
        // Two files and one were taken above, so three or more get here.
        command.action = EditorCommand::Action::Wrong;
        command.wrong =
            QCoreApplication::translate("EditorCommandLine",
                                        "a world is two files, TERRITORY and HEROES; %1 given")
                .arg(files.size());
    }
    // Done for every action, since main also prints help, version and errors in the chosen
    // language. A refused value gives nothing and leaves the field empty.
    if (parser.isSet(language))
        command.language = languageArgument(parser.value(language));
    return command;
}

// The action stays Edit on every path; either both names of the pair are filled or `missing` is,
// never both.
EditorCommand oneFileWorld(const QString& file) {
    // QT_TRANSLATE_NOOP at the calls marks the literal for the translation tools, which can't read
    // it from the variable here; the lookup itself happens in this lambda.
    auto tell = [](const char* text) {
        return QCoreApplication::translate("EditorCommandLine", text);
    };
    const QFileInfo info(file);
    const QString name = QDir::toNativeSeparators(file);
    EditorCommand command;
    // A folder fails this test just as an absent file does.
    if (!info.isFile()) {
        command.missing = tell(QT_TRANSLATE_NOOP("EditorCommandLine", "Файла %1 нет.")).arg(name);
        return command;
    }
    const QString heroes = matchingHeroesName(file);
    const QString territory = matchingTerritoryName(file);
    // At a territory file the heroes name is the one filled in, and it wins if both are. With
    // neither, the name follows no rule and there is nothing to look for.
    const QString partner = !heroes.isEmpty() ? heroes : territory;
    if (partner.isEmpty()) {
        command.missing =
            tell(QT_TRANSLATE_NOOP(
                     "EditorCommandLine",
                     "Мир — это два файла, «…-territory.txt» и «…-heroes.txt»; по имени "
                     "%1 второй не найти. Откройте оба через «Открыть…»."))
                .arg(name);
        return command;
    }
    // The partner is sought in the given file's own folder, not the current one:
    // `maps/yard-heroes.txt` leads to `maps/yard-territory.txt`.
    const QString partnerPath = info.dir().filePath(partner);
    if (!QFileInfo(partnerPath).isFile()) {
        // Both names go into one arg() call, so a `%2` inside the first file name is not taken for
        // a place to fill.
        command.missing =
            tell(QT_TRANSLATE_NOOP("EditorCommandLine", "Второго файла мира нет: к %1 нужен %2."))
                .arg(name, QDir::toNativeSeparators(partnerPath));
        return command;
    }
    // A heroes name found means the given file is the territory. For `yard-heroes.txt` it is
    // empty, so the partner becomes the territory and the given file the heroes.
    command.world.territory = !heroes.isEmpty() ? file : partnerPath;
    command.world.heroes = !heroes.isEmpty() ? partnerPath : file;
    return command;
}

// The whole text is one translation key, so a change of even a space parts it from its
// translations. `--export-png` is not among readCommandLine's options: main offers the arguments
// to exportFromCommandLine first.
QString editorHelp() {
    return QCoreApplication::translate("EditorCommandLine",
                                       R"(Usage: brakkenfold-editor [TERRITORY HEROES | MAPFILE]
       brakkenfold-editor --export-png OUT.png TERRITORY HEROES [--zoom N]
       brakkenfold-editor --help | --version

The map editor of brakkenfold. With TERRITORY and HEROES it opens that pair of
map files, reading them as the game does; without them it starts with a new
world of ground. With one MAPFILE it opens the pair that file belongs to,
X-territory.txt with X-heroes.txt beside it, or says in a box what is missing.

Options:
      --lang ru|en
                 speak this language this time, whatever the settings say
  -h, --help     print this help and exit
      --version  print the version and exit
      --export-png OUT.png
                 open no window: write the pair's whole map as a PNG picture,
                 as the editor draws it; exit 0 when it is written, 1 when the
                 heroes load stops (nothing is written), 2 on bad usage or a
                 file that cannot be read or written
      --zoom N   the picture's zoom in percent, 25 to 400 (default 100)

The keys, tools and docks are described in brakkenfold-editor(6).
)");
}

} // namespace bf::editor_window
