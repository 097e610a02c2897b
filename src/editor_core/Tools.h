// The editing tools: small classes that turn mouse events on cells into commands. The view
// hands every press, move and release here as it comes, with the cell under the pointer whether
// or not it lies on the map; each tool clips to the map itself and tells what it would change
// as a preview, which the ToolBox sends on. A right click on any tool takes the cell's terrain
// or character as the brush.
#pragma once

#include "editor_core/Brush.h"
#include "editor_core/Selection.h"
#include "editor_core/Stamp.h"
#include "editor_core/ToolPreview.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

namespace bf::editor {

class MapDocument;

// Tiled's keys: B brush, P rectangle, L line, F fill, E eraser, R rectangle selection.
enum class ToolKind { Brush, Rectangle, Line, Fill, Eraser, Select };

inline constexpr ToolKind ToolKinds[] = {ToolKind::Brush, ToolKind::Rectangle, ToolKind::Line,
                                         ToolKind::Fill,  ToolKind::Eraser,    ToolKind::Select};

// The tool a key (Qt::Key_B ...) chooses, without modifiers.
std::optional<ToolKind> toolForKey(int key);
// Qt::Key_B ... of a tool, for shortcuts and tooltips.
int toolKey(ToolKind tool);
// "Кисть", "Прямоугольник", "Линия", "Заливка", "Ластик", "Выделение".
QString toolName(ToolKind tool);
// "Кисть (B)", for tooltips.
QString toolTip(ToolKind tool);

// A mouse event in the view: the cell under the pointer, unclamped (it lies off the map when
// the pointer does, also outside the view while a button is held), the button pressed or
// released (on a move the one held, NoButton when none is) and the event's own modifiers.
struct CellEvent {
    QPoint cell;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class ToolBox;

class Tool {
public:
    Tool(MapDocument& document, ToolBox& box) : document_(document), box_(box) {}
    virtual ~Tool() = default;
    virtual void press(const CellEvent& event) = 0;
    virtual void move(const CellEvent& event) = 0;
    virtual void release(const CellEvent& event) = 0;
    // Drops a drag under way without an edit (Escape).
    virtual void cancel() {}
    // What a click would do now, at the pointer or at the end of the drag under way.
    virtual ToolPreview preview() const { return {}; }

protected:
    MapDocument& document_;
    ToolBox& box_;
};

// The editing state the ui shows (active layer, tool, each layer's brush) and the tools that
// act on the document with it. The ui sends every mouse event on the map here.
class ToolBox : public QObject {
    Q_OBJECT
public:
    explicit ToolBox(MapDocument& document, QObject* parent = nullptr);
    ~ToolBox() override;

    Layer layer() const { return layer_; }
    void setLayer(Layer layer);
    ToolKind tool() const { return tool_; }
    void setTool(ToolKind tool);
    // The active layer's brush.
    Brush brush() const { return brushOf(layer_); }
    Brush brushOf(Layer layer) const;
    void setBrush(const Brush& brush);

    // A digit key: chooses that brush of the active layer; false when the layer has none.
    bool chooseDigit(int digit);
    // A tool key (B, P, L, F, E, R); false for any other key.
    bool chooseKey(int key);

    // O: the rectangle tool draws only the border.
    bool outline() const { return outline_; }
    void setOutline(bool outline);

    const Selection& selection() const { return selection_; }
    void setSelection(const Selection& selection);

    // The stamp a paste holds: while there is one, clicks put it down instead of using the
    // tool, which comes back when it is dropped.
    const std::optional<Stamp>& stamp() const { return stamp_; }
    void holdStamp(const Stamp& stamp);
    void dropStamp();
    // X mirrors the held stamp left to right, Y top to bottom.
    void flipStamp(Qt::Orientation orientation);

    // The last cell and keys the pointer gave, on the map or off it; none once it left the view.
    const std::optional<CellEvent>& pointer() const { return pointer_; }
    // The pointer left the view: nothing is shown under it any more.
    void leave();

    // Every mouse event of the view. A right press picks; the left button and moves go to the
    // active tool. Each ends with the preview brought up to date.
    void press(const CellEvent& event);
    void move(const CellEvent& event);
    void release(const CellEvent& event);
    // Drops the drag under way, if any (Escape, another tool or layer, another world).
    void cancel();
    const ToolPreview& preview() const { return preview_; }

    // The last cell the brush painted, where Shift+click starts its line.
    std::optional<QPoint> lastPainted() const { return lastPainted_; }
    void setLastPainted(QPoint cell) { lastPainted_ = cell; }
    // A new number for each stroke, so that only the segments of one stroke merge.
    int nextStroke() { return ++stroke_; }

    // The right click: on Terrain the cell's code, on Characters its kind (and its values for
    // the next one placed). An empty cell or an unknown code picks nothing.
    void pick(QPoint cell);

    // For the tools: an edit that could not be done as asked, said in the status bar.
    void refuse(const QString& why) { Q_EMIT refused(why); }

Q_SIGNALS:
    void layerChanged(Layer layer);
    void toolChanged(ToolKind tool);
    void brushChanged(const Brush& brush);
    void outlineChanged(bool outline);
    void selectionChanged(const Selection& selection);
    void stampChanged(bool held);
    // What a click would do changed.
    void previewChanged(const ToolPreview& preview);
    void refused(const QString& why);

private:
    Tool& active();
    void updatePreview();

    MapDocument& document_;
    Layer layer_ = Layer::Terrain;
    ToolKind tool_ = ToolKind::Brush;
    std::int32_t terrainBrush_ = Wall;
    std::int32_t characterBrush_ = Gopnik;
    std::optional<QPoint> lastPainted_;
    int stroke_ = 0;
    bool picking_ = false;
    bool outline_ = false;
    Selection selection_;
    std::optional<Stamp> stamp_;
    std::optional<CellEvent> pointer_;
    ToolPreview preview_;
    std::unique_ptr<Tool> tools_[std::size(ToolKinds)];
    std::unique_ptr<Tool> stampTool_;
};

} // namespace bf::editor
