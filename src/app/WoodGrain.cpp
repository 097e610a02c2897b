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

QImage woodGrainPicture() {
    static const SineTable sin;
    QImage image(53, 334, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        const double slowWave = 6.0 * sin(y * 0.045);
        for (int x = 0; x < image.width(); ++x) {
            const double wave = slowWave + 2.5 * sin(y * 0.19 + x * 0.05);
            const double ring = sin((x + wave) * 0.55);
            const double streak = sin(x * 2.7 + y * 0.013) * 0.5 + sin(y * 0.9 + x) * 0.15;
            const double shade = 0.72 + 0.18 * ring + 0.07 * streak;
            line[3 * x] = uchar(int(128 * shade));
            line[3 * x + 1] = uchar(int(104 * shade));
            line[3 * x + 2] = uchar(int(52 * shade));
        }
    }
    return image;
}

} // namespace bf
