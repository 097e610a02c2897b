// The four tools behind the ToolBox, one small class each.
#pragma once

#include "editor/Tools.h"

namespace bf::editor {

// A drag that edits each cell of the map the pointer passes, joining successive cells with a line
// so a fast drag leaves no gap; the parts of the line off the map edit nothing. One stroke, one
// step; the brush and the eraser differ only in the edit.
class StrokeTool : public Tool {
public:
    using Tool::Tool;
    void press(const CellEvent& event) override;
    void move(const CellEvent& event) override;
    void release(const CellEvent& event) override;
    void cancel() override;

protected:
    // The cells a press edits: the pressed one unless the tool says otherwise.
    virtual QList<QPoint> pressedCells(const CellEvent& event) const { return {event.cell}; }
    // Edits these cells of the map, in order; never called with none.
    virtual void edit(const QList<QPoint>& cells, int stroke) = 0;

private:
    void editOnMap(QList<QPoint> cells);

    std::optional<QPoint> last_; // the previous cell of the stroke under way, on the map or off
    int stroke_ = 0;
};

// B: paints; Shift+click paints a line from the last painted cell. A character the cell cannot
// take (not on Ground) is refused with a word.
class BrushTool : public StrokeTool {
public:
    using StrokeTool::StrokeTool;

protected:
    QList<QPoint> pressedCells(const CellEvent& event) const override;
    void edit(const QList<QPoint>& cells, int stroke) override;
};

// E: as the brush, erasing.
class EraserTool : public StrokeTool {
public:
    using StrokeTool::StrokeTool;

protected:
    void edit(const QList<QPoint>& cells, int stroke) override;
};

// P: a drag from any corner to the opposite one, painted on release; the part of it on the map
// is what it paints, so a drag past an edge stops at the edge.
class RectangleTool : public Tool {
public:
    using Tool::Tool;
    void press(const CellEvent& event) override;
    void move(const CellEvent& event) override;
    void release(const CellEvent& event) override;
    void cancel() override;
    ToolPreview preview() const override;

private:
    QRect cells() const;

    std::optional<QPoint> anchor_;
    QPoint corner_;
};

// F: fills on press.
class FillTool : public Tool {
public:
    using Tool::Tool;
    void press(const CellEvent& event) override;
    void move(const CellEvent&) override {}
    void release(const CellEvent&) override {}
};

} // namespace bf::editor
