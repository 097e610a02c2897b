// Sprites on black for the map, opaque portraits for the inspection panel.
#include "Characters.h"

#include "Looks.h"
#include "Paint.h"

#include <QPainterPath>

namespace datagen {
namespace {

// Facing 1 … 4 of the map: down (front view), up (back view), right, left.
QImage spriteTile(const Look& look, int facing, int stride) {
    QImage canvas = transparentCanvas(kTile);
    QPainter p;
    beginUnits(p, canvas, 1);
    drawFigure(p, look, facing == 1 ? View::Front : facing == 2 ? View::Back : View::Right, stride);
    p.end();
    const QImage flat = flattenOnBlack(canvas);
    return facing == 4 ? flat.mirrored(true, false) : flat;
}

// Head and shoulders of the front view, enlarged on the kind's own background.
QImage portrait(const Kind& kind) {
    constexpr int kSize = 150;
    QImage canvas(kSize, kSize, QImage::Format_ARGB32);
    QPainter p(&canvas);
    QLinearGradient sky(0, 0, 0, kSize);
    sky.setColorAt(0, kind.background.lighter(135));
    sky.setColorAt(1, kind.background.darker(140));
    p.fillRect(canvas.rect(), sky);
    p.end();
    QPainter f;
    constexpr double scale = kSize / 20.0;
    beginUnits(f, canvas, scale, QPointF(kSize / 2.0 - 15 * scale, 1.2 * scale));
    drawFigure(f, kind.look, View::Front, 0);
    f.end();
    return canvas;
}

// A slingshot that peeks out at the player's right hand.
QImage gunTile() {
    QImage canvas = transparentCanvas(kTile);
    QPainter p;
    beginUnits(p, canvas, 1);
    p.setPen(QPen(QColor(110, 70, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25, 27), QPointF(25, 20));
    p.drawLine(QPointF(25, 20), QPointF(22.5, 16));
    p.drawLine(QPointF(25, 20), QPointF(27.5, 16));
    p.setPen(QPen(QColor(200, 60, 50), 0.7));
    p.drawLine(QPointF(22.5, 16), QPointF(27.5, 16));
    p.end();
    return flattenOnBlack(canvas);
}

QImage crossTile() {
    QImage canvas = transparentCanvas(kTile);
    QPainter p;
    beginUnits(p, canvas, 1);
    for (const QColor& c : {QColor(60, 0, 0), QColor(240, 30, 30)}) {
        const double w = c.red() < 100 ? 4.2 : 2.4;
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(20, 20));
        p.drawLine(QPointF(20, 10), QPointF(10, 20));
    }
    p.end();
    return flattenOnBlack(canvas);
}

} // namespace

void writeCharacters(const QString& dataDir) {
    for (const Kind& kind : kinds()) {
        if (kind.onMap) {
            for (int facing = 1; facing <= (kind.facings ? 4 : 1); ++facing) {
                saveBmp(spriteTile(kind.look, facing, 0),
                        dataDir + QString("/chuvak%1%2.bmp").arg(kind.digit).arg(facing));
            }
        }
        saveBmp(portrait(kind), dataDir + "/" + kind.portrait + ".bmp");
    }
    // hero1 … hero8: right, left, down, up, then the same four in the other stride.
    const int facingOf[] = {3, 4, 1, 2};
    for (int n = 1; n <= 8; ++n) {
        const int stride = n <= 4 ? 1 : 2;
        saveBmp(spriteTile(playerLook(), facingOf[(n - 1) % 4], stride),
                dataDir + QString("/hero%1.bmp").arg(n));
    }
    saveBmp(gunTile(), dataDir + "/gun0.bmp");
    saveBmp(crossTile(), dataDir + "/krestik.bmp");
}

} // namespace datagen
