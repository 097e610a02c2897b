// Where each file dialog of the game starts and what it proposes: the first open dialog where
// the worlds are (the last world's folder, kept between runs; else the working folder when it
// holds maps; else the sample worlds), the heroes beside the territory under the matching name,
// the saves where the world came from with its names; every dialog offers the map filters.
#include "support/FormFixture.h"
#include "support/MapFileBytes.h"
#include "world/WorldNames.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bf;
using bf::test::FormTest;

namespace {

// Clicks through loading (Button1Click) and saving (Button7Click) and compares the recorded dialog
// requests with those built by at. A load asks for the territory and then the heroes even if the
// first is cancelled, so in a run of loads the even indexes are territory dialogs and the odd ones
// heroes dialogs. A save whose territory is cancelled asks only once. An empty or absent entry in
// fileAnswers cancels its dialog. The working folder belongs to the whole process, so tests that
// depend on it hold a WorkingFolder, which restores it at the end.
FileRequest at(const QString& folder, const QString& name = {}) {
    return {QDir::cleanPath(folder), name, mapFileFilters()};
}

// The working folder for one test, put back after it.
class WorkingFolder {
public:
    // The old folder is read in the initialiser, before the body changes it. The destructor
    // restores it even when an ASSERT leaves the test early.
    explicit WorkingFolder(const QString& folder) : old_(QDir::currentPath()) {
        EXPECT_TRUE(QDir::setCurrent(folder));
    }
    ~WorkingFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

} // namespace

class DialogPlaces : public FormTest {
protected:
    // "yard" is a full pair and "lone" a territory without heroes. "a.txt" and "b.txt" are valid
    // maps whose names end in neither "territory" nor "heroes", so the worlds folder does not
    // count as holding maps until a test adds a file.
    void prepareData() override {
        data.writeFile("maps/yard-territory.txt", bf::test::territoryBytes());
        data.writeFile("maps/yard-heroes.txt", bf::test::heroesBytes());
        data.writeFile("maps/lone-territory.txt", bf::test::territoryBytes());
        data.writeFile("worlds/a.txt", bf::test::territoryBytes());
        data.writeFile("worlds/b.txt", bf::test::heroesBytes());
    }
    QString samples() const { return data.path("maps"); }
    QString worlds() const { return data.path("worlds"); }

