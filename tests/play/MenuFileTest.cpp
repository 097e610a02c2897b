// A menu file is split into entries at every line end; empty lines are entries, a final line
// end adds none, and the text is Windows-1251. The files are named for a character's or a
// terrain object's menu number.
#include "play/MenuFile.h"

#include <gtest/gtest.h>

using namespace bf;

namespace {

struct MenuCase {
    const char* name;
    QByteArray bytes;
    QStringList entries;
};

// Names the case in test names, the same from run to run.
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuFileCases : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuFileCases, SplitsIntoEntries) {
    EXPECT_EQ(readMenuFile(GetParam().bytes), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, MenuFileCases,
    ::testing::Values(MenuCase{"Empty", "", {}}, MenuCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      MenuCase{"LfNoFinalEnd", "a\nb", {"a", "b"}},
                      MenuCase{"EmptyLineIsAnEntry", "a\n\nb\n", {"a", "", "b"}},
                      MenuCase{"OnlyALineEnd", "\r\n", {""}},
                      MenuCase{"TwoFinalLineEnds", "a\r\n\r\n", {"a", ""}},
                      MenuCase{"LoneCr", "a\rb", {"a", "b"}},
                      MenuCase{"BlanksKept", " a \r\n", {" a "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuFile, CharactersAndTerrainObjectsHaveFilesOfTheirOwn) {
    EXPECT_EQ(heroMenuFile(1), "menu1.txt");
    EXPECT_EQ(heroMenuFile(8), "menu8.txt");
    EXPECT_EQ(terrainMenuFile(3), "menu_t3.txt");
}

TEST(MenuFile, DecodesWindows1251) {
    // "Зашмонать" and "Купить" in Windows-1251.
    const QByteArray bytes = "\xC7\xE0\xF8\xEC\xEE\xED\xE0\xF2\xFC\r\n\xCA\xF3\xEF\xE8\xF2\xFC";
    EXPECT_EQ(readMenuFile(bytes), (QStringList{"Зашмонать", "Купить"}));
    // Letters and signs outside А..я: "«Ёж» №5 ёлка".
    EXPECT_EQ(readMenuFile("\xAB\xA8\xE6\xBB \xB9"
                           "5 \xB8\xEB\xEA\xE0"),
              QStringList{"«Ёж» №5 ёлка"});
}

} // namespace
