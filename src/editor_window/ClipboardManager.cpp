// The editor's selection, clipboard and stamp keys: menu entries and their keys over the tool
// box and the clipboard text.
#include "editor_window/ClipboardManager.h"
#include "editor_core/EditorTexts.h"

#include "editor_core/ClipboardActions.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

namespace bf::editor_window {

using namespace bf::editor; // the document and the tool box these keys act on

// Builds every entry through one local helper, in the order the menu shows them. Call it once: a
// second call would add the same shortcuts again, and Qt triggers neither of two actions whose
// keys collide in a window.
void ClipboardManager::addActions(QMenu* edit) {
    auto action = [this, edit](const QString& text, QKeySequence key, auto&& slot) {
        auto* a = new QAction(text, window_);
        a->setShortcut(key);
        // The connection lasts as long as the window, yet the slots capture this manager, so it
        // must live for as long as the actions can be triggered.
        QObject::connect(a, &QAction::triggered, window_, slot);
        window_->addAction(a);
        edit->addAction(a);
        return a;
    };
    edit->addSeparator();
    // Tiled's keys; with Shift the clipboard keys take both layers.
    action(EditorTexts::selectAll(), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        Selection all;
        all.selectAll();
        tools_.setSelection(all);
    });
    action(EditorTexts::selectNone(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
           [this] { tools_.setSelection({}); });
    action(QCoreApplication::translate("bf::editor_window::EditorWindow", "Обратить выделение"),
           QKeySequence(Qt::CTRL | Qt::Key_I), [this] { tools_.invertSelection(); });
    // Gives four entries in turn: copy, copy both layers, cut, cut both layers. The last, for
    // example, gets Ctrl+Shift+X.
    for (const auto& c : {std::pair{Qt::Key_C, false}, std::pair{Qt::Key_X, true}})
        for (const bool both : {false, true})
            action(EditorTexts::copyAction(c.second, both),
                   QKeySequence(both ? Qt::CTRL | Qt::SHIFT | c.first : Qt::CTRL | c.first),
                   [this, both, cut = c.second] {
                       done(copySelection(document_, tools_, both, cut));
                   });
    for (const bool both : {false, true})
        action(
            both ? EditorTexts::pasteBothLayers() : EditorTexts::pasteAction(),
            QKeySequence(both ? Qt::CTRL | Qt::SHIFT | Qt::Key_V : Qt::CTRL | Qt::Key_V),
            [this, both] { done(pasteStamp(tools_, QGuiApplication::clipboard()->text(), both)); });
    action(EditorTexts::deleteCommand(), QKeySequence(Qt::Key_Delete),
           [this] { done(deleteSelection(document_, tools_)); });
    // X, Y and Z work without a modifier and so stay distinct from Ctrl+X; no other action of this
    // window may take them.
    action(EditorTexts::flipStampLeftRight(), QKeySequence(Qt::Key_X),
           [this] { tools_.flipStamp(Qt::Horizontal); });
    action(EditorTexts::flipStampTopBottom(), QKeySequence(Qt::Key_Y),
           [this] { tools_.flipStamp(Qt::Vertical); });
    action(QCoreApplication::translate("bf::editor_window::EditorWindow",
                                       "Повернуть штамп по часовой стрелке"),
           QKeySequence(Qt::Key_Z), [this] { tools_.rotateStamp(true); });
    action(QCoreApplication::translate("bf::editor_window::EditorWindow",
                                       "Повернуть штамп против часовой стрелки"),
           QKeySequence(Qt::SHIFT | Qt::Key_Z), [this] { tools_.rotateStamp(false); });
}

// The three parts are handled independently, so one outcome can bring several. The text goes first
// and is on the clipboard before a refusal's box opens.
void ClipboardManager::done(const ClipboardOutcome& outcome) {
    // No text leaves the clipboard as it was; an empty but present text would still replace its
    // contents.
    if (outcome.text)
        QGuiApplication::clipboard()->setText(*outcome.text);
    if (outcome.refusal)
        dialogs_.showMessage(*outcome.refusal);
    // An empty status leaves the message now in the bar; a new one goes after five seconds.
    if (!outcome.status.isEmpty())
        window_->statusBar()->showMessage(outcome.status, 5000);
}

} // namespace bf::editor_window
