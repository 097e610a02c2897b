// Every bitmap is a 24-bit Windows BMP of the size the map assumes; sprites sit on black.
#include "data/DataFolder.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using namespace bf::test;

QImage load(const QString& name) {
    return QImage(dataFile(name), "BMP");
}

class Bitmap : public ::testing::TestWithParam<QString> {};

TEST_P(Bitmap, IsAnUncompressed24BitWindowsBitmap) {
    QFile file(dataFile(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(54);
    ASSERT_EQ(header.size(), 54);
    EXPECT_TRUE(header.startsWith("BM"));
    EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24) << "bits per pixel";
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 30), 0u) << "compression";
    EXPECT_FALSE(load(GetParam()).isNull());
}

INSTANTIATE_TEST_SUITE_P(All, Bitmap, ::testing::ValuesIn(kTextures + kSprites + kPictures),
                         fileTestName);

class Tile : public ::testing::TestWithParam<QString> {};

TEST_P(Tile, FillsExactlyOneCell) {
    EXPECT_EQ(load(GetParam()).size(), QSize(30, 30));
}

INSTANTIATE_TEST_SUITE_P(All, Tile, ::testing::ValuesIn(kTextures + kSprites), fileTestName);

class Sprite : public ::testing::TestWithParam<QString> {};

// Black is see-through on the map: the corners must show the terrain, and enough of the
// tile must be drawn to be seen.
TEST_P(Sprite, StandsOnATransparentBlackBackground) {
    const QImage image = load(GetParam());
    for (QPoint corner : {QPoint(0, 0), QPoint(29, 0), QPoint(0, 29), QPoint(29, 29)}) {
        EXPECT_EQ(image.pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();
    }
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            drawn += (image.pixel(x, y) & 0xFFFFFF) != 0;
        }
    }
    EXPECT_GE(drawn, 20);
}

INSTANTIATE_TEST_SUITE_P(All, Sprite, ::testing::ValuesIn(kSprites), fileTestName);

class Picture : public ::testing::TestWithParam<QString> {};

TEST_P(Picture, IsALargeSquareWithoutTransparency) {
    const QImage image = load(GetParam());
    EXPECT_EQ(image.width(), image.height());
    EXPECT_GE(image.width(), 120);
    EXPECT_LE(image.width(), 240);
    EXPECT_NE(image.pixel(0, 0), qRgb(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(All, Picture, ::testing::ValuesIn(kPictures), fileTestName);

// A tile copied in place of another (a facing, a walking pose, a kind) shows the wrong thing.
TEST(Sprites, AreAllDifferent) {
    for (qsizetype i = 0; i < kSprites.size(); ++i) {
        for (qsizetype j = i + 1; j < kSprites.size(); ++j) {
            EXPECT_NE(load(kSprites[i]), load(kSprites[j]))
                << kSprites[i].toStdString() << " = " << kSprites[j].toStdString();
        }
    }
}

} // namespace
