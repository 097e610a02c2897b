// A gopnik on a patch of yard in a brick frame: the game at a glance. The editor's icon is a
// patch of the map in a grid with a pencil laid across it.
#include "Icon.h"

#include "Looks.h"
#include "Paint.h"

#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <QSvgGenerator>
#include <stdexcept>

namespace datagen {

namespace {

// The brick-red rounded square both icons stand on.
void drawFrame(QPainter& p) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(1, 1, 28, 28), 5, 5);
    p.setPen(QPen(QColor(120, 40, 30), 1));
    p.setBrush(QColor(170, 70, 46));
    p.drawPath(frame);
}

void drawEditorIcon(QPainter& p) {
    drawFrame(p);
    // Three by three cells of yard, wall and shop, ruled like the editor's grid.
    const QColor cells[3][3] = {{QColor(104, 150, 64), QColor(104, 150, 64), QColor(150, 150, 150)},
                                {QColor(104, 150, 64), QColor(150, 150, 150), QColor(104, 150, 64)},
                                {QColor(70, 110, 180), QColor(104, 150, 64), QColor(104, 150, 64)}};
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            p.setBrush(cells[row][col]);
            p.drawRect(QRectF(4 + col * 7.33, 4 + row * 7.33, 7.33, 7.33));
        }
    p.setPen(QPen(QColor(40, 40, 40, 160), 0.5));
    for (int i = 0; i <= 3; ++i) {
        p.drawLine(QPointF(4 + i * 7.33, 4), QPointF(4 + i * 7.33, 26));
        p.drawLine(QPointF(4, 4 + i * 7.33), QPointF(26, 4 + i * 7.33));
    }
    // The pencil, from the top right down to its point near the bottom left.
    p.save();
    p.translate(15, 15);
    p.rotate(45);
    p.setPen(QPen(QColor(60, 40, 20), 0.6));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(-2.5, -13, 5, 18));
    p.setBrush(QColor(230, 120, 140));
    p.drawRect(QRectF(-2.5, -15, 5, 2.5));
    QPainterPath tip;
    tip.moveTo(-2.5, 5);
    tip.lineTo(2.5, 5);
    tip.lineTo(0, 11);
    tip.closeSubpath();
    p.setBrush(QColor(235, 210, 170));
    p.drawPath(tip);
    p.setBrush(QColor(40, 40, 40));
    QPainterPath lead;
    lead.moveTo(-0.9, 8.8);
    lead.lineTo(0.9, 8.8);
    lead.lineTo(0, 11);
    lead.closeSubpath();
    p.drawPath(lead);
    p.restore();
}

void drawGameIcon(QPainter& p) {
    drawFrame(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(104, 150, 64));
    p.drawRoundedRect(QRectF(3.5, 3.5, 23, 23), 3.5, 3.5);
    p.setBrush(QColor(150, 90, 40));
    p.drawEllipse(QPointF(22, 24), 3, 1.5);
    drawFigure(p, kinds().front().look, View::Front, 0);
}

struct Icon {
    const char* name;
    const char* title;
    void (*draw)(QPainter&);
};

const Icon kIcons[] = {{"brakkenfold", "Brakkenfold", drawGameIcon},
                       {"brakkenfold-editor", "Brakkenfold Map Editor", drawEditorIcon}};

// The theme's scalable icon: the same drawing as vector paths, in the 30-unit square.
void saveSvg(const Icon& icon, const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setTitle(icon.title);
    svg.setDescription(QString("Icon of %1, drawn by brakkenfold-datagen").arg(icon.title));
    svg.setSize(QSize(128, 128));
    svg.setViewBox(QRect(0, 0, kTile, kTile));
    QPainter p(&svg);
    icon.draw(p);
    if (!p.end() || !QFile::exists(path)) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace

void writeIcons(const QString& distDir) {
    for (const Icon& icon : kIcons) {
        // 48 is the icon theme's smallest size that every desktop looks for.
        for (int size : {48, 64, 128}) {
            QImage canvas = transparentCanvas(size);
            QPainter p;
            beginUnits(p, canvas, double(size) / kTile);
            icon.draw(p);
            p.end();
            const QString dir = distDir + QString("/icons/%1x%1").arg(size);
            QDir().mkpath(dir);
            savePng(canvas, dir + "/" + icon.name + ".png");
        }
        const QString dir = distDir + "/icons/scalable";
        QDir().mkpath(dir);
        saveSvg(icon, dir + "/" + icon.name + ".svg");
    }
}

} // namespace datagen
