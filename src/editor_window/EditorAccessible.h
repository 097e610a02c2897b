// What a screen reader reads of the editor: its map as a table of named cells with the keyboard's
// cursor focused, and a name for each control that has no text of its own.
#pragma once

#include "world/World.h"

#include <QPoint>
#include <QString>

class QMainWindow;

namespace bf::editor_window {

class MapView;

// "x 3, y 10: Какашки лицеистов", "x 2, y 0: Нарк, здоровье 33".
QString editorCellName(const World& world, QPoint cell);
// Gives the view its table of cells; before anything else names it.
void makeMapAccessible(MapView& view, const World* const& world);
// Names the menu bar, the combo boxes' edits and lists, and the docks' lists and contents that show
// no text of their own by their dock's title.
void nameEditorControls(QMainWindow& window);

} // namespace bf::editor_window
