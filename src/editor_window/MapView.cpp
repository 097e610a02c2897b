// Scrolling, zooming, panning and painting of the map view.
#include "editor_window/MapView.h"

#include "editor_window/EditorAccessible.h"
#include "editor_window/PreviewOverTerrain.h"
#include "editor_window/PreviewPainter.h"
#include "editor_window/PreviewShown.h"
#include "platform/CellGridAccessible.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace bf::editor_window {

namespace {

const QColor OutsideMap(64, 64, 64);
const QColor MarkInk(0, 230, 255);

} // namespace

MapView::MapView(const World& world, const TileArt& art, QWidget* parent)
    : QAbstractScrollArea(parent), world_(&world), art_(art), zoomed_(art) {
    makeMapAccessible(*this, world_);
    look_.startMark = true;
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(CellSize);
    verticalScrollBar()->setSingleStep(CellSize);
    updateScrollRanges();
    // Shift or Ctrl pressed or let go wherever the focus is changes what a click would do.
    QCoreApplication::instance()->installEventFilter(this);
}

// The map's accessible cells read the view: they go first.
MapView::~MapView() {
    removeCellGrid(this);
}

const std::vector<double>& MapView::zoomSteps() {
    static const std::vector<double> steps{0.25, 0.33, 0.5, 0.67, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};
    return steps;
}

void MapView::setZoom(double zoom, std::optional<QPoint> anchor) {
    zoom = std::clamp(zoom, zoomSteps().front(), zoomSteps().back());
    if (zoom == zoom_)
        return;
    const QPoint at = anchor.value_or(viewport()->rect().center());
    const QPointF mapPoint =
        (QPointF(at) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value())) /
        cellPixels();
    zoom_ = zoom;
    updateScrollRanges();
    horizontalScrollBar()->setValue(int(std::lround(mapPoint.x() * cellPixels() - at.x())));
    verticalScrollBar()->setValue(int(std::lround(mapPoint.y() * cellPixels() - at.y())));
    viewport()->update();
    pointerStill();
    Q_EMIT zoomChanged(zoom_);
    Q_EMIT viewChanged();
}

void MapView::zoomToFit() {
    // The scroll bars go once the map fits: the room they leave counts.
    const QSize size = maximumViewportSize();
    setZoom(std::min(size.width(), size.height()) / double(MapWidth * CellSize));
    centreOn(QPointF(MapWidth / 2.0, MapHeight / 2.0));
}

void MapView::zoomIn(std::optional<QPoint> anchor) {
    for (double step : zoomSteps())
        if (step > zoom_ + 1e-9)
            return setZoom(step, anchor);
}

void MapView::zoomOut(std::optional<QPoint> anchor) {
    const auto& steps = zoomSteps();
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (*it < zoom_ - 1e-9)
            return setZoom(*it, anchor);
}

void MapView::setGridShown(bool shown) {
    look_.grid = shown;
    viewport()->update();
}

void MapView::setLayerOpacity(double terrain, double characters) {
    if (look_.terrainOpacity == terrain && look_.charactersOpacity == characters)
        return;
    look_.terrainOpacity = terrain;
    look_.charactersOpacity = characters;
    viewport()->update();
}

void MapView::setToolBox(editor::ToolBox& tools) {
    tools_ = &tools;
    cursor_.setToolBox(tools);
    cursor_.moved = [this](QPoint cell) {
        hover(cell);
        Q_EMIT cursorMoved(cell);
        cellGridCursorMoved(this);
    };
    // Another tool or layer drops a corner the keyboard took, as it drops a drag.
    connect(&tools, &editor::ToolBox::toolChanged, this, [this] { cursor_.cancel(); });
    connect(&tools, &editor::ToolBox::layerChanged, this, [this] { cursor_.cancel(); });
    connect(&tools, &editor::ToolBox::previewChanged, this, &MapView::setPreview);
    setPreview(tools.preview());
}

QPoint MapView::cellOf(QPoint viewportPos) const {
    return {cellAtPixel(viewportPos.x() + horizontalScrollBar()->value(), zoom_),
            cellAtPixel(viewportPos.y() + verticalScrollBar()->value(), zoom_)};
}

std::optional<QPoint> MapView::cellAt(QPoint viewportPos) const {
    const QPoint cell = cellOf(viewportPos);
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= MapWidth || cell.y() >= MapHeight)
        return std::nullopt;
    return cell;
}

QRectF MapView::visibleArea() const {
    const QSize size = viewport()->size();
    return QRectF(horizontalScrollBar()->value() / cellPixels(),
                  verticalScrollBar()->value() / cellPixels(), size.width() / cellPixels(),
                  size.height() / cellPixels())
        .intersected(QRectF(0, 0, MapWidth, MapHeight));
}

