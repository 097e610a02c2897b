// The word a tool says when a character brush meets a cell that cannot take it.
#include "editor_core/CharacterGround.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

namespace bf::editor {

namespace {

// The status bar's word when a character brush meets a cell that cannot take it.
QString refusal(const World& world, QPoint cell) {
    return EditorTexts::characterOnGroundOnly().arg(cell.x()).arg(cell.y()).arg(
        terrainName(world.Territory[cell.x()][cell.y()].Kind));
}

} // namespace

std::optional<QString> refusedCharacter(const World& world, const Brush& brush,
                                        const QList<QPoint>& cells) {
    if (brush.layer == Layer::Characters)
        for (const QPoint cell : cells)
            if (!takesCharacter(world, cell))
                return refusal(world, cell);
    return std::nullopt;
}

std::optional<QString> refusedCharacter(const World& world, const Brush& brush, QRect cells) {
    if (brush.layer == Layer::Characters)
        for (int x = cells.left(); x <= cells.right(); ++x)
            for (int y = cells.top(); y <= cells.bottom(); ++y)
                if (!takesCharacter(world, {x, y}))
                    return refusal(world, {x, y});
    return std::nullopt;
}

} // namespace bf::editor
