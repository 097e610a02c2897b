// Wood grain from a few wavy rings and fine streaks; deterministic, so no picture file is needed.
#include "app/WoodGrain.h"

#include <cmath>

namespace bf {

QImage woodGrainPicture() {
    QImage image(53, 334, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double wave = 6.0 * std::sin(y * 0.045) + 2.5 * std::sin(y * 0.19 + x * 0.05);
            const double ring = std::sin((x + wave) * 0.55);
            const double streak =
                std::sin(x * 2.7 + y * 0.013) * 0.5 + std::sin(y * 0.9 + x) * 0.15;
            const double shade = 0.72 + 0.18 * ring + 0.07 * streak;
            image.setPixel(x, y, qRgb(int(128 * shade), int(104 * shade), int(52 * shade)));
        }
    }
    return image;
}

} // namespace bf
