// The status bar's count of what a click would change.
#include "editor_window/EditorWindow.h"

#include "editor_core/EditorTexts.h"
#include "editor_window/MapView.h"

#include <QLabel>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

QString EditorWindow::changesText(int cells, int removed) {
    if (removed > 0)
        return tr("Изменится клеток: %1, персонажей уберёт: %2").arg(cells).arg(removed);
    return EditorTexts::cellsWillChange(cells);
}

void EditorWindow::showChanges(const ToolPreview& preview) {
    changesLabel_->setText(preview.changes ? changesText(*preview.changes, preview.removed)
                                           : QString());
    changesLabel_->setAccessibleDescription(changesLabel_->text());
}

} // namespace bf::editor_window
