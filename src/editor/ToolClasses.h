// The four tools behind the ToolBox, one small class each.
#pragma once

#include "editor/Tools.h"

namespace bf::editor {

// B: paints each cell the pointer passes, joining successive cells with a line so a fast drag
// leaves no gap; Shift+click paints a line from the last painted cell. One stroke, one step.
class BrushTool : public Tool {
public:
    using Tool::Tool;
    void press(const CellEvent& event) override;
    void move(const CellEvent& event) override;
    void release(const CellEvent& event) override;
    void cancel() override;

private:
    void paint(const QList<QPoint>& cells);
    std::optional<QPoint> last_; // the previous cell of the stroke under way
    int stroke_ = 0;
};

// E: as the brush, erasing.
class EraserTool : public Tool {
public:
    using Tool::Tool;
    void press(const CellEvent& event) override;
    void move(const CellEvent& event) override;
    void release(const CellEvent& event) override;
    void cancel() override;

private:
    void erase(const QList<QPoint>& cells);
    std::optional<QPoint> last_;
    int stroke_ = 0;
};

// P: a drag from any corner to the opposite one; painted on release.
class RectangleTool : public Tool {
public:
    using Tool::Tool;
    void press(const CellEvent& event) override;
    void move(const CellEvent& event) override;
    void release(const CellEvent& event) override;
    void cancel() override;
    std::optional<QRect> preview() const override;

private:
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
