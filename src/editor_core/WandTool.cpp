// The magic wand's name.
#include "editor_core/WandTool.h"

#include "editor_core/ToolBox.h"

namespace bf::editor {

QString WandTool::name() const {
    return ToolBox::tr("Волшебная палочка");
}

QString WandTool::iconText() const {
    return ToolBox::tr("Палочка");
}

} // namespace bf::editor
