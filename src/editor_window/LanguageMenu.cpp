// The language submenu: three exclusive entries, the kept choice checked.
#include "editor_window/LanguageMenu.h"
#include "editor_core/EditorTexts.h"

#include "platform_core/Language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QStatusBar>

namespace bf::editor_window {

// Builds a submenu of checkable languages, reads the stored choice once to check its entry, and
// writes a new choice when the user triggers one. The running interface is not retranslated; the
// status bar only says when the choice takes effect.
void addLanguageMenu(QMenu* menu, QStatusBar* status, QSettings& settings) {
    QMenu* languages = menu->addMenu(EditorTexts::languageMenu());
    // Action groups are exclusive by default, so checking one entry unchecks the others.
    auto* group = new QActionGroup(languages);
    const struct {
        LanguageChoice choice;
        QString text;
    } entries[] = {
        {LanguageChoice::System, EditorTexts::languageOfSystem()},
        {LanguageChoice::Russian, EditorTexts::languageRussian()},
        // Each language by its own name, whatever the menus speak.
        {LanguageChoice::English, QStringLiteral("English")},
    };
    const LanguageChoice kept = readLanguageChoice(settings);
    for (const auto& entry : entries) {
        QAction* action = languages->addAction(entry.text);
        action->setCheckable(true);
        action->setChecked(entry.choice == kept);
        group->addAction(action);
        // triggered, unlike toggled, is not sent by setChecked(), so building the menu writes
        // nothing. settings and status must outlive the submenu; choice is copied because entries
        // ends with this function.
        QObject::connect(action, &QAction::triggered, languages,
                         [&settings, status, choice = entry.choice] {
                             writeLanguageChoice(settings, choice);
                             status->showMessage(EditorTexts::languageAtNextStart());
                         });
    }
}

} // namespace bf::editor_window
