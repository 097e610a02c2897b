// Which folder of the sources may include which, read from the table the build makes the
// include roots from, and checked on the #include lines themselves.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bf::layers {

// Each library's folder under src/ and the folders its files may include (its own among them).
struct LayerTable {
    std::map<std::string, std::set<std::string>, std::less<>> allowed;
};

// The table of lines "library: folder folder ...", '#' starting a comment. Nothing and a reason
// in `error` when a line is not of that form, a library has two lines, or a folder is allowed
// that is no library of the table.
std::optional<LayerTable> readLayerTable(const std::filesystem::path& file, std::string& error);

// Whether a file of the library `from` may include a file of the library `to`.
bool mayInclude(const LayerTable& table, std::string_view from, std::string_view to);

// An #include of a library that the including file's library must not see.
struct Breach {
    std::string file; // relative to the checked folder, with '/' separators
    int line = 0;     // 1-based
    std::string included;
    std::string fromLayer;
    std::string toLayer;
};

// Every breach in the sources under srcRoot, in the order of file name and line.
std::vector<Breach> findBreaches(const LayerTable& table, const std::filesystem::path& srcRoot);

// The folders of srcRoot that hold sources but have no line in the table, by name.
std::vector<std::string> foldersOutsideTable(const LayerTable& table,
                                             const std::filesystem::path& srcRoot);

// "world/Walk.cpp:3: world must not include play (play/Walk.h)"
std::string describe(const Breach& breach);

} // namespace bf::layers
