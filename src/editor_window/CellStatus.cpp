// The status bar's line for a cell.
#include "editor_window/CellStatus.h"
#include "editor_core/EditorTexts.h"

#include "editor_core/Brush.h"
#include <QCoreApplication>

namespace bf::editor_window {

int territoryLineOf(int x) {
    return x + 1;
}

int heroesLineOf(int x, int y) {
    return cellIndex(x, y) + 1;
}

QString cellStatus(const World& world, int x, int y) {
    return EditorTexts::cellStatus()
        .arg(x)
        .arg(y)
        .arg(editor::terrainName(world.Territory[x][y].Kind))
        .arg(editor::characterName(world.Heroes[x][y].Kind))
        .arg(territoryLineOf(x))
        .arg(y + 1)
        .arg(heroesLineOf(x, y));
}

} // namespace bf::editor_window
