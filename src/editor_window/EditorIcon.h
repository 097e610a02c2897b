// The editor's window icon: the one its desktop entry shows.
#pragma once

#include <QIcon>

namespace bf::editor_window {

QIcon editorIcon();

} // namespace bf::editor_window
