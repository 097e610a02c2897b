// Painting helpers shared by every picture of the data folder: canvases, sprite flattening, BMP
// output.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace datagen {

// Every drawing routine draws in a 30 × 30 unit square, the size of one map cell; pictures
// larger than a tile scale the painter instead of redrawing.
inline constexpr int kTile = 30;

// An antialiased painter on a fully transparent canvas of size × size pixels, scaled so that
// the 30-unit drawing routines fill it.
QImage transparentCanvas(int size);
void beginUnits(QPainter& p, QImage& canvas, double scale, QPointF offset = {});

// Sprites are drawn on pure black, which the game treats as transparent: pixels that the
// drawing covers become opaque and never pure black, the rest become (0, 0, 0).
QImage flattenOnBlack(const QImage& drawing);

// Writes a 24-bit Windows BMP and reads it back, so a broken file stops the generator.
void saveBmp(const QImage& image, const QString& path);
void savePng(const QImage& image, const QString& path);

// Outline colour of figures and objects: dark, but never the transparent pure black.
inline const QColor kInk{28, 22, 20};

QPen inkPen(double width);

} // namespace datagen
