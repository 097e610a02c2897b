// Bitmap loading: its two failures and their messages, common BMP depths, black transparency.
#include "platform/Bitmap.h"
#include "platform_core/Exception.h"
#include "support/FixtureData.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

using namespace bf;

// FAIL returns from the test, so it is reached only if the load did not throw. An exception of
// another type escapes the handler and fails the test too.
TEST(Bitmap, MissingFileCannotBeOpened) {
    test::FixtureDataDir data;
    TBitmap bitmap;
    const QString path = data.path("nothing.bmp");
    try {
        bitmap.LoadFromFile(path);
        FAIL();
    } catch (const EFOpenError& e) {
        // The message shows the path with the platform's separators, so the expected text has to
        // be converted the same way.
        EXPECT_EQ(e.message(), "Cannot open file " + QDir::toNativeSeparators(path));
    }
    EXPECT_TRUE(bitmap.empty());
}

TEST(Bitmap, FileThatIsNoBitmapIsNotValid) {
    test::FixtureDataDir data;
    data.writeFile("broken.bmp", "not a picture");
    TBitmap bitmap;
    try {
        bitmap.LoadFromFile(data.path("broken.bmp"));
        FAIL();
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.message(), "Bitmap image is not valid");
    }
    // A failed load must leave the bitmap empty, not holding part of a picture.
    EXPECT_TRUE(bitmap.empty());
}

TEST(Bitmap, LoadsCommonDepths) {
    test::FixtureDataDir data;
    // A single colour survives conversion to 8-bit indexed unchanged, so one expected pixel serves
    // all three depths.
    QImage source(4, 3, QImage::Format_RGB32);
    source.fill(QColor(10, 200, 30));
    const struct {
        const char* name;
        QImage image;
    } cases[] = {
        {"rgb24.bmp", source.convertToFormat(QImage::Format_RGB888)},
        {"argb32.bmp", source.convertToFormat(QImage::Format_ARGB32)},
        {"indexed8.bmp", source.convertToFormat(QImage::Format_Indexed8)},
    };
    for (const auto& c : cases) {
        // Stops the test if the fixture could not be written, since the load after it would then
        // fail for the wrong reason.
        ASSERT_TRUE(c.image.save(data.path(c.name), "BMP")) << c.name;
        TBitmap bitmap;
        bitmap.LoadFromFile(data.path(c.name));
        EXPECT_EQ(bitmap.image().size(), QSize(4, 3)) << c.name;
        EXPECT_EQ(bitmap.image().pixelColor(2, 1), QColor(10, 200, 30)) << c.name;
    }
}

// Only BMP bytes are a bitmap: a picture of another format under a .bmp name is not valid.
TEST(Bitmap, PictureOfAnotherFormatIsNotValid) {
    test::FixtureDataDir data;
    QImage source(4, 3, QImage::Format_RGB32);
    source.fill(QColor(10, 200, 30));
    for (const char* format : {"PNG", "JPEG", "GIF", "ICO"}) {
        // The format is passed explicitly because the .bmp name would otherwise choose it. save
        // returns false when Qt has no writer for a format, and that format is then passed over.
        if (!source.save(data.path("other.bmp"), format))
            continue; // no writer for it here
        TBitmap bitmap;
        EXPECT_THROW(bitmap.LoadFromFile(data.path("other.bmp")), EInvalidGraphic) << format;
        EXPECT_TRUE(bitmap.empty()) << format;
    }
}

// The two other pixels are one step away from black in red and in blue, so a tolerance in the
// comparison would make them vanish.
TEST(Bitmap, OnlyPureBlackIsTransparent) {
    test::FixtureDataDir data;
    QImage source(3, 1, QImage::Format_RGB32);
    source.setPixelColor(0, 0, QColor(0, 0, 0));
    source.setPixelColor(1, 0, QColor(1, 0, 0));
    source.setPixelColor(2, 0, QColor(0, 0, 1));
    source.save(data.path("t.bmp"), "BMP");
    TBitmap bitmap;
    // Set before loading, so the test also requires that LoadFromFile keeps the setting.
    bitmap.setTransparent(true);
    bitmap.LoadFromFile(data.path("t.bmp"));

    QImage target(3, 1, QImage::Format_RGB32);
    // White shows through wherever a pixel is skipped, which is what the first expectation looks
    // for.
    target.fill(Qt::white);
    {
        // The inner scope ends the painter before the target is read and before a second painter
        // opens on it.
        QPainter painter(&target);
        bitmap.Draw(painter, 0, 0);
    }
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(1, 0), QColor(1, 0, 0));
    EXPECT_EQ(target.pixelColor(2, 0), QColor(0, 0, 1));

    // Switching after the load must affect the next Draw without reloading: the same black pixel
    // now covers the white.
    bitmap.setTransparent(false);
    {
        QPainter painter(&target);
        bitmap.Draw(painter, 0, 0);
    }
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::black));
}

// An opaque bitmap replaces every pixel it covers, on an opaque or a translucent canvas, whatever
// mode the painter was left in.
TEST(Bitmap, OpaqueBitmapReplacesThePixelsBeneath) {
    // Red runs through 0, 100, 200 by column and green through 0, 200 by row, so all six pixels
    // differ and a shifted or flipped drawing is noticed.
    test::FixtureDataDir data;
    QImage source(3, 2, QImage::Format_RGB32);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            source.setPixelColor(x, y, QColor(x * 100, y * 200, 7)); // (0, 0) is black
    source.save(data.path("o.bmp"), "BMP");
    TBitmap bitmap;
    bitmap.LoadFromFile(data.path("o.bmp"));
    // Source-over and Source give the same result for opaque pixels, but Xor over an opaque canvas
    // would clear them, so Draw cannot simply use the painter's mode.
    const QPainter::CompositionMode modes[] = {QPainter::CompositionMode_SourceOver,
                                               QPainter::CompositionMode_Source,
                                               QPainter::CompositionMode_Xor};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const QPainter::CompositionMode mode : modes) {
            QImage target(4, 3, format);
            // The alpha of 90 matters only for the premultiplied format; RGB32 stays opaque.
            target.fill(QColor(10, 20, 30, 90));
            QPainter painter(&target);
            painter.setCompositionMode(mode);
            // At offset (1, 1) the 3 x 2 bitmap exactly reaches the right and bottom edges of the
            // 4 x 3 target.
            bitmap.Draw(painter, 1, 1);
            painter.end();
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 2; ++y)
                    EXPECT_EQ(target.pixel(x + 1, y + 1), source.pixel(x, y))
                        << format << " " << mode << " " << x << "," << y;
        }
}

// Drawing before any load must be harmless: nothing is thrown and the white target stays as it
// was.
TEST(Bitmap, EmptyBitmapDrawsNothing) {
    TBitmap bitmap;
    QImage target(2, 2, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    bitmap.Draw(painter, 0, 0);
    painter.end();
    EXPECT_EQ(target.pixelColor(1, 1), QColor(Qt::white));
}
