// The editor's selection, clipboard and stamp keys: menu entries and their keys over the tool
// box and the clipboard text, and the status bar's count of what a click would change.
#include "editor_window/EditorWindow.h"

#include "editor_core/ClipboardEdits.h"
#include "editor_window/MapView.h"
#include <QCoreApplication>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

void EditorWindow::buildClipboardActions(QMenu* edit) {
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
    action(QCoreApplication::translate("Editor", "Выделить всё"),
           QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
               Selection all;
               all.selectAll();
               tools_.setSelection(all);
           });
    action(QCoreApplication::translate("Editor", "Снять выделение"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), [this] { tools_.setSelection({}); });
    const struct {
        const char* text;
        const char* textBoth;
        Qt::Key key;
        bool cut;
    } copies[] = {{QT_TRANSLATE_NOOP("Editor", "Копировать"),
                   QT_TRANSLATE_NOOP("Editor", "Копировать оба слоя"), Qt::Key_C, false},
                  {QT_TRANSLATE_NOOP("Editor", "Вырезать"),
                   QT_TRANSLATE_NOOP("Editor", "Вырезать оба слоя"), Qt::Key_X, true}};
    for (const auto& c : copies)
        for (const bool both : {false, true})
            action(QCoreApplication::translate("Editor", both ? c.textBoth : c.text),
                   QKeySequence(both ? Qt::CTRL | Qt::SHIFT | c.key : Qt::CTRL | c.key),
                   [this, both, cut = c.cut] {
                       clipboardDone(copySelection(document_, tools_, both, cut));
                   });
    for (const bool both : {false, true})
        action(both ? QCoreApplication::translate("Editor", "Вставить оба слоя")
                    : QCoreApplication::translate("Editor", "Вставить"),
               QKeySequence(both ? Qt::CTRL | Qt::SHIFT | Qt::Key_V : Qt::CTRL | Qt::Key_V),
               [this, both] {
                   clipboardDone(pasteStamp(tools_, QGuiApplication::clipboard()->text(), both));
               });
    action(QCoreApplication::translate("Editor", "Удалить"), QKeySequence(Qt::Key_Delete),
           [this] { clipboardDone(deleteSelection(document_, tools_)); });
    action(QCoreApplication::translate("Editor", "Отразить штамп слева направо"),
           QKeySequence(Qt::Key_X), [this] { tools_.flipStamp(Qt::Horizontal); });
    action(QCoreApplication::translate("Editor", "Отразить штамп сверху вниз"),
           QKeySequence(Qt::Key_Y), [this] { tools_.flipStamp(Qt::Vertical); });
    connect(&tools_, &ToolBox::selectionChanged, this,
            [this](const Selection& selection) { view_->setSelection(selection.region()); });
}

void EditorWindow::clipboardDone(const ClipboardOutcome& outcome) {
    if (outcome.text)
        QGuiApplication::clipboard()->setText(*outcome.text);
    if (outcome.refusal)
        dialogs_.showMessage(*outcome.refusal);
    if (!outcome.status.isEmpty())
        statusBar()->showMessage(outcome.status, 5000);
}

void EditorWindow::showChanges(const ToolPreview& preview) {
    changesLabel_->setText(preview.changes
                               ? QCoreApplication::translate("Editor", "Изменится клеток: %n",
                                                             nullptr, *preview.changes)
                               : QString());
}

} // namespace bf::editor_window
