// The minimap's overview and its pointing.
#include "editor_window/MiniMapView.h"

#include "draw/MiniMapFrame.h"
#include "editor_core/CellGeometry.h"
#include "editor_window/MapPainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace bf::editor_window {

namespace {

const QRgb UnknownColour = qRgb(255, 0, 255);
const QRgb MarkColour = qRgb(255, 0, 0);

// The mean colour of a tile, so the overview looks like the map; grey when it is missing.
QRgb meanColour(const std::unique_ptr<TBitmap>& tile) {
    if (!tile || tile->empty())
        return qRgb(128, 128, 128);
    const QImage small =
        tile->image().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return small.pixel(0, 0);
}

} // namespace

MiniMapView::MiniMapView(const World& world, const TileArt& art, QWidget* parent)
    : QWidget(parent), world_(&world), overview_(MapWidth, MapHeight, QImage::Format_RGB32) {
    for (std::size_t k = 0; k < terrainColours_.size(); ++k)
        terrainColours_[k] = meanColour(art.textures[k]);
    setMinimumSize(150, 150);
    // Its paint covers it whole, so the dock under it need not paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    refresh();
}

QSize MiniMapView::sizeHint() const {
    return {200, 200};
}

void MiniMapView::setWorld(const World& world) {
    world_ = &world;
    refresh();
}

QRgb MiniMapView::terrainColour(std::int32_t terrain) const {
    return terrainKind(terrain) ? terrainColours_[terrain - Ground] : UnknownColour;
}

// Marks are drawn in map order (x outer, y inner), each over the 2 x 2 pixels from its cell, so
// of the marks over a pixel the one of the latest cell shows: its own cell's, then the one
// above, the one to the left, the one above that.
QRgb MiniMapView::pixelColour(int x, int y) const {
    static constexpr QPoint Owners[] = {{0, 0}, {0, -1}, {-1, 0}, {-1, -1}};
    for (const QPoint owner : Owners) {
        const int ox = x + owner.x(), oy = y + owner.y();
        if (ox < 0 || oy < 0)
            continue;
        if (const std::int32_t hero = world_->Heroes[ox][oy].Kind; !isEmptyHero(hero))
            return heroKind(hero) ? MarkColour : UnknownColour;
    }
    return terrainColour(world_->Territory[x][y].Kind);
}

void MiniMapView::refresh() {
    for (int y = 0; y < MapHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(overview_.scanLine(y));
        for (int x = 0; x < MapWidth; ++x)
            line[x] = terrainColour(world_->Territory[x][y].Kind);
    }
    const CanvasTools known{QColor(MarkColour), QColor(MarkColour)};
    const CanvasTools unknown{QColor(UnknownColour), QColor(UnknownColour)};
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            if (const std::int32_t hero = world_->Heroes[x][y].Kind; !isEmptyHero(hero))
                drawMiniMapMark(overview_, heroKind(hero) ? known : unknown, x, y);
    update();
}

void MiniMapView::refreshCells(const QList<QPoint>& cells) {
    // The pixels of the cells and of the marks that may have come or gone with them.
    if (cells.isEmpty())
        return;
    // The bounds of the cells' 2 x 2 squares in plain numbers: a whole-map fill has 10 000 of
    // them, and uniting each as a rectangle is a call into Qt.
    int left = cells.front().x(), top = cells.front().y(), right = left, bottom = top;
    for (const QPoint cell : cells) {
        left = std::min(left, cell.x());
        top = std::min(top, cell.y());
        right = std::max(right, cell.x());
        bottom = std::max(bottom, cell.y());
    }
    const QRect pixels =
        QRect(QPoint(left, top), QPoint(right + 1, bottom + 1)) & editor::mapCells();
    if (pixels.isEmpty())
        return;
    auto* const bits = reinterpret_cast<QRgb*>(overview_.bits());
    const qsizetype stride = overview_.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto draw = [&](int x, int y) { bits[y * stride + x] = pixelColour(x, y); };
    if (qsizetype(pixels.width()) * pixels.height() <= 4 * cells.size()) {
        // Each character's mark colour over the rectangle and the row and column before it,
        // read once: a mark covers its cell and the three right of and below it.
        const int left = pixels.left() - 1, top = pixels.top() - 1;
        const int across = pixels.width() + 1, down = pixels.height() + 1;
        std::vector<QRgb> marks(std::size_t(across) * std::size_t(down), 0);
        for (int x = std::max(left, 0); x <= pixels.right(); ++x)
            for (int y = std::max(top, 0); y <= pixels.bottom(); ++y)
                if (const std::int32_t hero = world_->Heroes[x][y].Kind; !isEmptyHero(hero))
                    marks[std::size_t((x - left) * down + (y - top))] =
                        heroKind(hero) ? MarkColour : UnknownColour;
        // The owners in pixelColour's order: the cell itself, above, left, above left.
        const std::ptrdiff_t owners[] = {0, -1, -down, -down - 1};
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QRgb* const own = &marks[std::size_t((x - left) * down + (y - top))];
                QRgb colour = 0;
                for (const std::ptrdiff_t owner : owners)
                    if ((colour = own[owner]) != 0)
                        break;
                bits[y * stride + x] =
                    colour ? colour : terrainColour(world_->Territory[x][y].Kind);
            }
    } else {
        // Cells far apart: each one's own pixels only.
        for (const QPoint cell : cells)
            for (int y = cell.y(); y < std::min(cell.y() + 2, MapHeight); ++y)
                for (int x = cell.x(); x < std::min(cell.x() + 2, MapWidth); ++x)
                    if (y >= 0 && x >= 0)
                        draw(x, y);
    }
    if (!isVisible())
        return; // painted whole when shown
    const QRectF target = mapRect();
    const qreal scale = target.width() / MapWidth;
    update(QRectF(target.left() + pixels.left() * scale, target.top() + pixels.top() * scale,
                  pixels.width() * scale, pixels.height() * scale)
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
}

void MiniMapView::setVisibleArea(QRectF area) {
    if (area == visible_)
        return;
    visible_ = area;
    update();
}

QRectF MiniMapView::mapRect() const {
    const qreal side = std::min(width(), height());
    return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

void MiniMapView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRectF target = mapRect();
    painter.drawImage(target, overview_);
    const qreal scale = target.width() / MapWidth;
    const QRectF frame(target.left() + visible_.left() * scale,
                       target.top() + visible_.top() * scale, visible_.width() * scale,
                       visible_.height() * scale);
    // Stroking the frame costs more than a changed cell's pixels: only where it meets them
    // (its pen reaches a pixel either side, and one more where its edges fall between pixels).
    const QRect dirty = event->rect();
    if (!dirty.intersects(frame.adjusted(-3, -3, 3, 3).toAlignedRect()) ||
        frame.adjusted(4, 4, -4, -4).toAlignedRect().contains(dirty))
        return;
    painter.setPen(QPen(Qt::yellow, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

void MiniMapView::point(QPointF pos) {
    const QRectF target = mapRect();
    const qreal scale = target.width() / MapWidth;
    const QPointF cell((pos.x() - target.left()) / scale, (pos.y() - target.top()) / scale);
    Q_EMIT pointed(QPointF(std::clamp<qreal>(cell.x(), 0, MapWidth),
                           std::clamp<qreal>(cell.y(), 0, MapHeight)));
}

void MiniMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        point(event->position());
}

void MiniMapView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        point(event->position());
}

} // namespace bf::editor_window
