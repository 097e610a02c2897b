// Which folder of the sources may include which, checked on the #include lines themselves.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bf::layers {

// An #include of a layer that the including file's layer must not see.
struct Breach {
    std::string file; // relative to the checked folder, with '/' separators
    int line = 0;     // 1-based
    std::string included;
    std::string fromLayer;
    std::string toLayer;
};

// Whether a file of the layer `from` may include a file of the layer `to` (both folder names
// under src/: platform, world, draw, play, app, editor).
bool mayInclude(std::string_view from, std::string_view to);

// Every breach in the sources under srcRoot, in the order of file name and line.
std::vector<Breach> findBreaches(const std::filesystem::path& srcRoot);

// "world/Walk.cpp:3: world must not include play (play/Walk.h)"
std::string describe(const Breach& breach);

} // namespace bf::layers
