// The window's scale is read from the player's settings before the application object exists,
// as the game's entry does, and the user's own QT_SCALE_FACTOR wins. A program of its own per
// case, since Qt takes the scale once per process:
//     window_scale_check SETTINGS EXPECTED_RATIO
// SETTINGS is "scale200" (the option at 2 ×) or "damaged" (a file Qt cannot read); the settings
// live in a temporary folder of the run. Exit 0 when the window's device pixel ratio is as
// expected.
#include "app/GameOptions.h"
#include "app/WindowScale.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s scale200|damaged EXPECTED_RATIO\n", argv[0]);
        return 2;
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const bool damaged = std::strcmp(argv[1], "damaged") == 0;
    {
        // Written before any application object, as the player's last run left it.
        auto settings = bf::openGameSettings();
        bf::writeOptions(*settings, {100, false, true, 200});
    }
    if (damaged) {
        QFile file(bf::openGameSettings()->fileName());
        if (!file.open(QIODevice::WriteOnly) || file.write("[window\nscale=200\n\xff=[[\n") < 0)
            return 1;
    }
    bf::applyWindowScale(bf::readOptions(*bf::openGameSettings()).scale);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QWindow window;
    window.resize(100, 100);
    window.show();
    // Read as written ("1.5"): Qt has switched this process to the user's locale, where a
    // decimal comma may be the rule.
    const double expected = QByteArray(argv[2]).toDouble();
    const double ratio = window.devicePixelRatio();
    std::printf("QT_SCALE_FACTOR=%s, device pixel ratio %g, expected %g\n",
                qgetenv("QT_SCALE_FACTOR").constData(), ratio, expected);
    return qFuzzyCompare(ratio, expected) ? 0 : 1;
}
