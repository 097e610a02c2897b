// Where a character may stand: only on Ground. The tools refuse the rest with a word for the
// status bar, and the commands leave those cells as they are.
#pragma once

#include "editor_core/Brush.h"
#include "world/World.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace bf::editor {

// A character stands only on Ground; a cell of the map.
inline bool takesCharacter(const World& world, QPoint cell) {
    return world.Territory[cell.x()][cell.y()].Kind == Ground;
}

// The status bar's word for the first of these cells of the map that the brush's character
// cannot stand on; none for a terrain brush or where every cell takes it.
std::optional<QString> refusedCharacter(const World& world, const Brush& brush,
                                        const QList<QPoint>& cells);
std::optional<QString> refusedCharacter(const World& world, const Brush& brush, QRect cells);

} // namespace bf::editor
