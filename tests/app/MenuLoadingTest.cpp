// The action menus are filled from their files on arrival: a missing file is reported and the
// old entries are shown, one that cannot be read ends the handler before the list is shown.
#include "app/PlayFixture.h"

#include <QFile>
#include <sys/stat.h>

using namespace bf;
using bf::test::PlayTest;

namespace {

class MenuLoading : public PlayTest {
protected:
    // Makes an existing menu file unreadable; false where this process reads it all the same.
    bool makeUnreadable(const QString& name) {
        writeMenu(name, "Зашмонать\r\n");
        QFile::setPermissions(data.path(name), {});
        if (!QFile(data.path(name)).open(QIODevice::ReadOnly))
            return true;
        // Root reads any file, but not a write-only kernel setting.
        QFile::remove(data.path(name));
        QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), data.path(name));
        return !QFile(data.path(name)).open(QIODevice::ReadOnly);
    }
};

TEST_F(MenuLoading, AFileReplacesTheEntriesAndLeavesNoneSelected) {
    writeMenu("menu7.txt", "Зашмонать\r\nКупить\r\n\r\nВыебать");
    form->ListBox1->addItems({"старое", "меню"});
    form->ListBox1->setCurrentRow(1);
    form->guarded([&] { form->ShowHeroMenu(7); });
    EXPECT_EQ(entries(form->ListBox1), (QStringList{"Зашмонать", "Купить", "", "Выебать"}));
    EXPECT_EQ(form->ListBox1->currentRow(), -1);
    EXPECT_TRUE(form->ListBox1->isVisible());
}

TEST_F(MenuLoading, AMissingFileIsReportedAndTheOldEntriesAreShown) {
    writeMenu("menu_t1.txt", "Покурить\r\n");
    form->guarded([&] { form->ShowTerrainMenu(1); });
    form->ListBox2->hide();
    form->guarded([&] { form->ShowTerrainMenu(3); });
    EXPECT_EQ(dialogs.messages, QStringList{"Файл меню недоступен"});
    EXPECT_EQ(entries(form->ListBox2), QStringList{"Покурить"});
    EXPECT_TRUE(form->ListBox2->isVisible());
}

TEST_F(MenuLoading, AnUnreadableFileEndsTheArrivalBeforeTheListIsShown) {
    if (!makeUnreadable("menu7.txt"))
        GTEST_SKIP() << "this process can read every file it can make";
    placeHero(18, 5, Dealer);
    rightClickCell(18, 5);
    EXPECT_EQ(dialogs.exceptions,
              QStringList{"Cannot open file " + QDir::toNativeSeparators(data.path("menu7.txt"))});
    EXPECT_TRUE(form->ListBox1->isHidden());
    EXPECT_EQ(form->ViewX, 0); // the scroll after the walk was skipped
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Opens, then fails with an I/O error, as a file on a failing disk does.
TEST_F(MenuLoading, AFileThatFailsPartWayEndsTheArrivalAndKeepsTheOldEntries) {
    writeMenu("menu_t1.txt", "Покурить\r\n");
    form->guarded([&] { form->ShowTerrainMenu(1); });
    form->ListBox2->hide();
    ASSERT_TRUE(QFile::remove(data.path("menu_t1.txt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), data.path("menu_t1.txt")));
    world->Territory[18][5].Kind = Cannabis;
    rightClickCell(18, 5);
    EXPECT_EQ(dialogs.exceptions, QStringList{"Stream read error"});
    EXPECT_TRUE(form->ListBox2->isHidden());
    EXPECT_EQ(entries(form->ListBox2), QStringList{"Покурить"});
    EXPECT_EQ(form->ViewX, 0); // the scroll after the walk was skipped
}

TEST_F(MenuLoading, AFifoNamedLikeAMenuIsAFileThatCannotBeOpened) {
    ASSERT_EQ(mkfifo(data.path("menu_t2.txt").toLocal8Bit().constData(), 0600), 0);
    form->guarded([&] { form->ShowTerrainMenu(2); });
    EXPECT_EQ(dialogs.exceptions, QStringList{"Cannot open file " +
                                              QDir::toNativeSeparators(data.path("menu_t2.txt"))});
    EXPECT_TRUE(form->ListBox2->isHidden());
}

} // namespace
