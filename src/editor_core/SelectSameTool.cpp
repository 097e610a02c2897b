// Select same's name.
#include "editor_core/SelectSameTool.h"

#include "editor_core/ToolBox.h"

namespace bf::editor {

// Supplies only the tool's texts; the selecting is inherited from SameCellsTool, with connected()
// returning false.
QString SelectSameTool::name() const {
    return ToolBox::tr("Выделение одинаковых");
}

QString SelectSameTool::iconText() const {
    return ToolBox::tr("Одинаковые");
}

} // namespace bf::editor
