// Terrain drawn in the 30-unit cell: ground, brick wall, cannabis, blood, poop, shop front.
#include "Terrain.h"

#include "Paint.h"
#include "Random.h"

#include <QPainterPath>
#include <functional>

namespace datagen {
namespace {

using Drawing = std::function<void(QPainter&)>;

// Dry, trodden grass of a school yard: muted so that characters and objects stand out on it.
void drawGround(QPainter& p) {
    p.fillRect(QRectF(0, 0, kTile, kTile), QColor(104, 138, 64));
    // The seed is fixed inside the function, so the ground under cannabis, blood and poop has the
    // same specks and blades as the plain tile.
    Random rng(7);
    for (int i = 0; i < 10; ++i) {
        const QPointF at(rng.real(1, 29), rng.real(1, 29));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 104, 70));
        p.drawEllipse(at, rng.real(0.6, 1.4), rng.real(0.4, 0.9));
    }
    for (int i = 0; i < 34; ++i) {
        // Blades rise at most 3 units and y starts at 3, so no blade ends above the cell.
        const double x = rng.real(1, 29), y = rng.real(3, 29);
        const int shade = rng.below(3);
        const QColor blade[] = {{78, 112, 44}, {134, 168, 80}, {92, 128, 52}};
        p.setPen(QPen(blade[shade], 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + rng.real(-1.2, 1.2), y - rng.real(1.5, 3)));
    }
}

// Red bricks in offset courses with light mortar: the one thing nobody walks through.
void drawWall(QPainter& p, int courses) {
    // h is the height of a course and half the pitch of the bricks: 5 courses give h = 6 and a
    // brick every 12 units.
    const double h = double(kTile) / courses;
    p.fillRect(QRectF(0, 0, kTile, kTile), QColor(196, 186, 170));
    Random rng(11);
    for (int row = 0; row < courses; ++row) {
        const double shift = (row % 2) ? h : 0;
        // Odd rows move by half a brick, and starting 2h to the left fills the gap this opens at
        // the edge. With h = 6 they begin at x = -6; even rows begin at -12 with a brick wholly
        // outside the cell, which still uses up a random tone.
        for (double x = -2 * h + shift; x < kTile; x += 2 * h) {
            const int tone = rng.below(40);
            const QRectF brick(x + 0.5, row * h + 0.5, 2 * h - 1, h - 1);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150 + tone, 58 + tone / 3, 40));
            p.drawRect(brick);
            p.setBrush(QColor(190 + tone / 2, 96, 70));
            p.drawRect(QRectF(brick.left(), brick.top(), brick.width(), h * 0.18));
            p.setBrush(QColor(100, 36, 28));
            p.drawRect(QRectF(brick.left(), brick.bottom() - h * 0.15, brick.width(), h * 0.15));
        }
    }
}

// One fan of seven broad, pointed leaflets: the shape everybody recognises.
void drawLeafFan(QPainter& p, QPointF base, double size) {
    const double spread[] = {-84, -56, -28, 0, 28, 56, 84};
    const double length[] = {0.42, 0.68, 0.9, 1.0, 0.9, 0.68, 0.42};
    for (int i = 0; i < 7; ++i) {
        // Each leaflet is drawn pointing up from the origin under its own shift and turn; without
        // save and restore these would add up from one leaflet to the next. With size 14 the
        // middle leaflet is 14 units long and the outermost 5.88.
        p.save();
        p.translate(base);
        p.rotate(spread[i]);
        const double l = size * length[i];
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(l * 0.3, -l * 0.3, l * 0.2, -l * 0.8, 0, -l);
        leaf.cubicTo(-l * 0.2, -l * 0.8, -l * 0.3, -l * 0.3, 0, 0);
        p.setPen(QPen(QColor(24, 70, 20), 0.5));
        p.setBrush(QColor(60, 180, 44));
        p.drawPath(leaf);
        p.setPen(QPen(QColor(160, 226, 120), 0.35));
        p.drawLine(QPointF(0, -l * 0.12), QPointF(0, -l * 0.8));
        p.restore();
    }
}

void drawCannabis(QPainter& p) {
    drawGround(p);
    p.setPen(QPen(QColor(40, 90, 30), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 28.5), QPointF(15, 19));
    // The fan starts half a unit below the top of the stem, so the two join without a gap.
    drawLeafFan(p, QPointF(15, 19.5), 14);
}

void drawBlood(QPainter& p) {
    drawGround(p);
    QPainterPath puddle;
    puddle.addEllipse(QPointF(14, 16), 10, 7);
    puddle.addEllipse(QPointF(20, 12), 6, 5);
    puddle.addEllipse(QPointF(9, 20), 5, 4);
    // Winding fill has to be set before simplified(), which merges the ellipses into one outline;
    // under the default odd-even rule their overlaps would become holes.
    puddle.setFillRule(Qt::WindingFill);
    p.setPen(QPen(QColor(70, 0, 0), 0.8));
    p.setBrush(QColor(150, 8, 12));
    p.drawPath(puddle.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 50, 50));
    p.drawEllipse(QPointF(17, 12), 3, 1.4);
    p.setBrush(QColor(150, 8, 12));
    p.drawEllipse(QPointF(26, 24), 1.3, 1.1);
    p.drawEllipse(QPointF(4, 8), 1.1, 0.9);
    p.drawEllipse(QPointF(24, 5), 0.9, 0.8);
}

