// The list of the editing tools: a new tool is its own file and one line here.
#include "editor_core/ToolRegistry.h"

#include "editor_core/BrushTool.h"
#include "editor_core/EraserTool.h"
#include "editor_core/FillTool.h"
#include "editor_core/LineTool.h"
#include "editor_core/RectangleTool.h"
#include "editor_core/SelectSameTool.h"
#include "editor_core/SelectTool.h"
#include "editor_core/WandTool.h"

namespace bf::editor {

namespace {

template <class... Tools>
std::vector<std::unique_ptr<Tool>> make(MapDocument& document, ToolBox& box) {
    std::vector<std::unique_ptr<Tool>> tools;
    (tools.push_back(std::make_unique<Tools>(document, box)), ...);
    return tools;
}

} // namespace

std::vector<std::unique_ptr<Tool>> makeTools(MapDocument& document, ToolBox& box) {
    return make<BrushTool, RectangleTool, LineTool, FillTool, EraserTool, SelectTool, WandTool,
                SelectSameTool>(document, box);
}

} // namespace bf::editor
