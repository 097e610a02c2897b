// "Вид" → "Язык" in the editor: the kept choice is checked, a choice is kept in the shared
// settings for the next start and said in the status bar.
#include "editor_window/LanguageMenu.h"
#include "platform_core/Language.h"

#include "EditorWindowFixture.h"

#include <QMenu>
#include <QStatusBar>

namespace bf::test {
namespace {

class LanguageMenu : public EditorWindowFixture {
protected:
    // The shared settings, as the game keeps them.
    QSettings shared{scratch.filePath(QStringLiteral("brakkenfold.conf")), QSettings::IniFormat};

    QMenu* languages() {
        for (QAction* action : window->viewMenu()->actions())
            if (action->menu() && action->text() == QStringLiteral("Язык"))
                return action->menu();
        return nullptr;
    }
};

TEST_F(LanguageMenu, ShowsTheKeptChoiceAndKeepsANewOneForTheNextStart) {
    writeLanguageChoice(shared, LanguageChoice::English);
    editor_window::addLanguageMenu(window->viewMenu(), window->statusBar(), shared);
    QMenu* menu = languages();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 3);
    QStringList texts;
    for (QAction* entry : entries)
        texts << entry->text();
    EXPECT_EQ(texts, (QStringList{"Как в системе", "Русский", "English"}));
    EXPECT_TRUE(entries[2]->isChecked());

    entries[1]->trigger();
    EXPECT_TRUE(entries[1]->isChecked());
    EXPECT_FALSE(entries[2]->isChecked());
    EXPECT_EQ(readLanguageChoice(QSettings(shared.fileName(), QSettings::IniFormat)),
              LanguageChoice::Russian);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Язык сменится при следующем запуске.");
    entries[0]->trigger();
    EXPECT_EQ(readLanguageChoice(QSettings(shared.fileName(), QSettings::IniFormat)),
              LanguageChoice::System);
}

} // namespace
} // namespace bf::test