CellRect MapView::visibleCells() const {
    const QRectF area = visibleArea();
    const int left = int(std::floor(area.left())), top = int(std::floor(area.top()));
    const int right = int(std::ceil(area.right())), bottom = int(std::ceil(area.bottom()));
    return {left, top, right - left, bottom - top};
}

void MapView::centreOn(QPointF cell) {
    const QSize size = viewport()->size();
    horizontalScrollBar()->setValue(int(std::lround(cell.x() * cellPixels() - size.width() / 2.0)));
    verticalScrollBar()->setValue(int(std::lround(cell.y() * cellPixels() - size.height() / 2.0)));
}

QRect MapView::cellRectOnView(QPoint cell) const {
    return viewportRectOf({cell.x(), cell.y(), 1, 1}).translated(viewport()->pos());
}

void MapView::ensureCellVisible(QPoint cell) {
    const QSize size = viewport()->size();
    auto keep = [](QScrollBar* bar, double from, double to, int extent) {
        if (from < bar->value())
            bar->setValue(int(std::floor(from)));
        else if (to > bar->value() + extent)
            bar->setValue(int(std::ceil(to)) - extent);
    };
    keep(horizontalScrollBar(), cell.x() * cellPixels(), (cell.x() + 1) * cellPixels(),
         size.width());
    keep(verticalScrollBar(), cell.y() * cellPixels(), (cell.y() + 1) * cellPixels(),
         size.height());
}

QRect MapView::markPixels(QPoint cell) const {
    // The frame's pen, two pixels wide, straddles the cell's edge.
    return viewportRectOf({cell.x(), cell.y(), 1, 1}).adjusted(-3, -3, 3, 3);
}

void MapView::setMarkedCell(std::optional<QPoint> cell) {
    if (cell == marked_)
        return;
    auto refresh = [&](std::optional<QPoint> c) {
        if (c)
            viewport()->update(markPixels(*c));
    };
    refresh(marked_);
    marked_ = cell;
    refresh(marked_);
}

namespace {

// Where an outline of cells comes or goes; nothing for an empty one. It straddles the cells'
// edges, so the ring of cells round it is painted too.
void refreshRect(MapView& view, const QRect& r) {
    if (!r.isEmpty())
        view.refreshCells({r.left() - 1, r.top() - 1, r.width() + 2, r.height() + 2});
}

// Where a preview comes or goes: its outline, and the cells of the tiles it draws alone, as a
// brush's tile moves from cell to cell with the pointer. A tile that changes nothing is not
// drawn, so the cell the brush has just painted is not painted again when the tile leaves it.
void refreshPreview(MapView& view, const World& world, const editor::ToolPreview& preview) {
    refreshRect(view, preview.cells.boundingRect());
    editor::ToolPreview scratch;
    if (const QRect tiles = shownPreview(world, preview, scratch).tileBounds(); !tiles.isEmpty())
        view.refreshCells({tiles.left(), tiles.top(), tiles.width(), tiles.height()});
}

// The marked cell's frame: a cosmetic pen two pixels wide round the cell. At 100 % its pixels
// are four bars, filled at a small part of what stroking costs: each edge covers the pixel
// before its line and the one after, and the pen leaves the left corners' outer pixels out.
void paintMark(QPainter& painter, QPoint cell, double zoom) {
    const int left = cell.x() * CellSize, top = cell.y() * CellSize;
    if (zoom == 1.0) {
        painter.fillRect(left, top - 1, CellSize + 1, 2, MarkInk);
        painter.fillRect(left, top + CellSize - 1, CellSize + 1, 2, MarkInk);
        painter.fillRect(left - 1, top, 2, CellSize, MarkInk);
        painter.fillRect(left + CellSize - 1, top, 2, CellSize, MarkInk);
        return;
    }
    QPen pen(MarkInk, 2);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(left, top, CellSize, CellSize);
}

} // namespace

void MapView::setPreview(const editor::ToolPreview& preview) {
    if (preview == preview_)
        return;
    refreshPreview(*this, *world_, preview_);
    preview_ = preview;
    refreshPreview(*this, *world_, preview_);
}

void MapView::setSelection(const QRegion& cells) {
    if (cells == selection_)
        return;
    refreshRect(*this, selection_.boundingRect());
    selection_ = cells;
    selectionOutline_ = cellsOutline(cells);
    refreshRect(*this, selection_.boundingRect());
}

