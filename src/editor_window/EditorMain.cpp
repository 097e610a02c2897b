// brakkenfold-editor [TERRITORY HEROES]: the map editor's entry. Its texts and Qt's standard
// dialogs in the run's language, the game's data folder for its tiles. With --export-png it
// draws a world into a picture instead, with no window.
#include "editor_window/EditorCommandLine.h"
#include "editor_window/EditorNames.h"
#include "editor_window/EditorWindow.h"
#include "editor_window/ExportCommandLine.h"
#include "editor_window/LanguageMenu.h"
#include "platform/Application.h"
#include "platform_core/DataDir.h"
#include "platform_core/Language.h"
#include "platform_core/SettingsFile.h"

#include <QLocale>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>

namespace {

using Action = bf::editor_window::EditorCommand::Action;

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
}

// The exit code of a command line that asks no window.
int answer(const bf::editor_window::EditorCommand& command) {
    switch (command.action) {
    case Action::Help:
        print(stdout, bf::editor_window::editorHelp());
        return 0;
    case Action::Version:
        print(stdout, QStringLiteral("brakkenfold-editor " BRAKKENFOLD_VERSION "\n"));
        return 0;
    case Action::Wrong:
        print(stderr,
              QCoreApplication::translate(
                  "EditorCommandLine", "brakkenfold-editor: %1\nTry 'brakkenfold-editor --help'.\n")
                  .arg(command.wrong));
        return 2;
    case Action::Edit:
        break;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto exported = bf::editor_window::exportFromCommandLine(argc, argv))
        return *exported;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bf::editor_window::EditorCommand command = bf::editor_window::readCommandLine(arguments);
    // The game's settings file keeps the language for both programs.
    const auto languageSettings = bf::openLanguageSettings();
    const QString language =
        bf::chooseLanguage(command.language, bf::readLanguageChoice(*languageSettings),
                           QLocale::system().uiLanguages());
    if (command.action != Action::Edit) {
        // The answer in the run's language, with no display.
        QCoreApplication core(argc, argv);
        bf::installLanguage(core, language, bf::defaultDataDir());
        return answer(command);
    }
    // The game's application object: failures in handlers shown in a box. It hands Qt only the
    // program name; the files were read from argv above.
    bf::TApplication application(argc, argv, language);
    bf::editor_window::nameTheEditor();
    QString settingsProblem;
    const auto settings =
        bf::openSettingsFile(bf::userSettingsPath(QCoreApplication::organizationName(),
                                                  QCoreApplication::applicationName()),
                             settingsProblem);
    bf::editor_window::EditorWindow window(application.dialogs(), bf::defaultDataDir(), *settings);
    bf::editor_window::addLanguageMenu(window.viewMenu(), window.statusBar(), *languageSettings);
    application.dialogs().setParent(&window);
    window.show();
    if (!settingsProblem.isEmpty())
        QTimer::singleShot(0, &window, [&application, &settingsProblem] {
            application.dialogs().showMessage(settingsProblem);
        });
    // Once the window is up, so that the boxes have it as their parent: first what a crash left,
    // then the world asked for unless a recovered or saved world is open already.
    QTimer::singleShot(0, &window, [&application, &window, &command] {
        bf::runGuarded(application.dialogs(), [&] {
            if (window.offerRecovery())
                return;
            if (!command.missing.isEmpty())
                application.dialogs().showMessage(command.missing);
            else if (!command.world.territory.isEmpty())
                window.openWorld(command.world.territory, command.world.heroes);
        });
    });
    return QApplication::exec();
}
