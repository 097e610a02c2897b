// A gopnik on a patch of yard in a brick frame: the game at a glance.
#include "Icon.h"

#include "Looks.h"
#include "Paint.h"

#include <QDir>
#include <QPainterPath>

namespace datagen {

void writeIcons(const QString& distDir) {
    for (int size : {64, 128}) {
        QImage icon = transparentCanvas(size);
        QPainter p;
        beginUnits(p, icon, double(size) / kTile);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(1, 1, 28, 28), 5, 5);
        p.setPen(QPen(QColor(120, 40, 30), 1));
        p.setBrush(QColor(170, 70, 46));
        p.drawPath(frame);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(104, 150, 64));
        p.drawRoundedRect(QRectF(3.5, 3.5, 23, 23), 3.5, 3.5);
        p.setBrush(QColor(150, 90, 40));
        p.drawEllipse(QPointF(22, 24), 3, 1.5);
        drawFigure(p, kinds().front().look, View::Front, 0);
        p.end();
        const QString dir = distDir + QString("/icons/%1x%1").arg(size);
        QDir().mkpath(dir);
        savePng(icon, dir + "/brakkenfold.png");
    }
}

} // namespace datagen
