// The painting tools behind the ToolBox, one small class each; each shows what a click would
// paint under the pointer before it is made.
#pragma once

#include "editor_core/Tools.h"

namespace bf::editor {

// The status bar's word for the first of these cells of the map that the brush's character
// cannot stand on; none for a terrain brush or where every cell takes it.
std::optional<QString> refusedCharacter(const World& world, const Brush& brush,
                                        const QList<QPoint>& cells);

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
    bool stroking() const { return last_.has_value(); }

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

    ToolPreview preview() const override;

protected:
    QList<QPoint> pressedCells(const CellEvent& event) const override;
    void edit(const QList<QPoint>& cells, int stroke) override;
};

// E: as the brush, erasing.
class EraserTool : public StrokeTool {
public:
    using StrokeTool::StrokeTool;
    ToolPreview preview() const override;

protected:
    void edit(const QList<QPoint>& cells, int stroke) override;
};

// P: a drag from any corner to the opposite one, painted on release: filled, or with the
// ToolBox's outline on (O) only its border. Only its part on the map is painted: a filled one
// stops at the edge, an outline's sides past the edge are left out.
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
    ToolPreview preview() const override;
};

} // namespace bf::editor
