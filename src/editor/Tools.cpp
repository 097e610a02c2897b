// The tool keys and the ToolBox: editing state and the routing of mouse events to the tools.
#include "editor/Tools.h"

#include "editor/EditCommands.h"
#include "editor/MapDocument.h"
#include "editor/ToolClasses.h"

namespace bf::editor {

// Holds the chosen tool, the layer and one brush for each layer, and passes mouse events on to the
// active tool. Changing the tool or the layer, or replacing the world, first cancels any drag.
// After each mouse event updatePreview() asks the active tool what it would do and reports the
// answer only if it is new. Keys are defined in toolKey() alone; the search here goes through it,
// so the two directions cannot disagree.
std::optional<ToolKind> toolForKey(int key) {
    for (const ToolKind tool : ToolKinds)
        if (toolKey(tool) == key)
            return tool;
    return std::nullopt;
}

int toolKey(ToolKind tool) {
    switch (tool) {
    case ToolKind::Brush:
        return Qt::Key_B;
    case ToolKind::Rectangle:
        return Qt::Key_P;
    case ToolKind::Fill:
        return Qt::Key_F;
    case ToolKind::Eraser:
        return Qt::Key_E;
    }
    return 0;
}

QString toolName(ToolKind tool) {
    switch (tool) {
    case ToolKind::Brush:
        return QStringLiteral("Кисть");
    case ToolKind::Rectangle:
        return QStringLiteral("Прямоугольник");
    case ToolKind::Fill:
        return QStringLiteral("Заливка");
    case ToolKind::Eraser:
        return QStringLiteral("Ластик");
    }
    return {};
}

QString toolTip(ToolKind tool) {
    // Qt's codes for letter keys equal the capital letters' character codes, so Key_B prints as B.
    // A tool on a key that is not a printable character would need another way to name it.
    return QStringLiteral("%1 (%2)").arg(toolName(tool), QChar(toolKey(tool)));
}

ToolBox::ToolBox(MapDocument& document, QObject* parent) : QObject(parent), document_(document) {
    // The slot is the tool's enum value, which active() uses as its index. Each slot must be
    // filled, because cancel() calls every one.
    tools_[int(ToolKind::Brush)] = std::make_unique<BrushTool>(document, *this);
    tools_[int(ToolKind::Rectangle)] = std::make_unique<RectangleTool>(document, *this);
    tools_[int(ToolKind::Fill)] = std::make_unique<FillTool>(document, *this);
    tools_[int(ToolKind::Eraser)] = std::make_unique<EraserTool>(document, *this);
    // A new world or another file: the last painted cell belongs to the old one.
    connect(&document, &MapDocument::worldReplaced, this, [this] {
        cancel();
        lastPainted_.reset();
    });
}

ToolBox::~ToolBox() = default;

Tool& ToolBox::active() {
    return *tools_[int(tool_)];
}

void ToolBox::setLayer(Layer layer) {
    if (layer == layer_)
        return;
    cancel();
    layer_ = layer;
    Q_EMIT layerChanged(layer);
    // The layers have separate brushes, so a change of layer changes the current brush as well.
    Q_EMIT brushChanged(brush());
}

void ToolBox::setTool(ToolKind tool) {
    if (tool == tool_)
        return;
    cancel();
    tool_ = tool;
    // cancel() refreshed the preview for the old tool; this one is for the new tool.
    updatePreview();
    Q_EMIT toolChanged(tool);
}

Brush ToolBox::brushOf(Layer layer) const {
    return {layer, layer == Layer::Terrain ? terrainBrush_ : characterBrush_};
}

// A brush for the other layer is stored without a signal and comes into use when that layer is
// chosen.
void ToolBox::setBrush(const Brush& brush) {
    if (brushOf(brush.layer) == brush)
        return;
    (brush.layer == Layer::Terrain ? terrainBrush_ : characterBrush_) = brush.code;
    if (brush.layer == layer_)
        Q_EMIT brushChanged(brush);
}

bool ToolBox::chooseDigit(int digit) {
    const auto brush = brushForDigit(layer_, digit);
    if (brush)
        setBrush(*brush);
    // True also when that brush was already chosen: the result says whether the digit has a brush,
    // not whether anything changed.
    return brush.has_value();
}

bool ToolBox::chooseKey(int key) {
    const auto tool = toolForKey(key);
    if (tool)
        setTool(*tool);
    return tool.has_value();
}

void ToolBox::pick(QPoint cell) {
    if (!onMap(cell))
        return;
    const World& world = document_.world();
    if (layer_ == Layer::Terrain) {
        if (const std::int32_t kind = world.Territory[cell.x()][cell.y()].Kind;
            isKnownTerrain(kind))
            setBrush({Layer::Terrain, kind});
        return;
    }
    const Hero& hero = world.Heroes[cell.x()][cell.y()];
    if (!isKnownCharacter(hero.Kind))
        return;
    // Done before setBrush(), which returns early if this kind is already chosen; the values of
    // the picked character are remembered either way.
    document_.rememberValues(hero.Kind, valuesOf(hero));
    setBrush({Layer::Characters, hero.Kind});
}

void ToolBox::press(const CellEvent& event) {
    if (event.button == Qt::RightButton) {
        // A right click in the middle of a drag drops the drag, as in Tiled.
        cancel();
        // Keeps moves away from the active tool until the right button is released or the left one
        // pressed.
        picking_ = true;
        pick(event.cell);
    } else if (event.button == Qt::LeftButton) {
        picking_ = false;
        active().press(event);
    }
    updatePreview();
}

void ToolBox::move(const CellEvent& event) {
    if (!picking_)
        active().move(event);
    updatePreview();
}

void ToolBox::release(const CellEvent& event) {
    if (event.button == Qt::RightButton)
        picking_ = false;
    else if (event.button == Qt::LeftButton)
        active().release(event);
    updatePreview();
}

void ToolBox::cancel() {
    // Covers all tools, so none keeps a half-finished drag for the time it is chosen again.
    for (auto& tool : tools_)
        tool->cancel();
    updatePreview();
}

void ToolBox::updatePreview() {
    ToolPreview now = active().preview();
    if (now == preview_)
        return;
    // Stored before the signal, so the next call compares with what was last reported.
    preview_ = std::move(now);
    Q_EMIT previewChanged(preview_);
}

} // namespace bf::editor
