// The minimap's overview and its pointing.
#include "editor/MiniMap.h"

#include "draw/MiniMap.h"
#include "editor/MapPainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace bf {

namespace {

// Keeps a picture of the whole map at one pixel per cell and turns mouse positions over it into
// map coordinates. refresh() redraws that picture from the world and must be called again after
// the world changes; painting only scales the stored picture and lays the visible area's frame
// over it. Painting and pointing both start from mapRect(), so a click reports the place drawn
// beneath it. The world is held by pointer and has to stay alive until setWorld() replaces it.
const QRgb UnknownColour = qRgb(255, 0, 255);

// The mean colour of a tile, so the overview looks like the map; grey when it is missing.
QRgb meanColour(const std::unique_ptr<TBitmap>& tile) {
    if (!tile || tile->empty())
        return qRgb(128, 128, 128);
    // Smooth scaling down to one pixel blends the tile's pixels into a single colour.
    const QImage small =
        tile->image().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return small.pixel(0, 0);
}

} // namespace

MiniMap::MiniMap(const World& world, const TileArt& art, QWidget* parent)
    : QWidget(parent), world_(&world), overview_(MapWidth, MapHeight, QImage::Format_RGB32) {
    for (std::size_t k = 0; k < terrainColours_.size(); ++k)
        terrainColours_[k] = meanColour(art.textures[k]);
    setMinimumSize(150, 150);
    setCursor(Qt::PointingHandCursor);
    // Comes after the colours are filled, since the first drawing already reads them.
    refresh();
}

QSize MiniMap::sizeHint() const {
    return {200, 200};
}

void MiniMap::setWorld(const World& world) {
    world_ = &world;
    refresh();
}

void MiniMap::refresh() {
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y) {
            const std::int32_t terrain = world_->Territory[x][y].Kind;
            // The kind is tested before it becomes an index: Ground + 2 reads colour 2, taken from
            // texture 2, so the textures must follow the order of the kinds.
            overview_.setPixel(
                x, y, terrainKind(terrain) ? terrainColours_[terrain - Ground] : UnknownColour);
        }
    const CanvasTools known{QColor(255, 0, 0), QColor(255, 0, 0)};
    const CanvasTools unknown{QColor(UnknownColour), QColor(UnknownColour)};
    // A second pass, so that no terrain pixel is written over a mark.
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            if (const std::int32_t hero = world_->Heroes[x][y].Kind; !isEmptyHero(hero))
                drawMiniMapMark(overview_, heroKind(hero) ? known : unknown, x, y);
    update();
}

void MiniMap::setVisibleArea(QRectF area) {
    if (area == visible_)
        return;
    visible_ = area;
    update();
}

QRectF MiniMap::mapRect() const {
    // The largest centred square: a 300 by 200 widget gives side 200, left 50 and top 0.
    const qreal side = std::min(width(), height());
    return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

void MiniMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRectF target = mapRect();
    painter.drawImage(target, overview_);
    const qreal scale = target.width() / MapWidth;
    const QRectF frame(target.left() + visible_.left() * scale,
                       target.top() + visible_.top() * scale, visible_.width() * scale,
                       visible_.height() * scale);
    painter.setPen(QPen(Qt::yellow, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

// Undoes the scaling of paintEvent(). The result is fractional, and the clamp includes the far
// edge, so a receiver can get MapWidth itself, one past the last column.
void MiniMap::point(QPointF pos) {
    const QRectF target = mapRect();
    const qreal scale = target.width() / MapWidth;
    const QPointF cell((pos.x() - target.left()) / scale, (pos.y() - target.top()) / scale);
    Q_EMIT pointed(QPointF(std::clamp<qreal>(cell.x(), 0, MapWidth),
                           std::clamp<qreal>(cell.y(), 0, MapHeight)));
}

void MiniMap::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        point(event->position());
}

void MiniMap::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no single button of its own, so the held ones are tested.
    if (event->buttons() & Qt::LeftButton)
        point(event->position());
}

} // namespace bf
