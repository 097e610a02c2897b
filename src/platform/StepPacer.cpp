// Pacing a walk to the display's refresh.
#include "platform/StepPacer.h"

#include <QScreen>
#include <QWidget>
#include <chrono>
#include <thread>

namespace bf {

void DisplayPacer::frameShown() {
    const QScreen* screen = window_.screen();
    qreal hertz = screen ? screen->refreshRate() : 0;
    if (!(hertz >= 1))
        hertz = 60;
    std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / hertz));
}

} // namespace bf
