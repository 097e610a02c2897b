// The application's names as the editor sets them.
#include "editor_window/EditorNames.h"

#include <QCoreApplication>

#include <QApplication>

namespace bf::editor_window {

void nameTheEditor() {
    QApplication::setApplicationName(QStringLiteral("brakkenfold-editor"));
    // The boxes' title, and what the desktop calls the windows.
    QApplication::setApplicationDisplayName(QCoreApplication::translate("Editor", "Редактор карт"));
    QApplication::setOrganizationName(QStringLiteral("brakkenfold"));
}

} // namespace bf::editor_window
