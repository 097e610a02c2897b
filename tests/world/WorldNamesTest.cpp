// The names that go together and the folders where worlds are: the heroes file proposed for a
// territory, the first dialog's folder in each case, and the heroes place of a save.
#include "world/WorldNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bf;

namespace {

// Creates an empty file; the QFile destructor closes it on return. The folder must already exist,
// because opening a file for writing does not create its parent folders.
void touch(const QString& path) {
    QFile file(path);
    // A failed ASSERT returns from touch only, so the calling test carries on without the file,
    // though it is still marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

// The result is a bare file name: "/maps/town-territory.txt" gives "town-heroes.txt", without the
// folder. Lower case, a leading capital and all capitals carry over to the new word, while a mix
// such as "terRitory" matches nothing. What stands before the word is kept as it is, be it "-",
// "_" or nothing. An empty result means there is no partner.
TEST(WorldNames, TheMatchingHeroesNameReplacesTheTerritoryEnding) {
    const struct {
        const char* territory;
        const char* heroes;
    } cases[] = {
        {"yard-territory.txt", "yard-heroes.txt"},
        {"/maps/town-territory.txt", "town-heroes.txt"},
        {"a_territory.txt", "a_heroes.txt"},
        {"territory.txt", "heroes.txt"},
        {"Old-Territory.TXT", "Old-Heroes.TXT"},
        {"BIG-TERRITORY.txt", "BIG-HEROES.txt"},
        {"yard-territory", "yard-heroes"},
        {"two.dots-territory.map.txt", ""}, // the ending must stand before the last extension
        {"yard.txt", ""},
        {"territory-yard.txt", ""},
        {"yard-terRitory.txt", ""},
        {"", ""},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed input tells which row
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(matchingHeroesName(QString::fromUtf8(c.territory)), QString::fromUtf8(c.heroes))
            << c.territory;
}

// A heroes name is the only valid input here, so a name that already ends in "territory" gives an
// empty string instead of coming back unchanged.
TEST(WorldNames, TheMatchingTerritoryNameIsTheSameRuleTheOtherWay) {
    const struct {
        const char* heroes;
        const char* territory;
    } cases[] = {
        {"yard-heroes.txt", "yard-territory.txt"},
        {"/maps/town-heroes.txt", "town-territory.txt"},
        {"Old-Heroes.TXT", "Old-Territory.TXT"},
        {"BIG-HEROES.txt", "BIG-TERRITORY.txt"},
        {"heroes", "territory"},
        {"yard-territory.txt", ""}, // a territory has no territory partner
        {"heroes-yard.txt", ""},
        {"yard-hEroes.txt", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchingTerritoryName(QString::fromUtf8(c.heroes)),
                  QString::fromUtf8(c.territory))
            << c.heroes;
}

// List equality covers order and length as well as the texts, so swapping the filters or adding a
// third one fails here.
TEST(WorldNames, TheFiltersOfferMapsFirstThenEveryFile) {
    EXPECT_EQ(mapFileFilters(), (QStringList{"Карты (*.txt)", "Все файлы (*)"}));
}

// Upper case counts, but the extension is required: a file called "territory" does not make a map
// folder, although the name matching above accepts "yard-territory" without one.
TEST(WorldNames, AFolderHoldsMapFilesWhenANameEndsLikeOne) {
    const struct {
        const char* file;
        bool holds;
    } cases[] = {
        {"yard-territory.txt", true}, {"yard-heroes.txt", true}, {"OLD-HEROES.TXT", true},
        {"notes.txt", false},         {"heroes.txt.bak", false}, {"territory", false},
    };
    for (const auto& c : cases) {
        // Each row needs its own folder. In a shared one the yard-territory.txt of the first row
        // would still be there and turn the later false rows true.
        QTemporaryDir dir;
        touch(dir.filePath(QString::fromUtf8(c.file)));
        EXPECT_EQ(holdsMapFiles(dir.path()), c.holds) << c.file;
    }
    QTemporaryDir withFolder; // a folder of that name is no map file
    ASSERT_TRUE(QDir(withFolder.path()).mkdir(QStringLiteral("x-territory.txt")));
    EXPECT_FALSE(holdsMapFiles(withFolder.path()));
    // An empty path must count as no folder. QDir reads an empty path as the current directory, so
    // the answer would otherwise depend on where the tests run.
    EXPECT_FALSE(holdsMapFiles(QString()));
}

// The last folder only has to exist: the first row picks it although it is empty and the working
// folder has a map. The working folder must hold a map file to be chosen, and the samples folder
// is the fallback even when empty, as it is here.
TEST(WorldNames, TheFirstDialogStartsAtTheLastWorldThenTheWorkingFolderThenTheSamples) {
    QTemporaryDir last, withMaps, withoutMaps, samples;
    touch(withMaps.filePath(QStringLiteral("a-territory.txt")));
    // filePath only builds the name and nothing creates it, so this path stands for a folder that
    // no longer exists.
    const QString gone = last.filePath(QStringLiteral("gone"));
    const struct {
        QString last, working, expected;
        const char* what;
    } cases[] = {
        {last.path(), withMaps.path(), last.path(), "the last world's folder first"},
        {gone, withMaps.path(), withMaps.path(), "a last folder that is gone: the working one"},
        {QString(), withMaps.path(), withMaps.path(), "no last world: the working folder"},
        {QString(), withoutMaps.path(), samples.path(), "a working folder without maps"},
        {gone, withoutMaps.path(), samples.path(), "nothing else: the sample worlds"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worldsFolder(c.last, c.working, samples.path()), c.expected) << c.what;
}

// The folder is always that of the territory; only the name depends on what is found. The
// territory files themselves are never created, so the proposal rests on the heroes file alone.
TEST(WorldNames, TheHeroesOpenDialogProposesTheMatchingFileWhenItIsThere) {
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("yard-heroes.txt")));
    EXPECT_EQ(heroesToOpen(dir.filePath(QStringLiteral("yard-territory.txt"))),
              (FilePlace{dir.path(), QStringLiteral("yard-heroes.txt")}));
    EXPECT_EQ(heroesToOpen(dir.filePath(QStringLiteral("town-territory.txt"))),
              (FilePlace{dir.path(), QString()}))
        << "town-heroes.txt is not there";
    // "yard.txt" has no matching name, so the name stays empty even though yard-heroes.txt lies in
    // the same folder.
    EXPECT_EQ(heroesToOpen(dir.filePath(QStringLiteral("yard.txt"))),
              (FilePlace{dir.path(), QString()}));
}

// The second argument counts only when the file path is empty. None of these folders is created by
// the test.
TEST(WorldNames, AKnownFileIsProposedWhereItIsAndANewWorldWhereTheWorldsAre) {
    EXPECT_EQ(placeOf(QStringLiteral("/w/yard-territory.txt"), QStringLiteral("/samples")),
              (FilePlace{QStringLiteral("/w"), QStringLiteral("yard-territory.txt")}));
    EXPECT_EQ(placeOf(QString(), QStringLiteral("/samples")),
              (FilePlace{QStringLiteral("/samples"), QString()}));
}

// Saving under the old territory path returns the heroes file's own place. Any other path takes
// the folder of the new territory, and the name falls back in steps: the matching name, then the
// old heroes file's name, then empty. For "/n/copy.txt" with "/h/yard-heroes.txt" that gives "/n"
// and "yard-heroes.txt".
TEST(WorldNames, TheHeroesSaveDialogFollowsWhereTheTerritoryWasSaved) {
    const QString territory = QStringLiteral("/w/yard-territory.txt");
    // The heroes lie in a different folder from the territory, so the expected folder shows which
    // of the two paths was used.
    const QString heroes = QStringLiteral("/h/yard-heroes.txt");
    const struct {
        QString savedAs, territoryBefore, heroesBefore;
        FilePlace expected;
        const char* what;
    } cases[] = {
        {territory,
         territory,
         heroes,
         {QStringLiteral("/h"), QStringLiteral("yard-heroes.txt")},
         "the territory kept its file: the world's own heroes file"},
        {QStringLiteral("/n/new-territory.txt"),
         territory,
         heroes,
         {QStringLiteral("/n"), QStringLiteral("new-heroes.txt")},
         "a new territory: the matching name beside it"},
        {QStringLiteral("/n/copy.txt"),
         territory,
         heroes,
         {QStringLiteral("/n"), QStringLiteral("yard-heroes.txt")},
         "no matching name: the heroes' own name beside the territory"},
        {QStringLiteral("/n/new-territory.txt"),
         QString(),
         QString(),
         {QStringLiteral("/n"), QStringLiteral("new-heroes.txt")},
         "a new world"},
        {QStringLiteral("/n/copy.txt"),
         QString(),
         QString(),
         {QStringLiteral("/n"), QString()},
         "a new world without a matching name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heroesToSave(c.savedAs, c.territoryBefore, c.heroesBefore), c.expected) << c.what;
}

// Unlike the folder for opening, the working folder needs no map files here: it is empty and still
// chosen. A samples folder is passed over in either position, which leaves home as the last
// resort.
TEST(WorldNames, ANewWorldIsFirstSavedBesideTheLastWorldOrInTheWorkingFolderNeverInTheSamples) {
    QTemporaryDir last, working, samples, home;
    const QString gone = last.filePath(QStringLiteral("gone"));
    // The same folder spelled differently. Comparing the path texts alone would miss it and offer
    // the samples for saving.
    const QString samplesWritten = samples.path() + QStringLiteral("/./");
    const struct {
        QString last, working, expected;
        const char* what;
    } cases[] = {
        {last.path(), working.path(), last.path(), "the last world's folder first"},
        {gone, working.path(), working.path(), "a last folder that is gone: the working one"},
        {QString(), working.path(), working.path(), "no last world: the working folder"},
        {samples.path(), working.path(), working.path(), "the last world was a sample"},
        {samplesWritten, samples.path(), home.path(), "samples either way: home"},
        {gone, QString(), home.path(), "nothing else: home"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newWorldFolder(c.last, c.working, samples.path(), home.path()), c.expected)
            << c.what;
}
