// The counts' tree, painted row by row through its delegate. QTreeView's own painting asks the
// window system where the pointer is at every paint, for a branch under it that these rows, all
// open and undecorated, never show: under X11 a blocking round trip at every brush step.
#pragma once

#include <QTreeWidget>

namespace bf::editor_window {

class CountsTree : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    // Lays out the rows at once after rows came or went. Left to the view's zero timer, the
    // layout runs inside the next paint, whose own update then paints every row a second time.
    void layOutRowsNow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRow(QPainter& painter, const QStyleOptionViewItem& look, QTreeWidgetItem* item,
                  const QRect& dirty) const;
};

} // namespace bf::editor_window
