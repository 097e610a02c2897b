// What a screen reader sees of a map drawn by hand: a table of the cells in sight, each named
// by what is on it, the cursor's cell the focused one.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace bf {

struct CellGrid {
    // The map's cells in sight, in map coordinates.
    std::function<QRect()> visible;
    // What stands on a cell, as the reader says it.
    std::function<QString(QPoint)> name;
    // The keyboard's cursor, when there is one.
    std::function<std::optional<QPoint>()> cursor;
    // Where a cell lies on the widget.
    std::function<QRect(QPoint)> place;
};

// Gives the widget the grid's accessible interface (its name and description stay the
// widget's); lasts as long as the widget.
void setCellGrid(QWidget* widget, CellGrid grid);
// Takes the grid away again, before what its functions read is destroyed; the widget's
// interface then has no cells.
void removeCellGrid(QWidget* widget);
// The cursor moved: the reader is told its cell is the focused one.
void cellGridCursorMoved(QWidget* widget);

} // namespace bf
