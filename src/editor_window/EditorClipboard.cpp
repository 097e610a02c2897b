// The editor's selection, clipboard and stamp keys: menu entries and their keys over the tool
// box and the clipboard text, and the status bar's count of what a click would change.
#include "editor_core/EditorTexts.h"
#include "editor_window/EditorWindow.h"

#include "editor_core/ClipboardActions.h"
#include "editor_window/MapView.h"
#include <QCoreApplication>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

// Needs the menu, the tool box and the view to exist, and is to be called once: a second call
// would repeat each entry and give two actions the same key, which Qt then treats as ambiguous.
void EditorWindow::buildClipboardActions(QMenu* edit) {
    // The window owns the action and the menu only lists it. Adding it to the window as well ties
    // the key to the window itself, not just to the menu.
    auto action = [this, edit](const QString& text, QKeySequence key, auto&& slot) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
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
    // An empty Selection stands for nothing selected.
    action(EditorTexts::selectNone(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
           [this] { tools_.setSelection({}); });
    action(tr("Обратить выделение"), QKeySequence(Qt::CTRL | Qt::Key_I),
           [this] { tools_.invertSelection(); });
    // Two keys by two layer choices make four entries: Ctrl+C, Ctrl+Shift+C, Ctrl+X and
    // Ctrl+Shift+X. The flag beside the key says whether the entry cuts. The slot copies it, since
    // the pair belongs to the loop and is gone when the key is pressed.
    for (const auto& c : {std::pair{Qt::Key_C, false}, std::pair{Qt::Key_X, true}})
        for (const bool both : {false, true})
            action(EditorTexts::copyAction(c.second, both),
                   QKeySequence(both ? Qt::CTRL | Qt::SHIFT | c.first : Qt::CTRL | c.first),
                   [this, both, cut = c.second] {
                       clipboardDone(copySelection(document_, tools_, both, cut));
                   });
    for (const bool both : {false, true})
        action(both ? EditorTexts::pasteBothLayers() : EditorTexts::pasteAction(),
               QKeySequence(both ? Qt::CTRL | Qt::SHIFT | Qt::Key_V : Qt::CTRL | Qt::Key_V),
               [this, both] {
                   // The clipboard is read when the key is pressed, so text copied by another
                   // program since then counts. Only the tool box is passed on, not the document.
                   clipboardDone(pasteStamp(tools_, QGuiApplication::clipboard()->text(), both));
               });
    action(EditorTexts::deleteCommand(), QKeySequence(Qt::Key_Delete),
           [this] { clipboardDone(deleteSelection(document_, tools_)); });
    // The stamp keys have no Ctrl, yet typing in a text field still works: a focused QLineEdit
    // claims plain letters before shortcuts see them.
    action(EditorTexts::flipStampLeftRight(), QKeySequence(Qt::Key_X),
           [this] { tools_.flipStamp(Qt::Horizontal); });
    action(EditorTexts::flipStampTopBottom(), QKeySequence(Qt::Key_Y),
           [this] { tools_.flipStamp(Qt::Vertical); });
    action(tr("Повернуть штамп по часовой стрелке"), QKeySequence(Qt::Key_Z),
           [this] { tools_.rotateStamp(true); });
    action(tr("Повернуть штамп против часовой стрелки"), QKeySequence(Qt::SHIFT | Qt::Key_Z),
           [this] { tools_.rotateStamp(false); });
    // The entries above change only the tool box; the view learns of a new selection through this
    // signal, whoever caused it.
    connect(&tools_, &ToolBox::selectionChanged, this,
            [this](const Selection& selection) { view_->setSelection(selection.region()); });
}

// The three parts are independent, and one outcome may carry several. Absent text leaves the
// clipboard alone, while text that is present but empty would replace what it holds.
void EditorWindow::clipboardDone(const ClipboardOutcome& outcome) {
    if (outcome.text)
        QGuiApplication::clipboard()->setText(*outcome.text);
    if (outcome.refusal)
        dialogs_.showMessage(*outcome.refusal);
    // An empty message would wipe the one now in the status bar, so it is not sent. Others stay
    // for 5 seconds.
    if (!outcome.status.isEmpty())
        statusBar()->showMessage(outcome.status, 5000);
}

// With 12 cells and 3 removed both numbers are told; with 0 removed the sentence about characters
// is left out.
QString EditorWindow::changesText(int cells, int removed) {
    if (removed > 0)
        return tr("Изменится клеток: %1, персонажей уберёт: %2").arg(cells).arg(removed);
    return EditorTexts::cellsWillChange(cells);
}

void EditorWindow::showChanges(const ToolPreview& preview) {
    // No count and a count of zero differ: the first empties the label, the second still gives a
    // text.
    changesLabel_->setText(preview.changes ? changesText(*preview.changes, preview.removed)
                                           : QString());
    // Set on both paths, so that a screen reader doesn't keep an old count after the label is
    // emptied.
    changesLabel_->setAccessibleDescription(changesLabel_->text());
}

} // namespace bf::editor_window
