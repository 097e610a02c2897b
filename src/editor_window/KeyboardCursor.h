// The map view's cell cursor for the keyboard: the arrows move it, Space or Return applies the
// current tool there as a click would, and the shape and selection tools take one Return at
// each corner. The cursor is the view's marked cell, the one Свойства shows.
#pragma once

#include "editor_core/ToolBox.h"

#include <QPoint>
#include <functional>
#include <optional>

class QKeyEvent;

namespace bf::editor_window {

class MapView;

class KeyboardCursor {
public:
    explicit KeyboardCursor(MapView& view) : view_(view) {}

    void setToolBox(editor::ToolBox& tools) { tools_ = &tools; }
    // The cursor's cell: the marked one, or the first cell in sight while none is.
    QPoint cell() const;
    // Arrows and Return; false for any other key (Ctrl+arrows scroll as before).
    bool keyPressed(const QKeyEvent& event);
    // Applies the current tool at the cursor: a click at once, or a corner of a shape.
    void apply();
    // A first corner was taken and the second is awaited.
    bool anchored() const { return anchored_; }
    // Drops a first corner (Escape, another tool or layer).
    void cancel() { anchored_ = false; }

    // Told of each move, with the new cell.
    std::function<void(QPoint)> moved;

private:
    void moveBy(int dx, int dy);
    bool takesTwoCorners() const;

    MapView& view_;
    editor::ToolBox* tools_ = nullptr;
    bool anchored_ = false;
};

} // namespace bf::editor_window