    // As a fixture member it outlives the WorkingFolder inside a test, so the process has left
    // this folder before it is deleted.
    QTemporaryDir empty; // a working folder without maps
};

TEST_F(DialogPlaces, TheFirstOpenDialogStartsWithTheSampleWorldsWhenNothingElseHoldsMaps) {
    const WorkingFolder working(empty.path());
    form->Button1Click();
    ASSERT_EQ(dialogs.requests.size(), 2);
    EXPECT_EQ(dialogs.requests[0], at(samples()));
    EXPECT_EQ(dialogs.requests[1], at(samples())) << "the territory was cancelled";
}

TEST_F(DialogPlaces, AWorkingFolderWithMapsComesBeforeTheSamples) {
    const WorkingFolder working(worlds());
    EXPECT_FALSE(holdsMapFiles(worlds())) << "a.txt and b.txt are not named as maps";
    // Written after the working folder is set but before the click, which works because the folder
    // is searched when the dialog is about to open.
    data.writeFile("worlds/c-territory.txt", bf::test::territoryBytes());
    form->Button1Click();
    EXPECT_EQ(dialogs.requests[0], at(worlds()));
}

TEST_F(DialogPlaces, TheHeroesDialogProposesTheMatchingFileBesideTheTerritory) {
    // Three loads with two answers each; the heroes dialog is cancelled every time, since only its
    // request matters here.
    dialogs.fileAnswers = {data.path("maps/yard-territory.txt"),
                           QString(),
                           data.path("maps/lone-territory.txt"),
                           QString(),
                           data.path("worlds/a.txt"),
                           QString()};
    form->Button1Click();
    EXPECT_EQ(dialogs.requests[1], at(samples(), "yard-heroes.txt"));
    form->Button1Click();
    EXPECT_EQ(dialogs.requests[3], at(samples())) << "no lone-heroes.txt to propose";
    form->Button1Click();
    EXPECT_EQ(dialogs.requests[5], at(worlds())) << "a name without a match: only the folder";
}

TEST_F(DialogPlaces, TheLastWorldsFolderComesFirstAlsoAtTheNextStart) {
    // An empty working folder leaves the remembered folder as the only way to reach worlds;
    // otherwise the samples would be proposed.
    const WorkingFolder working(empty.path());
    dialogs.fileAnswers = {data.path("worlds/a.txt"), data.path("worlds/b.txt")};
    form->Button1Click();
    form->Button1Click();
    // Index 2 is the second load's territory dialog. The answers are used up by then, so that load
    // is cancelled and the remembered folder stays as it was.
    EXPECT_EQ(dialogs.requests[2], at(worlds()));

    // The old form is destroyed before the new one is made, so the folder can only come from the
    // settings. The dialogs object belongs to the fixture and its requests keep counting, hence
    // index 4 below.
    form.reset(); // the next start, with the same settings
    form = makeForm();
    form->guarded([&] { form->FormCreate(); });
    form->Button1Click();
    EXPECT_EQ(dialogs.requests[4], at(worlds()));

    // The remembered path is still set but no longer a folder, and the working folder is empty, so
    // worldsFolder falls through to the samples.
    ASSERT_TRUE(QDir(worlds()).removeRecursively());
    form->Button1Click();
    EXPECT_EQ(dialogs.requests[6], at(samples())) << "a folder that is gone is passed over";
}

TEST_F(DialogPlaces, TheSaveDialogsStartWithTheLoadedWorldsNames) {
    const WorkingFolder working(empty.path());
    form->Button7Click();
    ASSERT_EQ(dialogs.requests.size(), 1) << "a cancelled territory asks for no heroes";
    EXPECT_EQ(dialogs.requests[0], at(samples())) << "nothing loaded: where the worlds are";

    dialogs.fileAnswers = {data.path("worlds/a.txt"), data.path("worlds/b.txt")};
    form->Button1Click();
    // Dropping the load's two requests lets the save's dialogs count from 0.
    dialogs.requests.clear();
    dialogs.fileAnswers = {data.path("worlds/a.txt"), data.path("worlds/b.txt")};
    form->Button7Click();
    EXPECT_EQ(dialogs.requests[0], at(worlds(), "a.txt"));
    // "a.txt" has no matching heroes name, so "b.txt" can only come from the rule that a territory
    // saved to its own file keeps the world's heroes file.
    EXPECT_EQ(dialogs.requests[1], at(worlds(), "b.txt"));
}

TEST_F(DialogPlaces, TheHeroesSaveFollowsATerritorySavedUnderAnotherName) {
    dialogs.fileAnswers = {data.path("worlds/a.txt"), data.path("worlds/b.txt")};
    form->Button1Click();
    // Both cases save outside the worlds folder, so the heroes dialog has to move to the new
    // territory's folder. For "copy.txt" matchingHeroesName is empty, and only the name "b.txt" is
    // carried over.
    const struct {
        QString territory;
        FileRequest heroes;
        const char* what;
    } cases[] = {
        {data.path("maps/new-territory.txt"), at(samples(), "new-heroes.txt"),
         "the matching name beside the new territory"},
        {data.path("maps/copy.txt"), at(samples(), "b.txt"),
         "no matching name: the heroes' own name beside the new territory"},
    };
    for (const auto& c : cases) {
        dialogs.requests.clear();
        // The territory is saved and the heroes dialog cancelled, so both dialogs are asked for
        // but no heroes file is written to maps.
        dialogs.fileAnswers = {c.territory, QString()};
        form->Button7Click();
        ASSERT_EQ(dialogs.requests.size(), 2);
        EXPECT_EQ(dialogs.requests[1], c.heroes) << c.what;
        // Back to the world's own files for the next case.
        dialogs.fileAnswers = {data.path("worlds/a.txt"), data.path("worlds/b.txt")};
        // Saving both files under their first names makes them the world's pair again, so every
        // case starts from "a.txt" and "b.txt".
        form->Button7Click();
    }
    dialogs.requests.clear();
    // Two cancelling answers are ready but only the first is used: saving stops at the territory,
    // where loading would go on to ask for the heroes.
    dialogs.fileAnswers = {QString(), QString()};
    form->Button7Click();
    EXPECT_EQ(dialogs.requests.size(), 1) << "the territory's save cancelled: nothing more asked";
}
