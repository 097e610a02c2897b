// The editor's selection, clipboard and stamp keys: menu entries and their keys over the tool
// box and the clipboard text, and the status bar's count of what a click would change.
#include "editor_window/EditorWindow.h"

#include "editor_core/ClipboardActions.h"
#include "editor_window/MapView.h"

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
    action(QStringLiteral("Выделить всё"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        Selection all;
        all.selectAll();
        tools_.setSelection(all);
    });
    action(QStringLiteral("Снять выделение"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
           [this] { tools_.setSelection({}); });
    action(tr("Обратить выделение"), QKeySequence(Qt::CTRL | Qt::Key_I),
           [this] { tools_.invertSelection(); });
    const struct {
        const char* text;
        const char* textBoth;
        Qt::Key key;
        bool cut;
    } copies[] = {{"Копировать", "Копировать оба слоя", Qt::Key_C, false},
                  {"Вырезать", "Вырезать оба слоя", Qt::Key_X, true}};
    for (const auto& c : copies)
        for (const bool both : {false, true})
            action(QString::fromUtf8(both ? c.textBoth : c.text),
                   QKeySequence(both ? Qt::CTRL | Qt::SHIFT | c.key : Qt::CTRL | c.key),
                   [this, both, cut = c.cut] {
                       clipboardDone(copySelection(document_, tools_, both, cut));
                   });
    for (const bool both : {false, true})
        action(both ? QStringLiteral("Вставить оба слоя") : QStringLiteral("Вставить"),
               QKeySequence(both ? Qt::CTRL | Qt::SHIFT | Qt::Key_V : Qt::CTRL | Qt::Key_V),
               [this, both] {
                   clipboardDone(pasteStamp(tools_, QGuiApplication::clipboard()->text(), both));
               });
    action(QStringLiteral("Удалить"), QKeySequence(Qt::Key_Delete),
           [this] { clipboardDone(deleteSelection(document_, tools_)); });
    action(QStringLiteral("Отразить штамп слева направо"), QKeySequence(Qt::Key_X),
           [this] { tools_.flipStamp(Qt::Horizontal); });
    action(QStringLiteral("Отразить штамп сверху вниз"), QKeySequence(Qt::Key_Y),
           [this] { tools_.flipStamp(Qt::Vertical); });
    action(tr("Повернуть штамп по часовой стрелке"), QKeySequence(Qt::Key_Z),
           [this] { tools_.rotateStamp(true); });
    action(tr("Повернуть штамп против часовой стрелки"), QKeySequence(Qt::SHIFT | Qt::Key_Z),
           [this] { tools_.rotateStamp(false); });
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

QString EditorWindow::changesText(int cells, int removed) {
    if (removed > 0)
        return tr("Изменится клеток: %1, персонажей уберёт: %2").arg(cells).arg(removed);
    return QStringLiteral("Изменится клеток: %1").arg(cells);
}

void EditorWindow::showChanges(const ToolPreview& preview) {
    changesLabel_->setText(preview.changes ? changesText(*preview.changes, preview.removed)
                                           : QString());
    changesLabel_->setAccessibleDescription(changesLabel_->text());
}

} // namespace bf::editor_window
