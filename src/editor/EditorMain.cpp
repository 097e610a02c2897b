// brakkenfold-editor [TERRITORY HEROES]: the map editor's entry. Russian texts, Qt's Russian
// translation for the standard dialogs, the game's data folder for its tiles. With --export-png
// it draws a world into a picture instead, with no window.
#include "editor/EditorWindow.h"
#include "editor/ExportCommandLine.h"
#include "platform/Application.h"
#include "platform/DataDir.h"

#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    if (const auto exported = bf::editor::exportFromCommandLine(argc, argv))
        return *exported;
    // The game's application object: Russian locale and Qt's translation, failures in handlers
    // shown in a box. It hands Qt only the program name; the files are read from argv here.
    bf::TApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brakkenfold-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Редактор карт"));
    QApplication::setOrganizationName(QStringLiteral("brakkenfold"));
    if (argc != 1 && argc != 3) {
        std::fprintf(stderr, "usage: %s [TERRITORY HEROES]\n", argv[0]);
        return 2;
    }
    QSettings settings;
    bf::editor::EditorWindow window(application.dialogs(), bf::defaultDataDir(), settings);
    application.dialogs().setParent(&window);
    window.show();
    if (argc == 3) {
        const QString territory = QString::fromLocal8Bit(argv[1]);
        const QString heroes = QString::fromLocal8Bit(argv[2]);
        // Once the window is up, so a failure's box has it as its parent.
        QTimer::singleShot(0, &window, [&application, &window, territory, heroes] {
            bf::runGuarded(application.dialogs(), [&] { window.openWorld(territory, heroes); });
        });
    }
    return QApplication::exec();
}
