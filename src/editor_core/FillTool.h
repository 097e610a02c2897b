// F: fills on press, in random mode with the picked codes cell by cell.
#pragma once

#include "editor_core/Tool.h"

namespace bf::editor {

class FillTool : public Tool {
public:
    using Tool::Tool;
    QString name() const override;
    int key() const override { return Qt::Key_F; }
    void press(const CellEvent& event) override;
    void move(const CellEvent&) override {}
    void release(const CellEvent&) override {}
    ToolPreview preview() const override;
};

} // namespace bf::editor
