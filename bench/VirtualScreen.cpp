// Starting Xvfb on the first free display from :140.
#include "VirtualScreen.h"

#include <QFileInfo>
#include <QThread>

namespace bf::bench {

// Starts a private Xvfb and keeps it for the object's life. The constructor tries displays 140 to
// 179 in turn and stops at the first whose socket appears; only then is display_ set, so running()
// is both the result and the loop's stop condition. If no display comes up, display_ stays empty.
VirtualScreen::VirtualScreen(QSize size) {
    const QString geometry = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
    for (int display = 140; display < 180 && !running(); ++display) {
        // A lock file marks a display number as taken.
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
            continue;
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                       QStringLiteral("0"), geometry, QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        // Up to 100 waits of 50 ms, about five seconds per display; a server that exits early ends
        // the wait at once.
        for (int wait = 0; wait < 100 && server_.state() != QProcess::NotRunning; ++wait) {
            if (QFileInfo::exists(socket)) {
                display_ = QStringLiteral(":%1").arg(display);
                return;
            }
            QThread::msleep(50);
        }
        // One QProcess runs one program at a time, so the failed server must be gone before the
        // next start.
        server_.kill();
        server_.waitForFinished();
    }
}

VirtualScreen::~VirtualScreen() {
    server_.terminate();
    server_.waitForFinished();
}

} // namespace bf::bench
