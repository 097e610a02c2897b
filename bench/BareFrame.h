// The bare work of a frame, for the baselines: the tile and sprite blits with QPainter, the three
// per-frame files read with read(2), one copy of the back buffer onto the screen and the marker.
#pragma once

#include "world/World.h"

#include <QImage>
#include <array>
#include <string>

namespace bf::bench {

class BareFrame {
public:
    BareFrame();
    void draw(const World& world, int viewX, int viewY);

private:
    std::array<QImage, 6> textures_;
    std::array<QImage, 16> sprites_;
    QImage hero_, gun_, marker_;
    QImage back_{600, 600, QImage::Format_RGB32};
    QImage screen_{600, 600, QImage::Format_RGB32};
    std::array<std::string, 3> paths_;
};

} // namespace bf::bench
