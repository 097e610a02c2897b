// L: a straight line dragged from its first cell to its last, painted with the brush on
// release as one step; the part of it off the map paints nothing. A character brush leaves the
// line's cells that are not Ground as they are and names the first of them, as the brush does.
#pragma once

#include "editor_core/Tool.h"

namespace bf::editor {

class LineTool : public Tool {
public:
    using Tool::Tool;
    QString name() const override;
    int key() const override { return Qt::Key_L; }
    void press(const CellEvent& event) override;
    void move(const CellEvent& event) override;
    void release(const CellEvent& event) override;
    void cancel() override { from_.reset(); }
    ToolPreview preview() const override;

private:
    std::optional<QPoint> from_;
    QPoint to_;
};

} // namespace bf::editor
