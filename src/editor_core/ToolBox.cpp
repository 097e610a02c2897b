// The ToolBox: editing state and the routing of mouse events to the tools.
#include "editor_core/ToolBox.h"

#include "editor_core/CellGeometry.h"
#include "editor_core/MapDocument.h"
#include "editor_core/StampTool.h"
#include "editor_core/ToolRegistry.h"

namespace bf::editor {

QString Tool::toolTip() const {
    return QStringLiteral("%1 (%2)").arg(name(), QChar(key()));
}

ToolBox::ToolBox(MapDocument& document, QObject* parent) : QObject(parent), document_(document) {
    tools_ = makeTools(document, *this);
    for (const auto& tool : tools_)
        toolList_.push_back(tool.get());
    tool_ = toolList_.front();
    stampTool_ = std::make_unique<StampTool>(document, *this);
    // A new world or another file: the last painted cell and the selection belong to the old one.
    connect(&document, &MapDocument::worldReplaced, this, [this] {
        cancel();
        lastPainted_.reset();
        setSelection({});
    });
    // What a click would change depends on what the cells hold now.
    connect(&document, &MapDocument::cellsChanged, this, &ToolBox::updatePreview);
}

ToolBox::~ToolBox() = default;

PointerTool& ToolBox::active() {
    return stamp_ ? *stampTool_ : *tool_;
}

void ToolBox::setLayer(Layer layer) {
    if (layer == layer_)
        return;
    cancel();
    layer_ = layer;
    updatePreview();
    Q_EMIT layerChanged(layer);
    Q_EMIT brushChanged(brush());
}

void ToolBox::setTool(Tool& tool) {
    if (&tool == tool_ && !stamp_)
        return;
    cancel();
    tool_ = &tool;
    updatePreview();
    Q_EMIT toolChanged(tool_);
}

Tool* ToolBox::toolForKey(int key) const {
    for (Tool* tool : toolList_)
        if (tool->key() == key)
            return tool;
    return nullptr;
}

void ToolBox::setOutline(bool outline) {
    if (outline == outline_)
        return;
    outline_ = outline;
    updatePreview();
    Q_EMIT outlineChanged(outline);
}

void ToolBox::setSelection(const Selection& selection) {
    if (selection == selection_)
        return;
    selection_ = selection;
    Q_EMIT selectionChanged(selection_);
}

void ToolBox::holdStamp(const Stamp& stamp) {
    cancel();
    stamp_ = stamp;
    updatePreview();
    Q_EMIT stampChanged(true);
}

void ToolBox::dropStamp() {
    if (!stamp_)
        return;
    stamp_.reset();
    updatePreview();
    Q_EMIT stampChanged(false);
}

void ToolBox::flipStamp(Qt::Orientation orientation) {
    if (!stamp_)
        return;
    stamp_ = orientation == Qt::Horizontal ? stamp_->flippedX() : stamp_->flippedY();
    updatePreview();
}

Brush ToolBox::brushOf(Layer layer) const {
    return {layer, layer == Layer::Terrain ? terrainBrush_ : characterBrush_};
}

void ToolBox::setBrush(const Brush& brush) {
    if (brushOf(brush.layer) == brush)
        return;
    (brush.layer == Layer::Terrain ? terrainBrush_ : characterBrush_) = brush.code;
    if (brush.layer == layer_) {
        updatePreview();
        Q_EMIT brushChanged(brush);
    }
}

bool ToolBox::chooseDigit(int digit) {
    const auto brush = brushForDigit(layer_, digit);
    if (brush)
        setBrush(*brush);
    return brush.has_value();
}

bool ToolBox::chooseKey(int key) {
    Tool* tool = toolForKey(key);
    if (tool)
        setTool(*tool);
    return tool != nullptr;
}

void ToolBox::pick(QPoint cell) {
    if (!onMap(cell))
        return;
    const World& world = document_.world();
    if (layer_ == Layer::Terrain) {
        if (const std::int32_t kind = world.Territory[cell.x()][cell.y()].Kind; terrainKind(kind))
            setBrush({Layer::Terrain, kind});
        return;
    }
    const Hero& hero = world.Heroes[cell.x()][cell.y()];
    if (!heroKind(hero.Kind))
        return;
    document_.rememberValues(hero.Kind, valuesOf(hero));
    setBrush({Layer::Characters, hero.Kind});
}

void ToolBox::press(const CellEvent& event) {
    pointer_ = event;
    if (event.button == Qt::RightButton) {
        // A right click in the middle of a drag drops the drag, as in Tiled; with a stamp held
        // it drops the stamp and picks nothing.
        const bool stamping = stamp_.has_value();
        cancel();
        picking_ = true;
        if (!stamping)
            pick(event.cell);
    } else if (event.button == Qt::LeftButton) {
        picking_ = false;
        active().press(event);
    }
    updatePreview();
}

void ToolBox::move(const CellEvent& event) {
    // The view reports every move of the pointer; within one cell nothing changes.
    if (pointer_ && pointer_->cell == event.cell && pointer_->modifiers == event.modifiers)
        return;
    pointer_ = event;
    if (!picking_)
        active().move(event);
    updatePreview();
}

void ToolBox::release(const CellEvent& event) {
    pointer_ = event;
    if (event.button == Qt::RightButton)
        picking_ = false;
    else if (event.button == Qt::LeftButton)
        active().release(event);
    updatePreview();
}

void ToolBox::leave() {
    pointer_.reset();
    updatePreview();
}

void ToolBox::cancel() {
    for (auto& tool : tools_)
        tool->cancel();
    dropStamp();
    updatePreview();
}

void ToolBox::updatePreview() {
    ToolPreview now = active().preview();
    if (now == preview_)
        return;
    preview_ = std::move(now);
    Q_EMIT previewChanged(preview_);
}

} // namespace bf::editor
