// Reading the editor's arguments before any window exists, so --help works without a display.
#include "editor_window/EditorCommandLine.h"

#include "platform_core/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace bf::editor_window {

EditorCommand readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption language(QStringLiteral("lang"), QString(),
                                      QStringLiteral("LANGUAGE"));
    parser.addOptions({help, version, language});
    EditorCommand command;
    if (!parser.parse(arguments)) {
        command.action = EditorCommand::Action::Wrong;
        command.wrong = parser.errorText();
    } else if (parser.isSet(language) && !languageArgument(parser.value(language))) {
        command.action = EditorCommand::Action::Wrong;
        command.wrong = QCoreApplication::translate("EditorCommandLine", "--lang takes ru or en");
    } else if (parser.isSet(help)) {
        command.action = EditorCommand::Action::Help;
    } else if (parser.isSet(version)) {
        command.action = EditorCommand::Action::Version;
    } else if (const QStringList files = parser.positionalArguments(); files.size() == 2) {
        command.territory = files[0];
        command.heroes = files[1];
    } else if (!files.isEmpty()) {
        command.action = EditorCommand::Action::Wrong;
        command.wrong =
            QCoreApplication::translate("EditorCommandLine",
                                        "a world is two files, TERRITORY and HEROES; %1 given")
                .arg(files.size());
    }
    if (parser.isSet(language))
        command.language = languageArgument(parser.value(language));
    return command;
}

QString editorHelp() {
    return QCoreApplication::translate("EditorCommandLine",
                                       R"(Usage: brakkenfold-editor [TERRITORY HEROES]
       brakkenfold-editor --export-png OUT.png TERRITORY HEROES [--zoom N]
       brakkenfold-editor --help | --version

The map editor of brakkenfold. With TERRITORY and HEROES it opens that pair of
map files, reading them as the game does; without them it starts with a new
world of ground.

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