void drawPoop(QPainter& p) {
    drawGround(p);
    p.setPen(QPen(QColor(60, 34, 12), 0.8));
    const QColor brown(128, 80, 34);
    p.setBrush(brown);
    // Painted from the bottom up, so each smaller layer covers the upper edge of the one below.
    p.drawEllipse(QPointF(15, 23), 10, 4.5);
    p.drawEllipse(QPointF(15, 18), 7.5, 3.8);
    p.drawEllipse(QPointF(15, 13.5), 5, 3.2);
    QPainterPath tip;
    tip.moveTo(11.5, 12);
    tip.quadTo(15, 6, 17, 5);
    tip.quadTo(16.5, 9, 18.5, 12);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 124, 70));
    p.drawEllipse(QPointF(12, 17), 2.2, 1);
    p.drawEllipse(QPointF(11, 22), 3, 1.1);
    // Stink lines and two flies.
    p.setPen(QPen(QColor(200, 210, 150), 0.6, Qt::SolidLine, Qt::RoundCap));
    // Without this the highlight brush would still be active and fill the curves of the waves.
    p.setBrush(Qt::NoBrush);
    for (double x : {7.0, 23.0}) {
        QPainterPath wave;
        wave.moveTo(x, 11);
        wave.cubicTo(x - 1.5, 8.5, x + 1.5, 6.5, x, 3.5);
        p.drawPath(wave);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawEllipse(QPointF(21, 4), 0.9, 0.9);
    p.drawEllipse(QPointF(9, 2.5), 0.9, 0.9);
}

// A kiosk: striped awning, lit window with goods, door. Nothing else on the map is striped.
void drawShop(QPainter& p) {
    p.fillRect(QRectF(0, 0, kTile, kTile), QColor(214, 196, 150));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(i % 2 ? QColor(245, 245, 235) : QColor(208, 32, 32));
        p.drawRect(QRectF(i * 5, 0, 5, 8));
        // The ellipse is centred on y = 8, the lower edge of the stripe, so its bottom half hangs
        // down to 10.5 as a scallop.
        p.drawEllipse(QRectF(i * 5, 5.5, 5, 5));
    }
    p.setBrush(QColor(30, 60, 120));
    p.drawRect(QRectF(2, 12, 16, 11));
    p.setBrush(QColor(120, 190, 235));
    p.drawRect(QRectF(3, 13, 14, 9));
    const QColor goods[] = {{230, 190, 40}, {60, 160, 60}, {200, 70, 40}, {250, 250, 250}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(goods[i]);
        // The last item runs from x = 13.9 to 16.3, just inside the glass, which ends at 17; a
        // fifth would stick out.
        p.drawRect(QRectF(4 + i * 3.3, 17, 2.4, 5));
    }
    p.setBrush(QColor(110, 66, 34));
    p.drawRect(QRectF(20, 12, 8, 18));
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QPointF(26, 21), 0.9, 0.9);
    p.setBrush(QColor(140, 130, 120));
    p.drawRect(QRectF(0, 27, 20, 3));
}

QImage tile(const Drawing& draw, int size) {
    QImage canvas = transparentCanvas(size);
    QPainter p;
    // 30 pixels give scale 1 and 150 give 5, so the larger pictures are redrawn from the shapes,
    // not enlarged from pixels.
    beginUnits(p, canvas, double(size) / kTile);
    draw(p);
    p.end();
    return canvas;
}

} // namespace

void writeTerrain(const QString& dataDir) {
    // The position sets the file name: index 0 becomes texture1.bmp and the shop texture6.bmp, so
    // reordering changes which terrain a file shows. The wall needs a lambda because Drawing takes
    // only a painter.
    const Drawing tiles[] = {
        drawGround, [](QPainter& p) { drawWall(p, 5); }, drawCannabis, drawBlood, drawPoop,
        drawShop,
    };
    for (int k = 0; k < 6; ++k) {
        // The tiles skip flattenOnBlack: each drawing begins by filling the whole cell, so no
        // transparent background is left.
        saveBmp(tile(tiles[k], kTile), dataDir + QString("/texture%1.bmp").arg(k + 1));
    }
    constexpr int kPicture = 150;
    // Eight courses instead of the tile's five make h = 3.75 units, or 18.75 pixels at this scale.
    saveBmp(tile([](QPainter& p) { drawWall(p, 8); }, kPicture), dataDir + "/stena.bmp");
    saveBmp(tile(drawCannabis, kPicture), dataDir + "/konoplya.bmp");
    saveBmp(tile(drawBlood, kPicture), dataDir + "/krov.bmp");
    saveBmp(tile(drawPoop, kPicture), dataDir + "/kaka.bmp");
}

} // namespace datagen
