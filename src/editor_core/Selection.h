// The selected cells of the map: rectangles added and taken away, as R (Shift adds, Ctrl
// subtracts), the magic wand and select same (W, S), Ctrl+A, Ctrl+I and Ctrl+Shift+A make them.
// Never more than the 100 x 100 map.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <vector>

namespace bf::editor {

// The cells of the map marked in `mask` (indexed by cellIndex) as a region.
QRegion regionOfCells(const std::vector<bool>& mask);

// How a rectangle dragged with R changes the selection, from the keys held at the press.
enum class SelectionMode { Replace, Add, Subtract };

SelectionMode selectionMode(Qt::KeyboardModifiers modifiers);

class Selection {
public:
    bool isEmpty() const { return cells_.isEmpty(); }
    bool contains(QPoint cell) const { return cells_.contains(cell); }
    // The smallest rectangle holding every selected cell; empty when nothing is.
    QRect bounds() const { return cells_.boundingRect(); }
    // Rectangles of cells that together make the selection, none overlapping.
    const QRegion& region() const { return cells_; }
    // The selected cells, column by column as the files hold them.
    QList<QPoint> cells() const;
    int count() const;

    // rect in cells, may reach off the map: only its part on the map counts.
    void apply(SelectionMode mode, const QRect& rect);
    void applyRegion(SelectionMode mode, const QRegion& cells);
    void selectAll();
    void clear() { cells_ = QRegion(); }

    friend bool operator==(const Selection& a, const Selection& b) { return a.cells_ == b.cells_; }

private:
    QRegion cells_;
};

} // namespace bf::editor
