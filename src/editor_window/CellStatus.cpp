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

// In one pass over the text: it is made at every cell the pointer crosses.
QString cellStatus(const World& world, int x, int y) {
    return EditorTexts::cellStatus().arg(
        QString::number(x), QString::number(y), editor::terrainName(world.Territory[x][y].Kind),
        editor::characterName(world.Heroes[x][y].Kind), QString::number(territoryLineOf(x)),
        QString::number(y + 1), QString::number(heroesLineOf(x, y)));
}

} // namespace bf::editor_window