QRect MapView::viewportRectOf(CellRect cells) const {
    const int left = cellEdge(cells.left, zoom_) - horizontalScrollBar()->value();
    const int top = cellEdge(cells.top, zoom_) - verticalScrollBar()->value();
    const int right = cellEdge(cells.left + cells.width, zoom_) - horizontalScrollBar()->value();
    const int bottom = cellEdge(cells.top + cells.height, zoom_) - verticalScrollBar()->value();
    // Exactly the pixels the cells cover: an edit repaints no neighbour.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void MapView::refreshCells(CellRect cells) {
    viewport()->update(viewportRectOf(cells).intersected(viewport()->rect()));
}

void MapView::showCellsNow(CellRect cells) {
    if (const QRect pixels = viewportRectOf(cells).intersected(viewport()->rect());
        !pixels.isEmpty())
        viewport()->repaint(pixels);
}

void MapView::setWorld(const World& world) {
    world_ = &world;
    viewport()->update();
}

void MapView::updateScrollRanges() {
    const int content = cellEdge(MapWidth, zoom_);
    // A map that fits once the scroll bars are gone needs none: else they would keep
    // themselves, taking the room the map needs.
    const QSize room = maximumViewportSize();
    const QSize size =
        content <= room.width() && content <= room.height() ? room : viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content - size.width()));
    verticalScrollBar()->setRange(0, std::max(0, content - size.height()));
    horizontalScrollBar()->setPageStep(size.width());
    verticalScrollBar()->setPageStep(size.height());
}

void MapView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const int scrollX = horizontalScrollBar()->value(), scrollY = verticalScrollBar()->value();
    // Only what lies beyond the map's edge is filled; the cells cover the rest.
    const int side = cellEdge(MapWidth, zoom_);
    if (const QRect map(-scrollX, -scrollY, side, side); !map.contains(dirty))
        for (const QRect& outside : QRegion(dirty) - QRegion(map))
            painter.fillRect(outside, OutsideMap);
    painter.translate(-scrollX, -scrollY);
    // The cells that the dirty rectangle touches, and no others.
    const int left = cellAtPixel(dirty.left() + scrollX, zoom_);
    const int top = cellAtPixel(dirty.top() + scrollY, zoom_);
    const int right = cellAtPixel(dirty.right() + scrollX, zoom_);
    const int bottom = cellAtPixel(dirty.bottom() + scrollY, zoom_);
    const CellRect cells{left, top, right - left + 1, bottom - top + 1};
    // A tile over plain terrain is the same picture every time: kept, at 100 % where nothing
    // else is drawn between the cells and the preview, and put down in place of its cell.
    const auto format = zoom_ == 1.0 && selectionOutline_.isEmpty()
                            ? PreviewOverTerrain::targetFormat(painter)
                            : std::nullopt;
    const editor::ToolPreview& shown = shownPreview(*world_, preview_, shown_);
    if (format)
        overTerrain_.keepFor(*format, *world_, shown, cells, art_, look_);
    if (zoom_ == 1.0) {
        paintMapCells(painter, *world_, cells, art_, look_,
                      format ? &overTerrain_.covered() : nullptr);
    } else {
        // Each cell on whole pixels: a scaled painter would leave seams between tiles.
        zoomed_.paint(painter, *world_, cells, zoom_, look_);
        if (look_.grid)
            paintZoomedGrid(painter, cells, zoom_);
        painter.scale(zoom_, zoom_);
    }
    paintSelection(painter, selectionOutline_);
    if (format)
        paintPreview(painter, shown, cells, art_, [&](const editor::PreviewTile& tile) {
            return overTerrain_.kept(shown, tile);
        });
    else
        paintPreview(painter, shown, cells, art_);
    if (marked_ && dirty.intersects(markPixels(*marked_)))
        paintMark(painter, *marked_, zoom_);
}

void MapView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRanges();
    pointerStill();
    Q_EMIT viewChanged();
}

void MapView::scrollContentsBy(int dx, int dy) {
    // Only the strip that comes into sight is painted anew.
    viewport()->scroll(dx, dy);
    pointerStill();
    Q_EMIT viewChanged();
}

void MapView::pointerStill() {
    if (!pointerPos_ || panFrom_)
        return;
    hover(cellAt(*pointerPos_));
    if (!tools_)
        return;
    const Qt::MouseButton button = pointerButtons_.testFlag(Qt::LeftButton)    ? Qt::LeftButton
                                   : pointerButtons_.testFlag(Qt::RightButton) ? Qt::RightButton
                                                                               : Qt::NoButton;
    tools_->move({cellOf(*pointerPos_), button, pointerKeys_});
}

