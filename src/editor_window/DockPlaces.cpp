// The test for a floating dock that came back out of reach.
#include "editor_window/DockPlaces.h"

namespace bf::editor_window {

namespace {

// The least of a title strip that a pointer can take hold of, in pixels.
constexpr int GripWidth = 48;
constexpr int GripHeight = 16;

} // namespace

bool floatingDockLost(const QRect& dock, const QRect& mainWindow, const QList<QRect>& screens) {
    if (!dock.isValid() || mainWindow.contains(dock))
        return true;
    const QRect title(dock.topLeft(), QSize(dock.width(), GripHeight));
    for (const QRect& screen : screens) {
        const QRect seen = screen.intersected(title);
        if (seen.width() >= GripWidth && seen.height() >= GripHeight)
            return false;
    }
    return true;
}

} // namespace bf::editor_window
