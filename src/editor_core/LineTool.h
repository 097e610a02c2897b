// L: a straight line dragged from its first cell to its last, painted with the brush on
// release as one step; the part of it off the map paints nothing. A character the line meets
// a cell that cannot take is refused with a word, as the brush refuses it.
#pragma once

#include "editor_core/Tools.h"

namespace bf::editor {

class LineTool : public Tool {
public:
    using Tool::Tool;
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
