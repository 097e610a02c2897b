// The layers' rules and the scan of the sources' #include lines.
#include "LayerRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>

namespace bf::layers {

namespace fs = std::filesystem;

namespace {

struct Rule {
    std::string_view layer;
    std::vector<std::string_view> forbidden;
};

// The world and the platform need no drawing, rules or window; the rules need no drawing or
// window; the game's window and the map editor know nothing of each other.
const std::array<Rule, 6> Rules{{
    {"platform", {"draw", "play", "app", "editor"}},
    {"world", {"draw", "play", "app", "editor"}},
    {"play", {"draw", "app", "editor"}},
    {"draw", {"app", "editor"}},
    {"app", {"editor"}},
    {"editor", {"app"}},
}};

bool isLayer(std::string_view name) {
    return std::any_of(Rules.begin(), Rules.end(),
                       [&](const Rule& rule) { return rule.layer == name; });
}

std::string firstComponent(const fs::path& relative) {
    return relative.empty() ? std::string() : relative.begin()->generic_string();
}

bool isSource(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc";
}

// The layer of an included file: a quoted name is looked for beside the including file first,
// as the compiler does, so "../app/Unit1.h" counts as app; then by its first folder.
std::string includedLayer(const fs::path& srcRoot, const fs::path& includingDir,
                          const std::string& name, bool quoted) {
    if (quoted) {
        const fs::path beside = (includingDir / name).lexically_normal();
        std::error_code error;
        if (fs::is_regular_file(beside, error)) {
            const fs::path relative = beside.lexically_relative(srcRoot);
            if (!relative.empty() && firstComponent(relative) != "..")
                return firstComponent(relative);
        }
    }
    const std::string first = firstComponent(fs::path(name).lexically_normal());
    return isLayer(first) ? first : std::string();
}

struct Include {
    std::string name;
    bool quoted;
};

// The file an #include line names, blanks allowed around '#' and after "include".
std::optional<Include> includeOf(std::string_view line) {
    const auto skipBlanks = [&] {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#'))
        return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include"))
        return std::nullopt;
    line.remove_prefix(7);
    skipBlanks();
    if (line.empty() || (line.front() != '"' && line.front() != '<'))
        return std::nullopt;
    const bool quoted = line.front() == '"';
    const std::size_t end = line.find_first_of("\">", 1);
    if (end == std::string_view::npos || end == 1)
        return std::nullopt;
    return Include{std::string(line.substr(1, end - 1)), quoted};
}

} // namespace

bool mayInclude(std::string_view from, std::string_view to) {
    for (const Rule& rule : Rules)
        if (rule.layer == from)
            return std::find(rule.forbidden.begin(), rule.forbidden.end(), to) ==
                   rule.forbidden.end();
    return true;
}

std::vector<Breach> findBreaches(const fs::path& srcRoot) {
    const fs::path root = fs::absolute(srcRoot).lexically_normal();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && isSource(entry.path()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    std::vector<Breach> breaches;
    for (const fs::path& file : files) {
        const fs::path relative = file.lexically_relative(root);
        const std::string fromLayer = firstComponent(relative);
        if (!isLayer(fromLayer) || std::distance(relative.begin(), relative.end()) < 2)
            continue;
        std::ifstream in(file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            const auto include = includeOf(text);
            if (!include)
                continue;
            const std::string toLayer =
                includedLayer(root, file.parent_path(), include->name, include->quoted);
            if (!toLayer.empty() && !mayInclude(fromLayer, toLayer))
                breaches.push_back(
                    {relative.generic_string(), line, include->name, fromLayer, toLayer});
        }
    }
    return breaches;
}

std::string describe(const Breach& breach) {
    return breach.file + ':' + std::to_string(breach.line) + ": " + breach.fromLayer +
           " must not include " + breach.toLayer + " (" + breach.included + ')';
}

} // namespace bf::layers
