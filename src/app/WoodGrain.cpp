// Wood grain from a few wavy rings and fine streaks; deterministic, so no picture file is needed.
#include "app/WoodGrain.h"

#include <array>
#include <cmath>
#include <numbers>

namespace bf {

namespace {

// sin() from a table with linear steps between its entries: off by less than 1e-6, far below
// one step of a colour channel, and without a libm call per pixel at start.
class SineTable {
public:
    SineTable() {
        for (int i = 0; i <= Size; ++i)
            table_[i] = std::sin(i * (2 * std::numbers::pi / Size));
    }
    double operator()(double angle) const {
        double turns = angle * (1 / (2 * std::numbers::pi));
        turns -= std::floor(turns);
        const double at = turns * Size;
        const int i = static_cast<int>(at);
        return table_[i] + (table_[i + 1] - table_[i]) * (at - i);
    }

private:
    static constexpr int Size = 4096;
    std::array<double, Size + 1> table_;
};

} // namespace

QImage woodGrainPicture(qreal ratio) {
    static const SineTable sin;
    QImage image(qRound(53 * ratio), qRound(334 * ratio), QImage::Format_RGB888);
    image.setDevicePixelRatio(ratio);
    // The grain is a function of the 1 x picture's coordinates, sampled once per pixel.
    const double step = 1 / ratio;
    for (int row = 0; row < image.height(); ++row) {
        uchar* line = image.scanLine(row);
        const double y = row * step;
        const double slowWave = 6.0 * sin(y * 0.045);
        for (int column = 0; column < image.width(); ++column) {
            const double x = column * step;
            const double wave = slowWave + 2.5 * sin(y * 0.19 + x * 0.05);
            const double ring = sin((x + wave) * 0.55);
            const double streak = sin(x * 2.7 + y * 0.013) * 0.5 + sin(y * 0.9 + x) * 0.15;
            const double shade = 0.72 + 0.18 * ring + 0.07 * streak;
            line[3 * column] = uchar(int(128 * shade));
            line[3 * column + 1] = uchar(int(104 * shade));
            line[3 * column + 2] = uchar(int(52 * shade));
        }
    }
    return image;
}

} // namespace bf
