// The layer table, read, and the scan of the sources' #include lines against it.
#include "LayerRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

namespace bf::layers {

namespace fs = std::filesystem;

namespace {

// An empty path has no first element to dereference, hence the test. "low/formats/Old.cpp" gives
// "low", and a path that climbs out gives "..".
std::string firstComponent(const fs::path& relative) {
    return relative.empty() ? std::string() : relative.begin()->generic_string();
}

// The comparison is exact and case-sensitive, so a new kind of source file has to be added here
// before either scan sees it.
bool isSource(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc";
}

// The layer of an included file: a quoted name is looked for beside the including file first,
// as the compiler does, so "../app/Unit1.h" counts as app; then by its first folder.
std::string includedLayer(const LayerTable& table, const fs::path& srcRoot,
                          const fs::path& includingDir, const std::string& name, bool quoted) {
    if (quoted) {
        const fs::path beside = (includingDir / name).lexically_normal();
        std::error_code error;
        // With an error code the query does not throw. A failed lookup counts as not found, and
        // the name is then judged by its first folder.
        if (fs::is_regular_file(beside, error)) {
            const fs::path relative = beside.lexically_relative(srcRoot);
            // A file beside the includer but outside the root begins with ".." and has no layer
            // here. Otherwise the folder is returned even if the table has no line for it, and
            // mayInclude then refuses the step.
            if (!relative.empty() && firstComponent(relative) != "..")
                return firstComponent(relative);
        }
    }
    // The file need not exist: "high/Window.h" gives "high" by its text alone. "vector" is no
    // library of the table, so it gives an empty string, which findBreaches passes over.
    const std::string first = firstComponent(fs::path(name).lexically_normal());
    return table.allowed.contains(first) ? first : std::string();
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
    // Seven is the length of "include".
    line.remove_prefix(7);
    skipBlanks();
    // Drops lines where something else follows the word, such as a macro name or the rest of
    // "#include_next".
    if (line.empty() || (line.front() != '"' && line.front() != '<'))
        return std::nullopt;
    const bool quoted = line.front() == '"';
    // The search starts after the opening mark and takes either closing mark. For "a.h" in quotes
    // the end is at 4, so three characters from 1 are the name; an end at 1 means an empty name.
    const std::size_t end = line.find_first_of("\">", 1);
    if (end == std::string_view::npos || end == 1)
        return std::nullopt;
    return Include{std::string(line.substr(1, end - 1)), quoted};
}

} // namespace

std::optional<LayerTable> readLayerTable(const fs::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.generic_string() + ": cannot be read";
        return std::nullopt;
    }
    LayerTable table;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        const auto where = [&] {
            return file.generic_string() + ':' + std::to_string(line) + ": ";
        };
        // Without a '#', find returns npos and substr keeps the whole line. A blank or
        // comment-only line then yields no word and is skipped, though it still counts in the line
        // number.
        std::istringstream words(text.substr(0, text.find('#')));
        std::string library;
        if (!(words >> library))
            continue;
        // The colon must touch the name: "low : low" is refused, and so is a lone ":".
        if (library.size() < 2 || library.back() != ':') {
            error = where() + "expected \"library: folders\"";
            return std::nullopt;
        }
        library.pop_back();
        // try_emplace leaves an existing entry alone and reports it, which is how a second line
        // for a library is noticed.
        auto [entry, added] = table.allowed.try_emplace(library);
        if (!added) {
            error = where() + library + " has a line already";
            return std::nullopt;
        }
        for (std::string folder; words >> folder;)
            entry->second.insert(folder);
    }
    // This waits until the whole file is read, so a line may allow a library whose own line comes
    // further down. The error therefore carries no line number.
    for (const auto& [library, folders] : table.allowed)
        for (const std::string& folder : folders)
            if (!table.allowed.contains(folder)) {
                error = file.generic_string() + ": " + library + " may include " + folder +
                        ", which is no library of the table";
                return std::nullopt;
            }
    return table;
}

// A library gets no implicit right to itself; its line must list it, as in "low: low". An unknown
// `from` may include nothing.
bool mayInclude(const LayerTable& table, std::string_view from, std::string_view to) {
    const auto found = table.allowed.find(from);
    return found != table.allowed.end() && found->second.contains(std::string(to));
}

std::vector<std::string> foldersOutsideTable(const LayerTable& table, const fs::path& srcRoot) {
    std::vector<std::string> outside;
    for (const auto& entry : fs::directory_iterator(srcRoot)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || table.allowed.contains(name))
            continue;
        const auto sources = fs::recursive_directory_iterator(entry.path());
        // The search goes through all subfolders and stops at the first source, so a folder
        // holding only data is not reported.
        if (std::any_of(begin(sources), end(sources), [](const fs::directory_entry& file) {
                return file.is_regular_file() && isSource(file.path());
            }))
            outside.push_back(name);
    }
    // Directory iteration has no specified order; sorting keeps the output the same from run to
    // run.
    std::sort(outside.begin(), outside.end());
    return outside;
}

std::vector<Breach> findBreaches(const LayerTable& table, const fs::path& srcRoot) {
    // Both this root and the paths in includedLayer must be absolute and normalized, because
    // lexically_relative compares them purely as text.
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
        // Skips folders without a line in the table, which foldersOutsideTable reports, and files
        // directly in the root, whose relative path has a single component.
        if (!table.allowed.contains(fromLayer) ||
            std::distance(relative.begin(), relative.end()) < 2)
            continue;
        std::ifstream in(file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            const auto include = includeOf(text);
            if (!include)
                continue;
            const std::string toLayer =
                includedLayer(table, root, file.parent_path(), include->name, include->quoted);
            if (!toLayer.empty() && !mayInclude(table, fromLayer, toLayer))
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
