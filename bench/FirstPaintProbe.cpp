// Linked into a program started by the start-up rows: at the program's first paint it prints
// when that was (steady clock, ns) and the peak resident memory so far; in the game, with
// BF_PROBE_TOWN naming the sample worlds' folder, it then loads the town as the menu does and
// prints the peak again. Then it ends the process.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#ifdef BF_PROBE_GAME
#include "app/Unit1.h"

#include <QApplication>
#endif

namespace {

long peakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

#ifdef BF_PROBE_GAME
void loadTown(const QString& maps) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<bf::TForm1*>(widget)) {
            form->LoadTerritory(maps + QStringLiteral("/town-territory.txt"));
            form->LoadHeroes(maps + QStringLiteral("/town-heroes.txt"));
            form->RedrawAll();
            form->Panel1->hide();
            form->Panel2->show();
            QCoreApplication::processEvents();
        }
}
#endif

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            // Once this paint has been flushed to the screen.
            QTimer::singleShot(0, [] { report(); });
        }
        return false;
    }

private:
    static void report() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("paint %lld\nmenu %ld\n",
                    static_cast<long long>(std::chrono::nanoseconds(now).count()), peakKiB());
#ifdef BF_PROBE_GAME
        if (const char* maps = std::getenv("BF_PROBE_TOWN")) {
            loadTown(QString::fromLocal8Bit(maps));
            std::printf("town %ld\n", peakKiB());
        }
#endif
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool seen_ = false;
};

void installProbe() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