bool MapView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QAbstractScrollArea::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    Qt::KeyboardModifier changed = Qt::NoModifier;
    switch (key->key()) {
    case Qt::Key_Shift:
        changed = Qt::ShiftModifier;
        break;
    case Qt::Key_Control:
        changed = Qt::ControlModifier;
        break;
    case Qt::Key_Alt:
        changed = Qt::AltModifier;
        break;
    default:
        return QAbstractScrollArea::eventFilter(watched, event);
    }
    // Platforms differ on whether a modifier's own event carries it: the key itself says.
    Qt::KeyboardModifiers keys = key->modifiers();
    keys.setFlag(changed, event->type() == QEvent::KeyPress);
    if (pointerPos_ && keys != pointerKeys_) {
        pointerKeys_ = keys;
        pointerStill();
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

editor::CellEvent MapView::cellEvent(const QMouseEvent& event, Qt::MouseButton button) const {
    return {cellOf(event.position().toPoint()), button, event.modifiers()};
}

void MapView::remember(const QMouseEvent& event) {
    pointerPos_ = event.position().toPoint();
    pointerButtons_ = event.buttons();
    pointerKeys_ = event.modifiers();
}

void MapView::hover(std::optional<QPoint> cell) {
    if (cell == lastHover_)
        return;
    lastHover_ = cell;
    Q_EMIT hovered(cell);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    remember(*event);
    if (event->button() == Qt::MiddleButton || (spaceHeld_ && event->button() == Qt::LeftButton)) {
        panFrom_ = pos;
        panButton_ = event->button();
        pannedWithSpace_ = spaceHeld_;
        updatePanCursor();
        return;
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    // The tool first: the status text then names the cell once, as the press left it.
    if (tools_)
        tools_->press(cellEvent(*event, event->button()));
    hover(cellAt(pos));
    if (const auto cell = cellAt(pos))
        Q_EMIT cellPressed(*cell);
}

// The second press of two quick clicks comes as a double click, which the scroll area would
// drop: it presses as the first did.
void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    remember(*event);
    if (panFrom_) {
        const QPoint delta = pos - *panFrom_;
        panFrom_ = pos;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
        return;
    }
    // The button a tool sees held: the left one before the right, as a press of it comes first.
    const Qt::MouseButtons held = event->buttons();
    const Qt::MouseButton button = held.testFlag(Qt::LeftButton)    ? Qt::LeftButton
                                   : held.testFlag(Qt::RightButton) ? Qt::RightButton
                                                                    : Qt::NoButton;
    if (tools_)
        tools_->move(cellEvent(*event, button));
    // After the stroke's step: the status text changes once, to the cell as it now is.
    hover(cellAt(pos));
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    remember(*event);
    if (panFrom_ && event->button() == panButton_) {
        panFrom_.reset();
        updatePanCursor();
        return;
    }
    if (tools_ && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
        tools_->release(cellEvent(*event, event->button()));
}

void MapView::wheelEvent(QWheelEvent* event) {
    pointerPos_ = event->position().toPoint();
    pointerButtons_ = event->buttons();
    pointerKeys_ = event->modifiers();
    if (!(event->modifiers() & Qt::ControlModifier))
        return QAbstractScrollArea::wheelEvent(event);
    const QPoint anchor = event->position().toPoint();
    if (event->angleDelta().y() > 0)
        zoomIn(anchor);
    else if (event->angleDelta().y() < 0)
        zoomOut(anchor);
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            pannedWithSpace_ = false;
            updatePanCursor();
        }
        return;
    }
    if (tools_ && cursor_.keyPressed(*event))
        return;
    QAbstractScrollArea::keyPressEvent(event);
}

void MapView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat()) {
            spaceHeld_ = false;
            updatePanCursor();
            // A tap, not a hold for panning: the tool at the cursor, as Return.
            if (tools_ && !pannedWithSpace_ && !(event->modifiers() & ~Qt::KeypadModifier))
                cursor_.apply();
        }
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

void MapView::leaveEvent(QEvent* event) {
    QAbstractScrollArea::leaveEvent(event);
    pointerPos_.reset();
    hover(std::nullopt);
    if (tools_)
        tools_->leave();
}

void MapView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    spaceHeld_ = false; // its release went to another window
    updatePanCursor();
}

void MapView::updatePanCursor() {
    if (panFrom_)
        viewport()->setCursor(Qt::ClosedHandCursor);
    else if (spaceHeld_)
        viewport()->setCursor(Qt::OpenHandCursor);
    else
        viewport()->unsetCursor();
}

} // namespace bf::editor_window
