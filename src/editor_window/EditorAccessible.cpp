// Accessible names of the editor's map cells and controls.
#include "editor_window/EditorAccessible.h"

#include "editor_core/Brush.h"
#include "editor_window/MapView.h"
#include "platform/CellGridAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

namespace bf::editor_window {

// The cell has to lie on the map: x and y index the arrays directly, x first, with no range check
// here. An occupied cell is named by its character and health alone, so the terrain under it goes
// unsaid.
QString editorCellName(const World& world, QPoint cell) {
    const Hero& hero = world.Heroes[cell.x()][cell.y()];
    if (!isEmptyHero(hero.Kind))
        return QCoreApplication::translate("EditorAccessible", "x %1, y %2: %3, здоровье %4")
            .arg(cell.x())
            .arg(cell.y())
            .arg(editor::characterName(hero.Kind))
            .arg(hero.Health);
    return QCoreApplication::translate("EditorAccessible", "x %1, y %2: %3")
        .arg(cell.x())
        .arg(cell.y())
        .arg(editor::terrainName(world.Territory[cell.x()][cell.y()].Kind));
}

// The callbacks hold references to the view and to the caller's own pointer, so both must exist
// for as long as the callbacks can run. Each name is read through that pointer afresh, and a
// pointer set to another world is followed. Pass a lasting `const World*` variable: a `World*`
// would convert to a temporary that is gone after the call.
void makeMapAccessible(MapView& view, const World* const& world) {
    setCellGrid(&view, {[&view] {
                            const CellRect sight = view.visibleCells();
                            // Clipping keeps the table to real cells: a sight from x -2 that is 10
                            // wide becomes x 0 to 7, and editorCellName gets no index outside the
                            // arrays by this way.
                            return QRect(sight.left, sight.top, sight.width, sight.height)
                                .intersected(QRect(0, 0, MapWidth, MapHeight));
                        },
                        [&world](QPoint cell) { return editorCellName(*world, cell); },
                        [&view]() -> std::optional<QPoint> { return view.keyboardCursor().cell(); },
                        [&view](QPoint cell) { return view.cellRectOnView(cell); }});
    view.setAccessibleName(QCoreApplication::translate("EditorAccessible", "Карта"));
    view.setAccessibleDescription(QCoreApplication::translate(
        "EditorAccessible",
        "Стрелки двигают рамку, пробел или Enter применяют инструмент, Ctrl+стрелки "
        "прокручивают"));
}

// Call it once the boxes are named and the docks filled and titled: names are copied at that
// moment and don't follow later changes. Except for the menu bar, a name already set is kept.
void nameEditorControls(QMainWindow& window) {
    window.menuBar()->setAccessibleName(
        QCoreApplication::translate("EditorAccessible", "Главное меню"));
    // A combo box's own edit and list are read by the box's name.
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        // lineEdit() is null for a box that can't be edited.
        if (QLineEdit* edit = box->lineEdit(); edit && edit->accessibleName().isEmpty())
            edit->setAccessibleName(box->accessibleName());
        if (box->view()->accessibleName().isEmpty())
            box->view()->setAccessibleName(box->accessibleName());
    }
    // A dock's lists say what they hold by the dock's title.
    for (QDockWidget* dock : window.findChildren<QDockWidget*>()) {
        // The search goes down through all descendants, so it also meets the list of a combo box
        // inside the dock. The boxes' loop has to run first for that list to bear its box's name.
        for (QAbstractItemView* list : dock->findChildren<QAbstractItemView*>())
            if (list->accessibleName().isEmpty())
                list->setAccessibleName(dock->windowTitle());
        // A content widget that is itself a list was named just above; this serves the other
        // kinds, and a dock with no widget is passed over.
        if (QWidget* content = dock->widget(); content && content->accessibleName().isEmpty())
            content->setAccessibleName(dock->windowTitle());
    }
}

} // namespace bf::editor_window
