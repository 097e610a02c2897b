// A save of the game's three files killed (SIGKILL) after each of its steps, in a folder of old
// files, a folder of none, a folder that takes no new file, a full file system and two folders
// (the territory in one, the heroes and the side file in the other), the territory's folder
// taking no new file where the heroes' does: opened next
// as the game, the editor or the checker opens a world, the folder holds the old files or the
// new ones, each whole, and nothing beside them, nor in the recovery folder. Root's permission
// override is dropped first, so the folders' permissions hold for the saver and the openers.
#include "editor_core/MapDocument.h"
#include "support/ChildProcess.h"
#include "support/FormFixture.h"
#include "support/KilledSaveWorlds.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QTemporaryDir>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bf;

namespace {

enum class Place { OldFiles, NoFiles, Locked, Full, TwoFolders, Mixed };
enum class Opener { Game, Editor, Checker };

struct KillCase {
    const char* name;
    Place place;
    Opener opener;
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

const KillCase KillCases[] = {
    {"OldFilesGame", Place::OldFiles, Opener::Game},
    {"OldFilesEditor", Place::OldFiles, Opener::Editor},
    {"OldFilesChecker", Place::OldFiles, Opener::Checker},
    {"NoFilesGame", Place::NoFiles, Opener::Game},
    {"NoFilesChecker", Place::NoFiles, Opener::Checker},
    {"LockedGame", Place::Locked, Opener::Game},
    {"LockedEditor", Place::Locked, Opener::Editor},
    {"LockedChecker", Place::Locked, Opener::Checker},
    {"FullGame", Place::Full, Opener::Game},
    {"TwoFoldersGame", Place::TwoFolders, Opener::Game},
    {"TwoFoldersChecker", Place::TwoFolders, Opener::Checker},
    {"MixedGame", Place::Mixed, Opener::Game},
    {"MixedEditor", Place::Mixed, Opener::Editor},
    {"FullChecker", Place::Full, Opener::Checker},
};

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    f.close();
    ::chmod(QFile::encodeName(path).constData(), 0666);
}

// A small file system of its own for the full case, let go of at the end.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const QString& path) : path_(QFile::encodeName(path)) {
        // Room for the old files, not for new ones beside them.
        mounted_ = ::mount("tmpfs", path_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=400k,mode=0777") == 0;
    }
    ~SmallTmpfs() {
        if (mounted_)
            ::umount2(path_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    QByteArray path_;
    bool mounted_ = false;
};

class KilledSave : public test::FormTest, public testing::WithParamInterface<KillCase> {
protected:
    QString path(const QString& name) const { return folder_ + "/" + name; }
    QString territory() const {
        const bool elsewhere =
            GetParam().place == Place::TwoFolders || GetParam().place == Place::Mixed;
        return (elsewhere ? other_ : folder_) + "/t.txt";
    }
    // The names in the folders of the save, in either.
    QStringList names() const {
        QStringList all;
        for (const QString& folder : {folder_, other_})
            all << QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        all.sort();
        return all;
    }

    // The folder as it stood before the save: the old files, or none; locked where the case says.
    void prepare() {
        ::chmod(QFile::encodeName(folder_).constData(), 0777);
        ::chmod(QFile::encodeName(other_).constData(), 0777);
        for (const QString& folder : {folder_, other_})
            for (const QString& name :
                 QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                QFile::remove(folder + "/" + name);
        QDir(state_ + "/brakkenfold/recovery").removeRecursively();
        if (GetParam().place != Place::NoFiles) {
            const test::WorldBytes old = test::oldWorld();
            writeFile(territory(), old.territory);
            writeFile(path("h.txt"), old.heroes);
            writeFile(path("h.txt.player"), old.player);
        }
        if (GetParam().place == Place::Locked)
            ::chmod(QFile::encodeName(folder_).constData(), 0555);
        if (GetParam().place == Place::Mixed)
            ::chmod(QFile::encodeName(other_).constData(), 0555);
    }

    void open() {
        switch (GetParam().opener) {
        case Opener::Game:
            form->LoadMap(territory(), path("h.txt"));
            break;
        case Opener::Editor: {
            editor::MapDocument document;
            document.open(territory(), path("h.txt"));
            break;
        }
        case Opener::Checker:
            test::runCommand({BF_MAPCHECK, "--territory", territory(), "--heroes", path("h.txt"),
                              "--player", path("h.txt.player")},
                             {"XDG_STATE_HOME=" + state_}, 20000);
            break;
        }
    }

    // The folder after the opening: the three files old or new, each whole, or none where there
    // were none; nothing beside them, and nothing left in the recovery folder. `saved`: the save
    // went through (true), failed (false), or was killed.
    void expectOldOrNew(std::optional<bool> saved) {
        const QStringList names = this->names();
        const QStringList kept =
            QDir(state_ + "/brakkenfold/recovery")
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(kept.isEmpty()) << kept.join(' ').toStdString();
        const test::WorldBytes now{bytesOf(territory()), bytesOf(path("h.txt")),
                                   bytesOf(path("h.txt.player"))};
        const auto same = [&](const test::WorldBytes& w) {
            return now.territory == w.territory && now.heroes == w.heroes && now.player == w.player;
        };
        const bool isNew =
            names == QStringList{"h.txt", "h.txt.player", "t.txt"} && same(test::newWorld());
        const bool isOld =
            GetParam().place == Place::NoFiles
                ? names.isEmpty()
                : names == QStringList{"h.txt", "h.txt.player", "t.txt"} && same(test::oldWorld());
        EXPECT_TRUE(isNew || isOld) << names.join(' ').toStdString();
        if (saved) {
            EXPECT_TRUE(*saved ? isNew : isOld);
        }
    }

    QTemporaryDir root_;
    QString folder_ = root_.filePath("world");
    QString other_ = root_.filePath("other");
    QString state_ = root_.filePath("state");
};

TEST_P(KilledSave, TheNextOpeningFindsTheOldFilesOrTheNewOnesWholeAndNothingBeside) {
    QDir().mkpath(folder_);
    QDir().mkpath(other_);
    QDir().mkpath(state_);
    std::optional<SmallTmpfs> tmpfs;
    if (GetParam().place == Place::Full) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a small file system of the test's own needs root to mount";
        tmpfs.emplace(folder_);
        if (!tmpfs->mounted())
            GTEST_SKIP() << "tmpfs cannot be mounted here";
    }
    test::keepRecoveryIn(state_); // for the game and the editor, which open in this process
    test::obeyPermissions();
    for (int step = 1;; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        prepare();
        const int exit = test::runCommand({BF_KILLED_SAVE_CHILD, QString::number(step), territory(),
                                           path("h.txt"), path("h.txt.player")},
                                          {"XDG_STATE_HOME=" + state_}, 20000);
        open();
        if (exit == 0 || exit == 1) {
            // The save ran its course before this step: every step before was killed at.
            expectOldOrNew(exit == 0);
            EXPECT_EQ(exit, GetParam().place == Place::Full ? 1 : 0);
            break;
        }
        expectOldOrNew(std::nullopt);
        ASSERT_LT(step, 100);
    }
    ::chmod(QFile::encodeName(folder_).constData(), 0777);
    ::chmod(QFile::encodeName(other_).constData(), 0777);
}

INSTANTIATE_TEST_SUITE_P(FileCommit, KilledSave, testing::ValuesIn(KillCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
