// The editing tools the editor has, made once for each ToolBox.
#pragma once

#include "editor_core/Tool.h"

#include <memory>
#include <vector>

namespace bf::editor {

// Every tool, in the order of the toolbar and the menu; the first is chosen at the start.
std::vector<std::unique_ptr<Tool>> makeTools(MapDocument& document, ToolBox& box);

} // namespace bf::editor
