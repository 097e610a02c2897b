// A drag that edits each cell of the map the pointer passes, joining successive cells with a line
// so a fast drag leaves no gap; the parts of the line off the map edit nothing. One stroke, one
// step; the brush and the eraser differ only in the edit.
#pragma once

#include "editor_core/Tool.h"

#include <QList>
#include <QPoint>
#include <optional>

namespace bf::editor {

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

} // namespace bf::editor
