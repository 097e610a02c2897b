// "Язык" in the editor's menus: the same choice as the game's "Опции", kept in the same place
// and taken at the next start.
#pragma once

#include <QSettings>

class QMenu;
class QStatusBar;

namespace bf::editor_window {

// Adds the submenu to menu; a choice is written to settings (the game's, shared) and said in
// the status bar.
void addLanguageMenu(QMenu* menu, QStatusBar* status, QSettings& settings);

} // namespace bf::editor_window
