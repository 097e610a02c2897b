// Painting the headings and their rows in order, each cell by the delegate.
#include "editor_window/CountsTree.h"

#include <QPaintEvent>
#include <QPainter>

namespace bf::editor_window {

// Qt puts off the layout after rows come or go; this runs a pending one at once. CountsDock calls
// it once per edit, after both sections have changed.
void CountsTree::layOutRowsNow() {
    executeDelayedItemsLayout();
}

// Replaces the tree's own painting and walks two levels only: items nested deeper would not be
// drawn.
void CountsTree::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QStyleOptionViewItem look;
    initViewItemOption(&look);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* heading = topLevelItem(i);
        paintRow(painter, look, heading, event->rect());
        if (heading->isExpanded())
            for (int j = 0; j < heading->childCount(); ++j)
                paintRow(painter, look, heading->child(j), event->rect());
    }
}

void CountsTree::paintRow(QPainter& painter, const QStyleOptionViewItem& look,
                          QTreeWidgetItem* item, const QRect& dirty) const {
    const QRect first = visualItemRect(item);
    const QRect row(0, first.top(), viewport()->width(), first.height());
    // The rectangle is empty for an item that is not laid out, such as a hidden one.
    if (first.isEmpty() || !row.intersects(dirty))
        return;
    const bool selected = item->isSelected();
    // Fills the full width, including the indent left of the first cell, which the delegate's own
    // fill does not reach.
    if (selected)
        painter.fillRect(row, palette().highlight());
    for (int column = 0; column < columnCount(); ++column) {
        const QModelIndex index = indexFromItem(item, column);
        QStyleOptionViewItem cell = look;
        cell.rect = visualRect(index);
        if (!cell.rect.intersects(dirty))
            continue; // a count changed: its name stays as it was drawn
        // The shared look knows nothing of this item's selection, and the delegate picks its text
        // colour by this flag.
        if (selected)
            cell.state |= QStyle::State_Selected;
        itemDelegateForIndex(index)->paint(&painter, cell, index);
    }
    // Drawn after the cells, whose highlight would otherwise cover the frame.
    if (hasFocus() && currentItem() == item) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = row;
        focus.backgroundColor = palette().color(selected ? QPalette::Highlight : QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace bf::editor_window
