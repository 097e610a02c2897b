// L: a straight line dragged from its first cell to its last, painted with the brush on
// release as one step; the part of it off the map paints nothing. A character brush leaves the
// line's cells that are not Ground as they are and names the first of them, as the brush does.
#pragma once

#include "editor_core/DragTool.h"

namespace bf::editor {

class LineTool : public DragTool {
public:
    using DragTool::DragTool;
    QString name() const override;
    int key() const override { return Qt::Key_L; }
    ToolPreview preview() const override;

private:
    void finished(QPoint from, QPoint to) override;
};

} // namespace bf::editor
