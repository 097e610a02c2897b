// The menu's wood grain: the picture of its formula, computed here with std::sin, to within
// one step of a colour channel.
#include "app/WoodGrain.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace bf;

TEST(WoodGrain, IsThePictureOfItsFormulaWithinOneStepPerChannel) {
    const QImage image = woodGrainPicture();
    ASSERT_EQ(image.size(), QSize(53, 334));
    int largest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double wave = 6.0 * std::sin(y * 0.045) + 2.5 * std::sin(y * 0.19 + x * 0.05);
            const double ring = std::sin((x + wave) * 0.55);
            const double streak =
                std::sin(x * 2.7 + y * 0.013) * 0.5 + std::sin(y * 0.9 + x) * 0.15;
            const double shade = 0.72 + 0.18 * ring + 0.07 * streak;
            const QColor pixel = image.pixelColor(x, y);
            largest = std::max({largest, std::abs(pixel.red() - int(128 * shade)),
                                std::abs(pixel.green() - int(104 * shade)),
                                std::abs(pixel.blue() - int(52 * shade))});
        }
    EXPECT_LE(largest, 1);
}
