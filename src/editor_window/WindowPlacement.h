// Where a restored window goes: wholly on the screen it is mostly on, its frame included, so
// that no part of it (the status bar least of all) is left off every screen.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

namespace bf::editor_window {

// The window's geometry (without its frame) moved, and shrunk where it is larger, onto the
// available part of the screen it overlaps most, or of the first screen when it overlaps none,
// with room for the frame's margins. Unchanged when there are no screens.
QRect fitOnScreens(const QRect& window, const QMargins& frame, const QList<QRect>& screens);

// Fits a top-level window that is neither maximised nor full screen onto the screens now, and
// once more when it is first shown: only then does it have its frame.
void fitOnScreensNowAndWhenShown(QWidget* window);

} // namespace bf::editor_window
