// The screen overlapped most, then a clamp of the size and then of the place.
#include "editor_window/WindowPlacement.h"

#include <algorithm>

namespace bf::editor_window {

QRect fitOnScreens(const QRect& window, const QMargins& frame, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return window;
    const QRect outer = window.marginsAdded(frame);
    QRect screen = screens.first();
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
    const int width = std::clamp(window.width(), 1, std::max(1, room.width()));
    const int height = std::clamp(window.height(), 1, std::max(1, room.height()));
    const int x =
        std::clamp(window.x(), room.left(), std::max(room.left(), room.right() + 1 - width));
    const int y =
        std::clamp(window.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height));
    return {x, y, width, height};
}

} // namespace bf::editor_window
