// Program entry: the command line, the application object, the one window, the message loop.
// The exit code is 0, or 2 for a command line the game does not take.
#include "app/CommandLine.h"
#include "app/Unit1.h"
#include "app/WindowScale.h"
#include "platform_core/DataDir.h"
#include "platform_core/Language.h"

#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// The world lives for the whole run, as the game's unit-level storage.
bf::World TheWorld;

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                                     : QStringLiteral("brakkenfold");
    const bf::GameCommand command = bf::parseGameCommand(arguments);
    const bf::GameOptions options = bf::readOptions(*bf::openGameSettings());
    const QString language =
        bf::chooseLanguage(command.language, options.language, QLocale::system().uiLanguages());
    if (command.action != bf::GameCommand::Action::Play) {
        // The help in the run's language, with no display.
        QCoreApplication core(argc, argv);
        bf::installLanguage(core, language, bf::defaultDataDir());
        const bool help = command.action == bf::GameCommand::Action::Help;
        std::fputs(
            (help ? bf::gameHelp(program) : bf::gameUsage(program)).toLocal8Bit().constData(),
            help ? stdout : stderr);
        return help ? 0 : 2;
    }
    // Qt takes the scale once, when the application object is made.
    const bool scaled = bf::applyWindowScale(options.scale);

    bf::TApplication application(argc, argv, language);
    // Window managers and task bars match the window to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("brakkenfold"));
    QString settingsProblem;
    const auto settings = bf::openGameSettings(&settingsProblem);
    // The editor finds its own scale, not the game's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (scaled)
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    bf::SystemPrograms programs({QCoreApplication::applicationDirPath()}, environment);
    // Sound is shared by every handler; created once the application exists.
    bf::QtSound sound;
    std::optional<QString> failure;
    try {
        bf::TForm1 Form1(TheWorld, {application.dialogs(), sound, bf::defaultDataDir(), nullptr,
                                    nullptr, settings.get(), &programs});
        application.dialogs().setParent(&Form1);
        Form1.guarded([&] { Form1.FormCreate(); });
        // Without a window manager nothing maximises a window: give it the screen as well.
        if (const QScreen* screen = Form1.screen())
            Form1.setGeometry(screen->availableGeometry());
        Form1.showMaximized();
        if (!settingsProblem.isEmpty())
            QTimer::singleShot(0, &Form1, [&application, &settingsProblem] {
                application.dialogs().showMessage(settingsProblem);
            });
        if (!command.world.territory.isEmpty()) {
            // Once the window is up, so that a failure's box has it as its parent.
            QTimer::singleShot(0, &Form1, [&Form1, &command] {
                Form1.guarded(
                    [&] { Form1.LoadMap(command.world.territory, command.world.heroes); });
            });
        }
        QApplication::exec();
    } catch (const bf::Exception& e) {
        failure = e.message();
    } catch (...) {
        failure = QString(); // a failure of a foreign kind is shown without text
    }
    if (failure)
        application.dialogs().showException(*failure);
    return 0;
}
