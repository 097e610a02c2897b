// The screen overlapped most, then a clamp of the size and then of the place.
#include "editor_window/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace bf::editor_window {

QRect fitOnScreens(const QRect& window, const QMargins& frame, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return window;
    const QRect outer = window.marginsAdded(frame);
    QRect screen = screens.first();
    // The comparison below is strict and starts from zero, so a tie keeps the earlier screen and a
    // window off every screen keeps the first.
    qint64 most = 0;
    for (const QRect& candidate : screens) {
        const QRect common = candidate.intersected(outer);
        const qint64 area = qint64(common.width()) * common.height();
        if (!common.isEmpty() && area > most) {
            most = area;
            screen = candidate;
        }
    }
    const QRect room = screen.marginsRemoved(frame);
    // The inner max keeps the upper bound at 1 or more when the frame leaves no room, as
    // std::clamp needs its bounds in order.
    const int width = std::clamp(window.width(), 1, std::max(1, room.width()));
    const int height = std::clamp(window.height(), 1, std::max(1, room.height()));
    // Uses the width already clamped. right() is the last pixel inside, hence the + 1: in a room
    // of 0 to 1919, a window 800 wide can start at 1120 at most, so one at 1500 moves to 1120.
    const int x =
        std::clamp(window.x(), room.left(), std::max(room.left(), room.right() + 1 - width));
    const int y =
        std::clamp(window.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height));
    return {x, y, width, height};
}

namespace {

void fitNow(QWidget* window) {
    if (window->isMaximized() || window->isFullScreen())
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // The frame's thickness on each side, from the difference of the two rectangles; it is zero
    // while the window has no frame yet.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (const QRect fitted = fitOnScreens(inner, margins, screens); fitted != inner)
        window->setGeometry(fitted);
}

// Fits its window at the first Show, then goes.
class FitWhenShown : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            fitNow(static_cast<QWidget*>(watched));
            // The filter is still running its own method here, so deletion waits for the event
            // loop. Returning false lets the window handle its Show as usual.
            deleteLater();
        }
        return false;
    }
};

} // namespace

void fitOnScreensNowAndWhenShown(QWidget* window) {
    fitNow(window);
    // The window is the filter's parent and so frees it even if it is never shown.
    window->installEventFilter(new FitWhenShown(window));
}

} // namespace bf::editor_window
