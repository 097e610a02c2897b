// The layer table of src/ is read once by the build and by the check: for every pair of
// libraries an include the table forbids is missing from the compiler's include root and named
// by the check with its file and line; every allowed step, a header of the compiler's or of the
// same folder passes; a relative name counts by where it leads.
#include "LayerRules.h"

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace bf::layers {
namespace {

namespace fs = std::filesystem;

// A source tree in a folder of its own, one file at a time.
class Tree {
public:
    Tree() { EXPECT_TRUE(dir_.isValid()); }
    fs::path root() const { return fs::path(dir_.path().toStdString()); }
    void write(const std::string& relative, const std::string& text) const {
        const fs::path path = root() / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    LayerTable table(const std::string& text) const {
        write("layers.txt", text);
        std::string error;
        const auto read = readLayerTable(root() / "layers.txt", error);
        EXPECT_TRUE(read) << error;
        return read.value_or(LayerTable{});
    }
    std::vector<std::string> breaches(const LayerTable& table) const {
        std::vector<std::string> lines;
        for (const Breach& breach : findBreaches(table, root()))
            lines.push_back(describe(breach));
        return lines;
    }

private:
    QTemporaryDir dir_;
};

LayerTable sourceTable() {
    std::string error;
    const auto table = readLayerTable(fs::path(BF_SOURCE_DIR) / "src" / "layers.txt", error);
    EXPECT_TRUE(table) << error;
    return table.value_or(LayerTable{});
}

// The folders the compiler finds "folder/File.h" in for the library's files.
std::set<std::string> includeRoot(const std::string& library) {
    std::set<std::string> folders;
    const fs::path root = fs::path(BF_BINARY_DIR) / "layers" / ("brakkenfold_" + library);
    for (const auto& entry : fs::directory_iterator(root))
        folders.insert(entry.path().filename().string());
    return folders;
}

TEST(LayerTable, TheCompilersIncludeRootsAreTheTables) {
    for (const auto& [library, allowed] : sourceTable().allowed)
        EXPECT_EQ(includeRoot(library), allowed) << library;
}

// For every ordered pair of the source's libraries, "to/Included.h" on a file's third line is a
// breach named with that file and line exactly when the table forbids it, by the check's
// program as the suite runs it on src/.
TEST(LayerTable, EveryForbiddenStepBetweenLibrariesIsNamedWithItsFileAndLine) {
    const LayerTable table = sourceTable();
    Tree tree;
    std::vector<std::string> expected;
    for (const auto& [from, allowed] : table.allowed)
        for (const auto& [to, unused] : table.allowed) {
            const std::string file = from + "/Including_" + to + ".cpp";
            const std::string include = to + "/Included.h";
            tree.write(file, "// A file.\n#include \"" + from + "/Own.h\"\n#include \"" + include +
                                 "\"\n");
            if (!allowed.contains(to))
                expected.push_back(file + ":3: " + from + " must not include " + to + " (" +
                                   include + ")");
        }
    std::sort(expected.begin(), expected.end());
    ASSERT_GT(expected.size(), table.allowed.size());
    EXPECT_EQ(tree.breaches(table), expected);

    QProcess check;
    check.start(QStringLiteral(BF_LAYER_CHECK),
                {QStringLiteral(BF_SOURCE_DIR "/src/layers.txt"),
                 QString::fromStdString(tree.root().generic_string())});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 1);
    const std::string prefix = (tree.root() / "").generic_string();
    std::vector<std::string> printed;
    for (const QByteArray& line : check.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            printed.push_back(line.toStdString());
    for (std::string& line : expected)
        line = prefix + line;
    EXPECT_EQ(printed, expected);
}

// Arrows only go down: no two libraries may include each other, and no library is the table's
// without a folder of its own.
TEST(LayerTable, NoTwoLibrariesMayIncludeEachOther) {
    const LayerTable table = sourceTable();
    for (const auto& [from, allowed] : table.allowed) {
        EXPECT_TRUE(allowed.contains(from)) << from;
        EXPECT_TRUE(fs::is_directory(fs::path(BF_SOURCE_DIR) / "src" / from)) << from;
        for (const std::string& to : allowed)
            EXPECT_TRUE(to == from || !mayInclude(table, to, from)) << from << " <-> " << to;
    }
    EXPECT_EQ(foldersOutsideTable(table, fs::path(BF_SOURCE_DIR) / "src"),
              std::vector<std::string>{});
}

// Steps the libraries were made to keep apart: a headless part never sees a widget, the rules
// never see the drawing, the two programs' windows never see each other.
TEST(LayerTable, TheSourcesTableKeepsTheLibrariesApart) {
    const LayerTable table = sourceTable();
    const std::pair<const char*, const char*> Forbidden[] = {
        {"platform_core", "platform"},
        {"platform", "world"},
        {"world", "findings"},
        {"world", "platform"},
        {"play", "draw"},
        {"play", "platform"},
        {"draw", "play"},
        {"findings", "platform"},
        {"editor_core", "platform"},
        {"editor_core", "draw"},
        {"editor_core", "editor_window"},
        {"editor_window", "play"},
        {"editor_window", "app"},
        {"app", "editor_core"},
        {"app", "editor_window"},
    };
    for (const auto& [from, to] : Forbidden)
        EXPECT_FALSE(mayInclude(table, from, to)) << from << " -> " << to;
}

const char* const SmallTable = "# below\nlow: low\n\nhigh: low high # above\n";

// Each library including itself and what lies below it, Qt's and the compiler's headers, a file
// of its own folder by its bare name, and includes written with spaces or angle brackets.
TEST(LayerRules, AllowedIncludesPass) {
    Tree tree;
    const LayerTable table = tree.table(SmallTable);
    tree.write("low/Sound.cpp", "#include \"low/Sound.h\"\n#include <QAudioSink>\n");
    tree.write("high/Walk.cpp", "#  include \"low/Sound.h\"\n#include <high/Walk.h>\n"
                                "#include <vector>\n#include \"Brush.h\"\n");
    tree.write("high/Brush.h", "#include \"low/Sound.h\"\n");
    EXPECT_EQ(tree.breaches(table), std::vector<std::string>{});
}

// A quoted name is found beside the including file first, as the compiler finds it.
TEST(LayerRules, ARelativeIncludeCountsAsTheLayerItReaches) {
    Tree tree;
    const LayerTable table = tree.table(SmallTable);
    tree.write("high/Window.h", "// The window.\n");
    tree.write("low/Sound.cpp", "#include \"../high/Window.h\"\n");
    tree.write("low/World.cpp", "\n\n#include \"../low/../high/Window.h\"\n");
    EXPECT_EQ(tree.breaches(table),
              (std::vector<std::string>{
                  "low/Sound.cpp:1: low must not include high (../high/Window.h)",
                  "low/World.cpp:3: low must not include high (../low/../high/Window.h)"}));
}

// A breach deep in a folder, after many files, is found; files of other kinds are not read; a
// folder of sources the table does not know is named.
TEST(LayerRules, FilesInSubfoldersAreReadAndOthersAreNot) {
    Tree tree;
    const LayerTable table = tree.table(SmallTable);
    tree.write("low/formats/Old.cpp", "#include \"high/Window.h\"\n");
    tree.write("low/notes.txt", "#include \"high/Window.h\"\n");
    tree.write("CMakeLists.txt", "#include \"high/Window.h\"\n");
    tree.write("middle/Stray.h", "#include \"low/Sound.h\"\n");
    tree.write("data/notes.txt", "");
    EXPECT_EQ(tree.breaches(table),
              std::vector<std::string>{
                  "low/formats/Old.cpp:1: low must not include high (high/Window.h)"});
    EXPECT_EQ(foldersOutsideTable(table, tree.root()), std::vector<std::string>{"middle"});
}

// A table the build could not have read is refused with its line.
TEST(LayerRules, AMalformedTableIsRefusedWithItsLine) {
    const struct {
        const char* text;
        const char* error;
    } Cases[] = {
        {"low low\n", "layers.txt:1: expected \"library: folders\""},
        {"low: low\n\nlow: low\n", "layers.txt:3: low has a line already"},
        {"low: low high\n", "layers.txt: low may include high, which is no library of the table"},
    };
    for (const auto& c : Cases) {
        Tree tree;
        tree.write("layers.txt", c.text);
        std::string error;
        EXPECT_FALSE(readLayerTable(tree.root() / "layers.txt", error)) << c.text;
        EXPECT_EQ(error, (tree.root() / c.error).generic_string()) << c.text;
    }
}

} // namespace
} // namespace bf::layers
