// The editor's one map view: the whole 100 x 100 map, scrollable and zoomable, painting only the
// cells in sight or changed. Every press, move and release of the left or right button goes
// straight to the tool box with the cell under the pointer, on the map or off it; the view
// paints the preview the tool box sends back. A scroll, a zoom or a modifier key under a pointer
// that does not move reaches the tools as a move, so what they show is true at every moment.
#pragma once

#include "editor_core/ToolBox.h"
#include "editor_window/KeyboardCursor.h"
#include "editor_window/MapPainter.h"
#include "editor_window/PreviewOverTerrain.h"
#include "editor_window/ZoomedCells.h"

#include <QAbstractScrollArea>
#include <QPainterPath>
#include <QPoint>
#include <optional>

namespace bf::editor_window {

class MapView : public QAbstractScrollArea {
    Q_OBJECT
public:
    MapView(const World& world, const TileArt& art, QWidget* parent = nullptr);
    ~MapView() override;

    // The zoom steps, 25 % .. 400 %; 100 % is 30 pixels a cell.
    static const std::vector<double>& zoomSteps();
    double zoom() const { return zoom_; }
    // Keeps the map point under `anchor` (a viewport position; the centre if none) in place.
    void setZoom(double zoom, std::optional<QPoint> anchor = std::nullopt);
    void zoomIn(std::optional<QPoint> anchor = std::nullopt);
    void zoomOut(std::optional<QPoint> anchor = std::nullopt);
    // Ctrl+/: the zoom at which the whole map fits the view, within the zoom range, centred.
    void zoomToFit();

    // The tools that get the mouse events and send the preview; none in a view that only shows.
    void setToolBox(editor::ToolBox& tools);

    bool gridShown() const { return look_.grid; }
    void setGridShown(bool shown);
    // How much of each layer shows: 1 whole, less dimmed, 0 hidden.
    void setLayerOpacity(double terrain, double characters);
    const MapLook& look() const { return look_; }

    // The cell under a viewport position, or nothing outside the map.
    std::optional<QPoint> cellAt(QPoint viewportPos) const;
    // The cell under a viewport position, which may lie off the map.
    QPoint cellOf(QPoint viewportPos) const;
    // The cells at least partly in sight.
    CellRect visibleCells() const;
    // The part of the map in sight, in cells (fractions at the edges).
    QRectF visibleArea() const;
    // Scrolls so that the map point (in cells) is in the middle of the view, as far as the map
    // allows.
    void centreOn(QPointF cell);
    // Where a cell lies on the view (not its viewport), for the screen reader.
    QRect cellRectOnView(QPoint cell) const;
    // Scrolls as little as shows the whole cell.
    void ensureCellVisible(QPoint cell);
    // The keyboard's cell cursor: the marked cell, moved by the arrows.
    KeyboardCursor& keyboardCursor() { return cursor_; }
    // The cell framed as the one being looked at (inspector, findings, go to); none clears it.
    void setMarkedCell(std::optional<QPoint> cell);
    std::optional<QPoint> markedCell() const { return marked_; }

    // Another world to show (a new or opened one); it must outlive the view or the next call.
    void setWorld(const World& world);

    // What a click would do, drawn over the map; an empty one clears it.
    void setPreview(const editor::ToolPreview& preview);
    const editor::ToolPreview& preview() const { return preview_; }
    // The selected cells, tinted inside a dashed border.
    void setSelection(const QRegion& cells);
    const QRegion& selection() const { return selection_; }

    // Repaints only these cells (an edit changed them); setWorld repaints the whole map.
    void refreshCells(CellRect cells);
    // The same, painted and put on the screen at once with whatever else is due, before the
    // caller goes on: an edit's cells are not kept waiting while the docks follow them.
    void showCellsNow(CellRect cells);

Q_SIGNALS:
    // A left or right press on a cell of the map, once the tools have had it.
    void cellPressed(QPoint cell);
    // The cell under the mouse; none when it leaves the map.
    void hovered(std::optional<QPoint> cell);
    // The keyboard's cursor moved to a cell.
    void cursorMoved(QPoint cell);
    void viewChanged();
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double cellPixels() const { return CellSize * zoom_; }
    QRect viewportRectOf(CellRect cells) const;
    // The pixels the marked cell's frame covers.
    QRect markPixels(QPoint cell) const;
    void updateScrollRanges();
    void updatePanCursor();
    editor::CellEvent cellEvent(const QMouseEvent& event, Qt::MouseButton button) const;
    void hover(std::optional<QPoint> cell);
    // The view or the keys changed under a pointer that did not move: the cell under it and
    // the tools' preview are brought up to date as a move would.
    void pointerStill();
    void remember(const QMouseEvent& event);

    const World* world_;
    const TileArt& art_;
    MapLook look_;
    double zoom_ = 1.0;
    std::optional<QPoint> marked_;
    editor::ToolBox* tools_ = nullptr;
    editor::ToolPreview preview_;
    editor::ToolPreview shown_; // the part of preview_ drawn, when some tiles change nothing
    QRegion selection_;
    QPainterPath selectionOutline_;
    ZoomedCells zoomed_;
    PreviewOverTerrain overTerrain_;
    std::optional<QPoint> lastHover_;
    // Where the pointer last was over the viewport, with the buttons and keys it gave; none
    // once it left.
    std::optional<QPoint> pointerPos_;
    Qt::MouseButtons pointerButtons_;
    Qt::KeyboardModifiers pointerKeys_;
    bool spaceHeld_ = false;
    bool pannedWithSpace_ = false; // a Space held for panning is no tap that applies the tool
    KeyboardCursor cursor_{*this};
    std::optional<QPoint> panFrom_;            // the pointer's last position while panning
    Qt::MouseButton panButton_ = Qt::NoButton; // the button whose release ends the panning
};

} // namespace bf::editor_window
