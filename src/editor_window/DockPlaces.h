// Whether a floating dock restored from the last run can be found where it was put back.
#pragma once

#include <QList>
#include <QRect>

namespace bf::editor_window {

// True when the dock, at `dock` on the desktop, is lost: no screen shows enough of its title
// strip to take hold of it (the screens changed, or it was left beyond an edge), or it lies
// wholly under the main window. Such a dock comes back docked.
bool floatingDockLost(const QRect& dock, const QRect& mainWindow, const QList<QRect>& screens);

} // namespace bf::editor_window
