// A file that includes a layer it must not is named with its line; every allowed step, a header
// of the compiler's or of the same folder passes; a relative name counts by where it leads.
#include "LayerRules.h"

#include <QTemporaryDir>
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
    std::vector<std::string> breaches() const {
        std::vector<std::string> lines;
        for (const Breach& breach : findBreaches(root()))
            lines.push_back(describe(breach));
        return lines;
    }

private:
    QTemporaryDir dir_;
};

struct Step {
    const char* file;
    const char* include;
};

// Every step the layers forbid, written on the third line after a step they allow.
const Step Forbidden[] = {
    {"platform/Sound.cpp", "draw/TileDrawing.h"},
    {"platform/Sound.cpp", "play/Walk.h"},
    {"platform/Sound.cpp", "app/Unit1.h"},
    {"platform/Sound.cpp", "editor/Tools.h"},
    {"world/World.h", "draw/TileDrawing.h"},
    {"world/World.h", "play/Walk.h"},
    {"world/World.h", "app/Unit1.h"},
    {"world/World.h", "editor/Tools.h"},
    {"play/Walk.cpp", "draw/TileDrawing.h"},
    {"play/Walk.cpp", "app/Unit1.h"},
    {"play/Walk.cpp", "editor/Tools.h"},
    {"draw/MiniMap.cpp", "app/Unit1.h"},
    {"draw/MiniMap.cpp", "editor/Tools.h"},
    {"app/Unit1.cpp", "editor/Tools.h"},
    {"editor/Tools.cpp", "app/Unit1.h"},
};

TEST(LayerRules, EveryForbiddenIncludeIsNamedWithItsFileAndLine) {
    for (const Step& step : Forbidden) {
        Tree tree;
        tree.write(step.file,
                   std::string("// A file.\n#include \"platform/Cp1251.h\"\n#include \"") +
                       step.include + "\"\n");
        const std::string from = fs::path(step.file).begin()->string();
        const std::string to = fs::path(step.include).begin()->string();
        EXPECT_EQ(tree.breaches(),
                  std::vector<std::string>{std::string(step.file) + ":3: " + from +
                                           " must not include " + to + " (" + step.include + ")"})
            << step.file << " " << step.include;
    }
}

// Each layer including itself and what lies below it, Qt's and the compiler's headers, a file of
// its own folder by its bare name, and includes written with spaces or angle brackets.
TEST(LayerRules, AllowedIncludesPass) {
    Tree tree;
    tree.write("platform/Sound.cpp", "#include \"platform/Sound.h\"\n#include <QAudioSink>\n");
    tree.write("world/World.cpp", "#include \"world/World.h\"\n#include \"platform/Cp1251.h\"\n");
    tree.write("play/Walk.cpp", "#include \"play/Walk.h\"\n#include <world/World.h>\n");
    tree.write("draw/MiniMap.cpp", "#include \"draw/MiniMap.h\"\n#include \"play/Viewport.h\"\n");
    tree.write("app/Unit1.cpp", "#  include \"draw/TileDrawing.h\"\n#include \"play/Walk.h\"\n"
                                "#include <vector>\n");
    tree.write("editor/Tools.cpp", "#include \"draw/TileDrawing.h\"\n#include \"Brush.h\"\n");
    tree.write("editor/Brush.h", "#include \"world/World.h\"\n");
    EXPECT_EQ(tree.breaches(), std::vector<std::string>{});
}

// A quoted name is found beside the including file first, as the compiler finds it.
TEST(LayerRules, ARelativeIncludeCountsAsTheLayerItReaches) {
    Tree tree;
    tree.write("app/Unit1.h", "// The window.\n");
    tree.write("play/Walk.h", "// Walking.\n");
    tree.write("editor/EditorWindow.cpp", "#include \"../app/Unit1.h\"\n");
    tree.write("world/World.cpp", "\n\n#include \"../world/../play/Walk.h\"\n");
    EXPECT_EQ(tree.breaches(),
              (std::vector<std::string>{
                  "editor/EditorWindow.cpp:1: editor must not include app (../app/Unit1.h)",
                  "world/World.cpp:3: world must not include play (../world/../play/Walk.h)"}));
}

// A breach deep in a folder, after many files, is found; files of other kinds are not read.
TEST(LayerRules, FilesInSubfoldersAreReadAndOthersAreNot) {
    Tree tree;
    tree.write("world/formats/Old.cpp", "#include \"app/Unit1.h\"\n");
    tree.write("world/notes.txt", "#include \"app/Unit1.h\"\n");
    tree.write("CMakeLists.txt", "#include \"app/Unit1.h\"\n");
    EXPECT_EQ(tree.breaches(),
              std::vector<std::string>{
                  "world/formats/Old.cpp:1: world must not include app (app/Unit1.h)"});
}

} // namespace
} // namespace bf::layers
