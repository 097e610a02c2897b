// R: a rectangle dragged from any corner selects its cells on release; Shift held at the press
// adds them to the selection, Ctrl takes them away. A click selects the one cell.
#pragma once

#include "editor_core/DragTool.h"
#include "editor_core/Selection.h"

namespace bf::editor {

class SelectTool : public DragTool {
public:
    using DragTool::DragTool;
    QString name() const override;
    int key() const override { return Qt::Key_R; }
    bool selectsOnly() const override { return true; }
    ToolPreview preview() const override;

private:
    void started(const CellEvent& event) override;
    void finished(QPoint from, QPoint to) override;

    SelectionMode mode_ = SelectionMode::Replace;
};

} // namespace bf::editor
