// Menu files are Windows-1251 text with CR LF, and each offers the entries that act where
// the game expects them: the game recognises an entry only by its exact text.
#include "data/DataFolder.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

using namespace bf::test;

// Order counts here: actionsIn reports its matches in list order and the tests compare with ==, so
// reordering these entries means reordering every Offer too.
const QStringList kHeroActions = {"Зашмонать", "Купить", "Испиздить до смерти", "Выебать"};
const QStringList kTerrainActions = {"Съесть каку", "Положить в вещмешок", "Искупаться в фекалиях",
                                     "Выпить кровь !!!", "Покурить"};

// A file that cannot be opened gives an empty array, the same as an empty file;
// IsWindows1251TextWithCrLfLineEnds fails on either.
QByteArray readBytes(const QString& name) {
    QFile file(dataFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString& name) {
    QStringDecoder cp1251("windows-1251");
    QString text = cp1251(readBytes(name));
    // Drops the final CR LF, which split would otherwise turn into an empty last entry:
    // "a\r\nb\r\n" gives "a" and "b". Two characters go whatever they are, so a file without that
    // ending loses part of its last entry.
    text.chop(2);
    return text.split("\r\n");
}

// Matches whole entries only. The result follows the order of `actions`, not of the menu, and
// names an action once even if the menu repeats it.
QStringList actionsIn(const QStringList& menu, const QStringList& actions) {
    QStringList found;
    for (const QString& action : actions) {
        if (menu.contains(action)) {
            found << action;
        }
    }
    return found;
}

class MenuFile : public ::testing::TestWithParam<QString> {};

TEST_P(MenuFile, IsWindows1251TextWithCrLfLineEnds) {
    const QByteArray bytes = readBytes(GetParam());
    ASSERT_FALSE(bytes.isEmpty());
    QStringDecoder decoder("windows-1251");
    const QString text = decoder(bytes);
    ASSERT_FALSE(decoder.hasError());
    QStringEncoder encoder("windows-1251");
    EXPECT_EQ(encoder(text), bytes) << "characters outside Windows-1251";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Each CR LF holds one LF and one CR, so equal counts leave no bare ones: "a\nb\r\n" has two
    // LF but one CR LF and fails.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count("\r"), bytes.count("\r\n"));
}

// A blank in an entry would keep it from matching the text the game compares.
TEST_P(MenuFile, HasNoEmptyOrPaddedEntries) {
    for (const QString& entry : entries(GetParam())) {
        EXPECT_FALSE(entry.isEmpty());
        EXPECT_EQ(entry, entry.trimmed());
    }
}

INSTANTIATE_TEST_SUITE_P(All, MenuFile, ::testing::ValuesIn(kHeroMenus + kTerrainMenus),
                         fileTestName);

struct Offer {
    const char* file;
    QStringList actions; // in the order of kHeroActions or kTerrainActions
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Offer.
void PrintTo(const Offer& o, std::ostream* os) {
    *os << o.file;
}

// Test names may hold only letters, digits and underscores, so "menu1.txt" becomes "menu1_txt".
std::string offerName(const ::testing::TestParamInfo<Offer>& info) {
    return testNameOf(info.param.file);
}

class HeroMenu : public ::testing::TestWithParam<Offer> {};

// Equality makes an extra action fail as well as a missing one.
TEST_P(HeroMenu, OffersTheActionsThatSuitTheKind) {
    EXPECT_EQ(actionsIn(entries(GetParam().file), kHeroActions), GetParam().actions);
}

// Whatever stands seventh is the rude answer; an action there would fire twice.
TEST_P(HeroMenu, HasTheRudeAnswerSeventhAndNothingElseThere) {
    const QStringList menu = entries(GetParam().file);
    // Stops the test before menu[6], the seventh entry counted from zero, could be read past the
    // end.
    ASSERT_GE(menu.size(), 7);
    EXPECT_FALSE(kHeroActions.contains(menu[6])) << menu[6].toStdString();
}

const QStringList kRobFight = {"Зашмонать", "Испиздить до смерти"};
const QStringList kSeller = {"Зашмонать", "Купить", "Испиздить до смерти"};

// Appending to kRobFight for menu5.txt keeps the required order only because the added action is
// last in kHeroActions.
INSTANTIATE_TEST_SUITE_P(Kinds, HeroMenu,
                         ::testing::Values(Offer{"menu1.txt", kRobFight},
                                           Offer{"menu2.txt", kRobFight},
                                           Offer{"menu3.txt", kRobFight},
                                           Offer{"menu4.txt", kRobFight},
                                           Offer{"menu5.txt", kRobFight + QStringList{"Выебать"}},
                                           Offer{"menu6.txt", kSeller}, Offer{"menu7.txt", kSeller},
                                           Offer{"menu8.txt", {"Зашмонать"}}),
                         offerName);

class TerrainMenu : public ::testing::TestWithParam<Offer> {};

// Only kTerrainActions are looked up, so a hero action in a terrain menu would go unnoticed here.
TEST_P(TerrainMenu, OffersTheActionsOfItsObject) {
    EXPECT_EQ(actionsIn(entries(GetParam().file), kTerrainActions), GetParam().actions);
}

INSTANTIATE_TEST_SUITE_P(Objects, TerrainMenu,
                         ::testing::Values(Offer{"menu_t1.txt", {"Покурить"}},
                                           Offer{"menu_t2.txt", {"Выпить кровь !!!"}},
                                           Offer{"menu_t3.txt",
                                                 {"Съесть каку", "Положить в вещмешок",
                                                  "Искупаться в фекалиях"}}),
                         offerName);

} // namespace
