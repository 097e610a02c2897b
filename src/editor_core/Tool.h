// An editing tool: a small class that turns mouse events on cells into commands and says who it
// is (its name, key and toolbar text), from which the toolbar, the menu and the keys are made.
// The view hands every press, move and release to the ToolBox as it comes, with the cell under
// the pointer whether or not it lies on the map; each tool clips to the map itself and tells
// what it would change as a preview, which the ToolBox sends on.
#pragma once

#include "editor_core/ToolPreview.h"

#include <QPoint>
#include <QString>

namespace bf::editor {

class MapDocument;

// A mouse event in the view: the cell under the pointer, unclamped (it lies off the map when
// the pointer does, also outside the view while a button is held), the button pressed or
// released (on a move the one held, NoButton when none is) and the event's own modifiers.
struct CellEvent {
    QPoint cell;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class ToolBox;

// What handles the mouse on the map: a tool, or the stamp a paste holds.
class PointerTool {
public:
    PointerTool(MapDocument& document, ToolBox& box) : document_(document), box_(box) {}
    virtual ~PointerTool() = default;
    virtual void press(const CellEvent& event) = 0;
    virtual void move(const CellEvent& event) = 0;
    virtual void release(const CellEvent& event) = 0;
    // Drops a drag under way without an edit (Escape).
    virtual void cancel() {}
    // What a click would do now, at the pointer or at the end of the drag under way.
    virtual ToolPreview preview() const { return {}; }
    // The document's cells changed, or it holds another world: what the tool kept of them is
    // out of date.
    virtual void documentChanged() {}

protected:
    MapDocument& document_;
    ToolBox& box_;
};

// A tool of the toolbar, the menu and the keys.
class Tool : public PointerTool {
public:
    using PointerTool::PointerTool;

    // "Кисть": the menu's and the toolbar's word for the tool.
    virtual QString name() const = 0;
    // Qt::Key_B ...: the key that chooses the tool, without modifiers.
    virtual int key() const = 0;
    // The toolbar button's text: the name, unless a tool has a shorter one.
    virtual QString iconText() const { return name(); }
    // "Кисть (B)"
    QString toolTip() const;
    // Whether the tool only selects, so that a hidden or locked layer does not stop it.
    virtual bool selectsOnly() const { return false; }
};

} // namespace bf::editor
