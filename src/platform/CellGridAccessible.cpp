// The map's accessible interface: the widget as a table and one interface per cell in sight,
// made when the reader asks and kept, registered, until the widget goes.
#include "platform/CellGridAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace bf {

namespace {

// Lets a screen reader explore the map cells a widget has in sight. setCellGrid files the widget's
// CellGrid in one shared hash and installs a factory, through which Qt gets a GridInterface for a
// widget found there. That interface turns rows, columns and child indexes into map cells and
// makes a CellInterface when one is first asked for, keeping its id in the entry. Both look the
// entry up anew for each question, so they follow scrolling and fall back to empty answers once
// removeCellGrid has run.
struct GridEntry {
    CellGrid grid;
    QHash<quint32, QAccessible::Id> cells; // by x * 65536 + y
};

// Adding or removing a grid can move the entries, so a pointer or reference into this hash must
// not be kept across either.
QHash<const QObject*, GridEntry>& grids() {
    static QHash<const QObject*, GridEntry> all;
    return all;
}

// Cell (3, 5) gives 3 * 65536 + 5 = 196613. The mask keeps a negative y out of the x half; two
// cells share a key only if a coordinate differs by a multiple of 65536.
quint32 keyOf(QPoint cell) {
    return quint32(cell.x()) * 65536u + quint32(cell.y() & 0xffff);
}

// Uses constFind because operator[] would add an empty entry for an unknown widget.
QRect visibleOf(const QWidget* widget) {
    const auto it = grids().constFind(widget);
    return it == grids().cend() ? QRect() : it->grid.visible();
}

// Holds map coordinates, not a table position, so the same object still names the same cell after
// the map has scrolled.
class CellInterface : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellInterface(QWidget* widget, QPoint cell) : widget_(widget), cell_(cell) {}
    // The result travels as void*, so the cast to the table cell base must happen here: that base
    // lies at another address than the object's first one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    // Where the cell stands in the table of the cells in sight.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // With the sight starting at x 10, cell x 12 is column 2. A kept cell that has scrolled out on
    // the left gives a negative index.
    int columnIndex() const override { return cell_.x() - visibleOf(widget_).left(); }
    int rowIndex() const override { return cell_.y() - visibleOf(widget_).top(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
    // The widget may be destroyed, or its grid removed while it lives on. Methods that use
    // grids()[widget_] ask this first, since operator[] would otherwise create an entry without a
    // working grid.
    bool isValid() const override { return widget_ && grids().contains(widget_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return widget_ ? widget_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(widget_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return grids()[widget_].grid.name(cell_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The grid gives the place in widget coordinates, while accessibility clients expect screen
    // coordinates.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect local = grids()[widget_].grid.place(cell_);
        return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // The cursor's cell stays selected when the widget loses the keyboard focus; only focused
    // goes.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        if (isValid()) {
            const auto cursor = grids()[widget_].grid.cursor();
            s.focused = cursor && *cursor == cell_ && widget_->hasFocus();
            s.selected = cursor && *cursor == cell_;
        }
        return s;
    }
    QPoint cell() const { return cell_; }

private:
    QPointer<QWidget> widget_;
    QPoint cell_;
};

class GridInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The table: a row a map row in sight, the cursor's cell the one selected.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Takes the row first, while cells are (x, y): with the sight starting at (10, 20), row 1 and
    // column 2 give cell (12, 21).
    QAccessibleInterface* cellAt(int row, int column) const override {
        const QRect sight = visible();
        if (row < 0 || column < 0 || row >= sight.height() || column >= sight.width())
            return nullptr;
        return cellInterface({sight.left() + column, sight.top() + row});
    }
    int columnCount() const override { return visible().width(); }
    int rowCount() const override { return visible().height(); }
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("CellGridAccessible", "x %1")
            .arg(visible().left() + column);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("CellGridAccessible", "y %1").arg(visible().top() + row);
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QAccessibleInterface* cursor = cursorCell();
        return cursor ? QList<QAccessibleInterface*>{cursor} : QList<QAccessibleInterface*>{};
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The reader cannot move the cursor: the keys do.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
    int childCount() const override {
        const QRect sight = visible();
        return sight.width() * sight.height();
    }
    // Children run row by row. In a sight 5 wide from (10, 20), index 7 is column 2 of row 1, cell
    // (12, 21). The range check also keeps an empty sight from dividing by zero.
    QAccessibleInterface* child(int index) const override {
        const QRect sight = visible();
        if (index < 0 || index >= sight.width() * sight.height())
            return nullptr;
        return cellInterface(
            {sight.left() + index % sight.width(), sight.top() + index / sight.width()});
    }
    // The inverse of child: cell (12, 21) gives 1 * 5 + 2 = 7. A kept cell now out of sight gives
    // -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const CellInterface*>(child);
        const QRect sight = visible();
        if (!cell || !sight.contains(cell->cell()))
            return -1;
        return (cell->cell().y() - sight.top()) * sight.width() + cell->cell().x() - sight.left();
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? cursorCell() : nullptr;
    }
    // Asks the grid for the place of one cell after another, so it needs no knowledge of the tile
    // size or layout.
    QAccessibleInterface* childAt(int x, int y) const override {
        GridEntry* e = entry();
        if (!e)
            return nullptr;
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const QRect sight = visible();
        for (int cy = sight.top(); cy <= sight.bottom(); ++cy)
            for (int cx = sight.left(); cx <= sight.right(); ++cx)
                if (e->grid.place({cx, cy}).contains(local))
                    return cellInterface({cx, cy});
        return nullptr;
    }

private:
    QAccessibleInterface* cursorCell() const {
        GridEntry* e = entry();
        const auto cursor = e ? e->grid.cursor() : std::nullopt;
        return cursor && visible().contains(*cursor) ? cellInterface(*cursor) : nullptr;
    }
    // None once the widget is going: a reader may still ask while it is destroyed.
    GridEntry* entry() const {
        const auto it = grids().find(widget());
        return it == grids().end() ? nullptr : &*it;
    }
    QRect visible() const {
        GridEntry* e = entry();
        return e ? e->grid.visible() : QRect();
    }
    // One interface per cell: a second one would overwrite the first one's id, and removeCellGrid
    // could no longer delete the first.
    QAccessibleInterface* cellInterface(QPoint cell) const {
        GridEntry* e = entry();
        if (!e)
            return nullptr;
        const quint32 key = keyOf(cell);
        if (const auto it = e->cells.constFind(key); it != e->cells.cend())
            return QAccessible::accessibleInterface(*it);
        auto* iface = new CellInterface(widget(), cell);
        // Registering hands the interface to Qt, which keeps it until it is deleted by this id.
        e->cells.insert(key, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }
};

// Null leaves other objects to Qt's remaining factories. Qt keeps the interface it makes for a
// widget, so setCellGrid has to come before the first query.
QAccessibleInterface* gridFactory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && grids().contains(object))
        return new GridInterface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void setCellGrid(QWidget* widget, CellGrid grid) {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
    grids()[widget] = GridEntry{std::move(grid), {}};
    // At this signal the widget is already half destroyed; the pointer serves only as a hash key.
    QObject::connect(widget, &QObject::destroyed, [widget] { removeCellGrid(widget); });
}

void removeCellGrid(QWidget* widget) {
    const auto it = grids().find(widget);
    if (it == grids().end())
        return;
    // The ids are copied because erase destroys the entry. Erasing first means a question asked
    // during the deletion finds no grid.
    const auto cells = it->cells;
    grids().erase(it);
    for (QAccessible::Id id : cells)
        QAccessible::deleteAccessibleInterface(id);
}

// Call it after the cursor has changed, as it reads the new position from the grid. Without an
// active reader it returns before any interface is made.
void cellGridCursorMoved(QWidget* widget) {
    if (!QAccessible::isActive() || !grids().contains(widget) || !widget->hasFocus())
        return;
    const auto cursor = grids()[widget].grid.cursor();
    if (!cursor)
        return;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(widget);
    if (!grid)
        return;
    QAccessibleInterface* cell = grid->focusChild();
    const int index = cell ? grid->indexOfChild(cell) : -1;
    if (index < 0)
        return;
    // A cell has no QObject of its own, so the event names the widget and the child index.
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

} // namespace bf
