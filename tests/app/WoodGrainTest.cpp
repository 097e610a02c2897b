// The menu's wood grain: an olive-brown picture whose rings run along its length, the same in
// every run, and on a screen of pixel ratio 2 drawn from a picture of twice the pixels, not a
// blocky enlargement of the 1 x one.
#include "support/FormFixture.h"

#include "app/WoodGrain.h"

#include <QPainter>
#include <cstdlib>

using namespace bf;
using bf::test::FormTest;

namespace {

// Mean difference of the red channel between pixels `apart` pixels away across or along.
double meanStep(const QImage& image, int apart, bool across) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y + (across ? 0 : apart) < image.height(); ++y)
        for (int x = 0; x + (across ? apart : 0) < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y);
            const QColor b = image.pixelColor(across ? x + apart : x, across ? y : y + apart);
            sum += std::abs(a.red() - b.red());
            ++count;
        }
    return sum / count;
}

// The share of pixels in odd columns that repeat their left neighbour exactly.
double repeatedColumns(const QImage& image) {
    int repeated = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); x += 2) {
            repeated += image.pixel(x, y) == image.pixel(x - 1, y);
            ++count;
        }
    return double(repeated) / count;
}

// The mean length of the runs of equal pixels along the rows: how many screen pixels each
// picture pixel covers.
double meanRun(const QImage& image) {
    int runs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            runs += x == 0 || image.pixel(x, y) != image.pixel(x - 1, y);
    return double(image.width()) * image.height() / runs;
}

// The picture stretched over a control's rectangle of `size`, as the menu draws it, at `ratio`.
QImage drawnAt(const QImage& picture, QSize size, qreal ratio) {
    QImage target(size * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    QPainter painter(&target);
    painter.drawImage(QRect(QPoint(), size), picture);
    return target;
}

} // namespace

TEST(WoodGrain, IsAnOliveBrownGrainAlongItsLengthAtEveryRatio) {
    const struct {
        qreal ratio;
        QSize size;
    } cases[] = {{1, {53, 334}}, {2, {106, 668}}, {1.5, {80, 501}}};
    for (const auto& c : cases) {
        const QImage image = woodGrainPicture(c.ratio);
        ASSERT_EQ(image.size(), c.size) << c.ratio;
        EXPECT_EQ(image.devicePixelRatio(), c.ratio);
        EXPECT_EQ(image, woodGrainPicture(c.ratio)) << "the same in every run";
        int darkest = 255, lightest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                ASSERT_GT(p.red(), 0);
                EXPECT_NEAR(double(p.green()) / p.red(), 0.81, 0.04) << x << ',' << y;
                EXPECT_NEAR(double(p.blue()) / p.red(), 0.40, 0.03) << x << ',' << y;
                darkest = std::min(darkest, p.red());
                lightest = std::max(lightest, p.red());
            }
        EXPECT_GE(lightest - darkest, 40) << "rings stand out, ratio " << c.ratio;
        // Rings run along the length: across them the wood changes faster than along them.
        const int apart = qRound(c.ratio);
        EXPECT_GT(meanStep(image, apart, true), 2 * meanStep(image, apart, false)) << c.ratio;
    }
}

TEST(WoodGrain, AtRatioTwoIsTheSameGrainWithPixelsBetween) {
    const QImage single = woodGrainPicture(1);
    const QImage twice = woodGrainPicture(2);
    int largest = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const QColor a = single.pixelColor(x, y), b = twice.pixelColor(2 * x, 2 * y);
            largest = std::max({largest, std::abs(a.red() - b.red()),
                                std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(largest, 1);
    EXPECT_LT(repeatedColumns(twice), 0.2); // a blocky enlargement repeats every one
}

class WoodGrainOnScreen : public FormTest {};

TEST_F(WoodGrainOnScreen, MenuAtRatioTwoIsTheGrainDrawnAtTwiceTheSize) {
    const QSize size = form->Image1->size();
    ASSERT_EQ(size, QSize(241, 225));
    const QImage fine = drawnAt(woodGrainPicture(2), size, 2);
    const QImage blocky = drawnAt(woodGrainPicture(1), size, 2);
    for (const qreal ratio : {2.0, 1.0}) {
        QImage shown(size * ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        form->Image1->render(&shown);
        EXPECT_EQ(shown, ratio == 2 ? fine : drawnAt(woodGrainPicture(1), size, 1)) << ratio;
    }
    // As fine as at 1 x, where a picture pixel covers 241 / 53 screen pixels across.
    EXPECT_LT(meanRun(fine), 6);
    EXPECT_GT(meanRun(blocky), 8);
}
