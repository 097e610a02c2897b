// The minimap dock's widget: the whole map, a pixel a cell in each terrain's colour and the
// game's 2 x 2 minimap mark for each character, with the part in sight framed; a click or drag
// moves the view there.
#pragma once

#include "editor_window/TileArt.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QWidget>
#include <array>

namespace bf::editor_window {

class MiniMapView : public QWidget {
    Q_OBJECT
public:
    MiniMapView(const World& world, const TileArt& art, QWidget* parent = nullptr);

    // Another world to show; it must outlive the minimap or the next call.
    void setWorld(const World& world);
    // The overview drawn anew from the whole world.
    void refresh();
    // These cells changed: only their pixels, and those their marks cover, are drawn again.
    void refreshCells(const QList<QPoint>& cells);
    // The overview's pixels, a pixel a cell.
    const QImage& overview() const { return overview_; }
    // The part of the map in sight, in cells.
    void setVisibleArea(QRectF area);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The map point (in cells) the user pointed at, to be put in the middle of the view.
    void pointed(QPointF cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRectF mapRect() const;
    void point(QPointF pos);
    QRgb terrainColour(std::int32_t terrain) const;
    QRgb pixelColour(int x, int y) const;

    const World* world_;
    std::array<QRgb, 6> terrainColours_;
    QImage overview_; // one pixel a cell
    QRectF visible_;
};

} // namespace bf::editor_window
