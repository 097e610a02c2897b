// The ToolBox: editing state and the routing of mouse events to the tools.
#include "editor_core/ToolBox.h"

#include "editor_core/CellCommands.h"
#include "editor_core/CellGeometry.h"
#include "editor_core/MapDocument.h"
#include "editor_core/StampTool.h"
#include "editor_core/ToolRegistry.h"

#include <QRandomGenerator>
#include <algorithm>

namespace bf::editor {

QString Tool::toolTip() const {
    // Qt's key codes for the letters equal their upper-case characters, so Qt::Key_B (0x42) prints
    // as "B"; a key without a character of its own, such as a function key, would not print this
    // way.
    return QStringLiteral("%1 (%2)").arg(name(), QChar(key()));
}

ToolBox::ToolBox(MapDocument& document, QObject* parent) : QObject(parent), document_(document) {
    // The tools keep a reference to this ToolBox while it is still being built. tools_ owns them
    // and toolList_ holds plain pointers in the same order, so tools_ must not change afterwards.
    tools_ = makeTools(document, *this);
    for (const auto& tool : tools_)
        toolList_.push_back(tool.get());
    tool_ = toolList_.front();
    seed_ = QRandomGenerator::global()->generate();
    stampTool_ = std::make_unique<StampTool>(document, *this);
    // A new world or another file: the last painted cell and the selection belong to the old one.
    connect(&document, &MapDocument::worldReplaced, this, [this] {
        // The tools forget the old cells first, since cancel() already asks the active one for a
        // preview.
        documentChanged();
        cancel();
        lastPainted_.reset();
        setSelection({});
    });
    // What a click would change depends on what the cells hold now.
    connect(&document, &MapDocument::cellsChanged, this, [this] {
        documentChanged();
        updatePreview();
    });
}

ToolBox::~ToolBox() = default;

// A held stamp takes the events without touching tool_, so the chosen tool is back as soon as the
// stamp is gone.
PointerTool& ToolBox::active() {
    return stamp_ ? *stampTool_ : *tool_;
}

void ToolBox::setLayer(Layer layer) {
    if (layer == layer_)
        return;
    // Comes before the change, so that a drag ends on the layer it began on. It drops a held stamp
    // too.
    cancel();
    layer_ = layer;
    updatePreview();
    Q_EMIT layerChanged(layer);
    // brush() depends on the layer, so its listeners must hear of a new layer even though neither
    // layer's brush changed.
    Q_EMIT brushChanged(brush());
}

void ToolBox::setTool(Tool& tool) {
    // Choosing the current tool again does nothing, except with a stamp held: then it drops the
    // stamp and toolChanged is sent for the same tool.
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
    // Ends a drag and drops an earlier stamp, so replacing one stamp with another sends
    // stampChanged(false) and then stampChanged(true).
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

void ToolBox::rotateStamp(bool clockwise) {
    if (!stamp_)
        return;
    stamp_ = stamp_->rotated(clockwise);
    updatePreview();
}

void ToolBox::invertSelection() {
    Selection inverted;
    inverted.selectAll();
    // Everything minus the selected region: with nothing selected the result is the whole map.
    inverted.applyRegion(SelectionMode::Subtract, selection_.region());
    setSelection(inverted);
}

void ToolBox::setLayerShown(Layer layer, bool shown) {
    // The layer's value is the index into shown_, locked_ and picked_, which have two places each;
    // a further layer needs larger arrays.
    if (shown_[int(layer)] == shown)
        return;
    shown_[int(layer)] = shown;
    updatePreview();
    Q_EMIT layerStateChanged(layer);
}

void ToolBox::setLayerLocked(Layer layer, bool locked) {
    if (locked_[int(layer)] == locked)
        return;
    locked_[int(layer)] = locked;
    updatePreview();
    Q_EMIT layerStateChanged(layer);
}

std::optional<QString> ToolBox::layerRefusal(Layer layer) const {
    // The lock is looked at first, so a layer both locked and hidden is reported as locked.
    if (locked_[int(layer)])
        return tr("Слой «%1» заперт: правка не сделана").arg(layerName(layer));
    if (!shown_[int(layer)])
        return tr("Слой «%1» скрыт: правка не сделана").arg(layerName(layer));
    return std::nullopt;
}

std::optional<QString> ToolBox::push(CellsCommand* command) {
    // Takes ownership at once, so a refused command is deleted on return. An edit that touches
    // both layers reports the terrain's refusal first.
    std::unique_ptr<CellsCommand> held(command);
    const CellEdits& edits = held->edits();
    std::optional<QString> refusal;
    if (edits.changesTerrain())
        refusal = layerRefusal(Layer::Terrain);
    if (!refusal && !edits.heroes().empty())
        refusal = layerRefusal(Layer::Characters);
    if (refusal) {
        Q_EMIT refused(*refusal);
        return refusal;
    }
    // The undo stack becomes the owner and runs the command's redo() at once; it may also merge
    // and delete it, so edits must not be read after this.
    document_.undoStack().push(held.release());
    return std::nullopt;
}

void ToolBox::setRandomMode(bool on) {
    if (on == random_)
        return;
    random_ = on;
    updatePreview();
    Q_EMIT randomChanged();
}

void ToolBox::setPickedCodes(Layer layer, std::vector<std::int32_t> codes) {
    if (picked_[int(layer)] == codes)
        return;
    picked_[int(layer)] = std::move(codes);
    updatePreview();
    Q_EMIT randomChanged();
}

void ToolBox::setSeed(std::uint32_t seed) {
    if (seed == seed_)
        return;
    seed_ = seed;
    updatePreview();
    Q_EMIT randomChanged();
}

Paint ToolBox::paint() const {
    // A single picked code leaves nothing to choose from, so the plain brush is used.
    if (random_ && picked_[int(layer_)].size() > 1)
        return Paint(layer_, picked_[int(layer_)], seed_);
    return brush();
}

void ToolBox::randomEditDone() {
    // Without random paint the seed stays, so plain edits do not alter what random mode will show
    // next.
    if (paint().isRandom())
        setSeed(nextSeed(seed_));
}

Brush ToolBox::brushOf(Layer layer) const {
    return {layer, layer == Layer::Terrain ? terrainBrush_ : characterBrush_};
}

void ToolBox::setBrush(const Brush& brush) {
    if (brushOf(brush.layer) == brush)
        return;
    (brush.layer == Layer::Terrain ? terrainBrush_ : characterBrush_) = brush.code;
    // A brush of its own, not among those picked: the pick becomes that brush alone.
    std::vector<std::int32_t>& picked = picked_[int(brush.layer)];
    // With 3 and 5 picked, choosing 5 keeps both, while choosing 7 leaves only 7, and paint()
    // falls back to the plain brush.
    if (std::find(picked.begin(), picked.end(), brush.code) == picked.end())
        picked = {brush.code};
    // A change to the other layer's brush is stored silently; setLayer() announces it when that
    // layer becomes active.
    if (brush.layer == layer_) {
        updatePreview();
        Q_EMIT brushChanged(brush);
    }
}

bool ToolBox::chooseDigit(int digit) {
    const auto brush = brushForDigit(layer_, digit);
    if (brush)
        setBrush(*brush);
    // True also when that brush was already chosen: it tells that the digit has a brush, not that
    // something changed.
    return brush.has_value();
}

bool ToolBox::chooseKey(int key) {
    Tool* tool = toolForKey(key);
    if (tool)
        setTool(*tool);
    return tool != nullptr;
}

void ToolBox::pick(QPoint cell) {
    // Must come before the arrays are indexed, since the pointer's cell may lie off the map.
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
    // Done before setBrush(), so that listeners to brushChanged find the values in place, and done
    // even when the kind is already the brush and setBrush() returns early.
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
        // Keeps the moves of a right drag from the tool until a release of the right button or a
        // left press.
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
    // Stored before the tool is called, because the tools read box_.pointer() for their previews.
    // After leave() it is empty, so the next move gets past the check above.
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
    // Refreshes the preview only if a stamp was held; the call below covers a cancelled drag.
    dropStamp();
    updatePreview();
}

void ToolBox::documentChanged() {
    for (auto& tool : tools_)
        tool->documentChanged();
    // The stamp tool is not in tools_, so it has to be told separately.
    stampTool_->documentChanged();
}

void ToolBox::updatePreview() {
    // A click that would be refused changes nothing, and the preview says so by showing nothing.
    const bool refusedLayer =
        stamp_ ? (stamp_->layers().terrain && layerRefusal(Layer::Terrain)) ||
                     (stamp_->layers().characters && layerRefusal(Layer::Characters))
               : !tool_->selectsOnly() && layerRefusal(layer_);
    ToolPreview now = refusedLayer ? ToolPreview{} : active().preview();
    // Callers may refresh as often as they like: only a real difference is sent on.
    if (now == preview_)
        return;
    preview_ = std::move(now);
    Q_EMIT previewChanged(preview_);
}

} // namespace bf::editor
