// R: a rectangle dragged from any corner selects its cells on release; Shift held at the press
// adds them to the selection, Ctrl takes them away. A click selects the one cell.
#pragma once

#include "editor_core/Selection.h"
#include "editor_core/Tool.h"

namespace bf::editor {

class SelectTool : public Tool {
public:
    using Tool::Tool;
    QString name() const override;
    int key() const override { return Qt::Key_R; }
    bool selectsOnly() const override { return true; }
    void press(const CellEvent& event) override;
    void move(const CellEvent& event) override;
    void release(const CellEvent& event) override;
    void cancel() override { anchor_.reset(); }
    ToolPreview preview() const override;

private:
    std::optional<QPoint> anchor_;
    QPoint corner_;
    SelectionMode mode_ = SelectionMode::Replace;
};

} // namespace bf::editor
