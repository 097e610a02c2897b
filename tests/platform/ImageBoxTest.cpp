// A picture box: a stretched picture shows the pixels the painter's own stretch gives at every
// pixel ratio, follows what is drawn on its canvas, and lets what lies beneath show through a
// picture's transparent pixels.
#include "platform/Controls.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace bf;

namespace {

// Every pixel different, so a stretch that samples another pixel shows.
QImage patterned(QSize size, QImage::Format format) {
    QImage image(size, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(
                x, y, QColor(17 * x % 256, 23 * y % 256, 7 * (x + y) % 256, x < 3 ? 0 : 255));
    return image;
}

// The box's parent of one colour, rendered with the box onto an image of the given pixel ratio.
QImage shown(QWidget& parent, qreal ratio) {
    QImage image((QSizeF(parent.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    parent.render(&image);
    return image;
}

// What the painter's own stretch of `picture` over the box's place gives, over the parent.
QImage expected(const QImage& picture, QRect place, QSize parentSize, qreal ratio) {
    QImage image((QSizeF(parentSize) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::darkCyan);
    QPainter painter(&image);
    painter.drawImage(place, picture);
    return image;
}

struct Fixture {
    QWidget parent;
    ImageBox* box;
    Fixture() : box(new ImageBox(&parent)) {
        parent.resize(60, 50);
        parent.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::darkCyan);
        parent.setPalette(palette);
        box->setGeometry(5, 4, 41, 37); // not a whole multiple of the picture
        box->setStretch(true);
    }
};

} // namespace

TEST(ImageBox, AStretchedPictureShowsThePaintersOwnStretchAtEveryRatio) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        for (const qreal ratio : {1.0, 2.0, 1.5}) {
            Fixture f;
            const QImage picture = patterned({13, 11}, format);
            f.box->setPicture(picture);
            const QImage want = expected(picture, f.box->geometry(), f.parent.size(), ratio);
            EXPECT_EQ(shown(f.parent, ratio), want) << format << " at " << ratio;
            // Painted again unchanged, from what the first paint kept.
            EXPECT_EQ(shown(f.parent, ratio), want) << format << " at " << ratio;
        }
    }
}

TEST(ImageBox, WhatIsDrawnOnTheCanvasShowsAtTheNextPaint) {
    Fixture f;
    f.box->canvas().fill(Qt::white);
    const QImage white = shown(f.parent, 1);
    {
        QPainter painter(&f.box->canvas());
        painter.fillRect(0, 0, 10, 10, Qt::red);
    }
    const QImage drawn = shown(f.parent, 1);
    EXPECT_NE(drawn, white);
    EXPECT_EQ(drawn, expected(f.box->canvas(), f.box->geometry(), f.parent.size(), 1));
}

TEST(ImageBox, ThePictureShownLastIsWhatShowsInTurnAndAtANewSize) {
    Fixture f;
    const QImage first = patterned({13, 11}, QImage::Format_RGB32);
    const QImage second = first.mirrored(true, false);
    f.box->setPicture(first);
    shown(f.parent, 1);
    f.box->setPicture(second);
    EXPECT_EQ(shown(f.parent, 1), expected(second, f.box->geometry(), f.parent.size(), 1));
    f.box->setPicture(first);
    EXPECT_EQ(shown(f.parent, 1), expected(first, f.box->geometry(), f.parent.size(), 1));
    f.box->resize(30, 20); // what was kept for the old size is not shown at the new one
    EXPECT_EQ(shown(f.parent, 1), expected(first, f.box->geometry(), f.parent.size(), 1));
}
