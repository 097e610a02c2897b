// brakkenfold-editor [TERRITORY HEROES]: the map editor's entry. Russian texts, Qt's Russian
// translation for the standard dialogs, the game's data folder for its tiles. With --export-png
// it draws a world into a picture instead, with no window.
#include "editor_window/EditorCommandLine.h"
#include "editor_window/EditorNames.h"
#include "editor_window/EditorWindow.h"
#include "editor_window/ExportCommandLine.h"
#include "platform/Application.h"
#include "platform_core/DataDir.h"
#include "platform_core/SettingsFile.h"

#include <QTimer>
#include <cstdio>

namespace {

void print(std::FILE* to, const QString& text) {
    std::fputs(text.toUtf8().constData(), to);
}

} // namespace

int main(int argc, char** argv) {
    if (const auto exported = bf::editor_window::exportFromCommandLine(argc, argv))
        return *exported;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    using Action = bf::editor_window::EditorCommand::Action;
    const bf::editor_window::EditorCommand command = bf::editor_window::readCommandLine(arguments);
    switch (command.action) {
    case Action::Help:
        print(stdout, bf::editor_window::editorHelp());
        return 0;
    case Action::Version:
        print(stdout, QStringLiteral("brakkenfold-editor " BRAKKENFOLD_VERSION "\n"));
        return 0;
    case Action::Wrong:
        print(stderr, QStringLiteral("brakkenfold-editor: %1\nTry 'brakkenfold-editor --help'.\n")
                          .arg(command.wrong));
        return 2;
    case Action::Edit:
        break;
    }
    // The game's application object: Russian locale and Qt's translation, failures in handlers
    // shown in a box. It hands Qt only the program name; the files were read from argv above.
    bf::TApplication application(argc, argv);
    bf::editor_window::nameTheEditor();
    QString settingsProblem;
    const auto settings =
        bf::openSettingsFile(bf::userSettingsPath(QCoreApplication::organizationName(),
                                                  QCoreApplication::applicationName()),
                             settingsProblem);
    bf::editor_window::EditorWindow window(application.dialogs(), bf::defaultDataDir(), *settings);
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
