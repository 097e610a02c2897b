// The icon's sizes as the resources hold them from dist/icons.
#include "editor_window/EditorIcon.h"

namespace bf::editor_window {

QIcon editorIcon() {
    QIcon icon;
    for (const auto* size : {"48x48", "64x64", "128x128"})
        icon.addFile(QStringLiteral(":/icons/%1/brakkenfold-editor.png").arg(QLatin1String(size)));
    return icon;
}

} // namespace bf::editor_window
