// The application's names as the editor sets them.
#include "editor_window/EditorNames.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include <QApplication>

namespace bf::editor_window {

void nameTheEditor() {
    QApplication::setApplicationName(QStringLiteral("brakkenfold-editor"));
    // The boxes' title, and what the desktop calls the windows.
    QApplication::setApplicationDisplayName(EditorTexts::editorName());
    QApplication::setOrganizationName(QStringLiteral("brakkenfold"));
}

} // namespace bf::editor_window
