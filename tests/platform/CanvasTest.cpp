// Rectangle: outline in the pen, interior in the brush, clipped, exactly the pixels a painter's
// two fills leave, on every image format and with translucent colours too.
#include "platform/Canvas.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace bf;

namespace {

// What two painter fills leave: the outline's whole rectangle in the pen, the inside in the
// brush.
QImage painted(QImage image, const CanvasTools& tools, int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return image;
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), tools.pen);
    if (x2 - x1 > 2 && y2 - y1 > 2)
        painter.fillRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 2, y2 - 2)), tools.brush);
    return image;
}

// Every pixel different, so a fill that strays by one shows.
QImage patterned(QImage::Format format) {
    QImage image(12, 10, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(20 * x, 25 * y, 7 * (x + y), 255 - 9 * x));
    return image;
}

struct Box {
    int x1, y1, x2, y2;
};

} // namespace

TEST(Canvas, RectangleLeavesThePixelsOfTwoPainterFills) {
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16,
                                      QImage::Format_RGB888};
    const CanvasTools toolSets[] = {
        {Qt::black, Qt::white},
        {QColor(255, 0, 0), QColor(255, 0, 0)},
        {QColor(10, 200, 30, 128), Qt::white}, // a translucent pen blends
        {Qt::black, QColor(0, 0, 255, 60)},    // and so does a translucent brush
        {QColor::fromHsv(200, 100, 50), QColor::fromRgbF(0.3f, 0.6f, 0.9f)},
    };
    const Box boxes[] = {
        {2, 3, 4, 5},     // 2 x 2: all outline
        {1, 1, 4, 4},     // 3 x 3: one interior pixel
        {0, 0, 12, 10},   // the whole image
        {3, 2, 9, 4},     // 6 x 2: no interior
        {-3, -2, 3, 4},   // over the top left corner
        {8, 7, 20, 30},   // over the bottom right corner
        {-5, -5, -1, -1}, // wholly outside
        {5, 5, 5, 8},     // empty
        {6, 6, 4, 4},     // inverted
    };
    for (const QImage::Format format : formats)
        for (const CanvasTools& tools : toolSets)
            for (const Box& b : boxes) {
                SCOPED_TRACE(testing::Message()
                             << "format " << format << ", pen "
                             << tools.pen.name(QColor::HexArgb).toStdString() << ", box " << b.x1
                             << "," << b.y1 << "," << b.x2 << "," << b.y2);
                const QImage before = patterned(format);
                QImage image = before;
                Rectangle(image, tools, b.x1, b.y1, b.x2, b.y2);
                EXPECT_EQ(image, painted(before, tools, b.x1, b.y1, b.x2, b.y2));
            }
}

TEST(Canvas, RectangleLeavesACopyOfTheImageAlone) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage copy = image;
    Rectangle(image, {Qt::black, Qt::white}, 0, 0, 2, 2);
    EXPECT_EQ(copy.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
}
