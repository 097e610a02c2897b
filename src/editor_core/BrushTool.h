// B: paints; Shift+click paints a line from the last painted cell. A character the cell cannot
// take (not on Ground) is refused with a word. In random mode each cell gets one of the picked
// codes, and the seed moves on when the stroke ends.
#pragma once

#include "editor_core/StrokeTool.h"

namespace bf::editor {

class BrushTool : public StrokeTool {
public:
    using StrokeTool::StrokeTool;
    QString name() const override;
    int key() const override { return Qt::Key_B; }
    void release(const CellEvent& event) override;
    ToolPreview preview() const override;

protected:
    QList<QPoint> pressedCells(const CellEvent& event) const override;
    void edit(const QList<QPoint>& cells, int stroke) override;
};

} // namespace bf::editor
