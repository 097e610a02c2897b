// A tool dragged from a first cell to a last with the left button, acting on its release: the
// line, the rectangle and the selection. The drag is kept here; each tool says what it makes.
#pragma once

#include "editor_core/Tool.h"

#include <QPoint>
#include <optional>

namespace bf::editor {

class DragTool : public Tool {
public:
    using Tool::Tool;
    void press(const CellEvent& event) final;
    void move(const CellEvent& event) final;
    void release(const CellEvent& event) final;
    void cancel() final { anchor_.reset(); }

protected:
    // A drag starts with this press.
    virtual void started(const CellEvent&) {}
    // The drag from `from` to `to` ended; it is no longer under way.
    virtual void finished(QPoint from, QPoint to) = 0;
    // The drag under way: its first cell, and its last so far.
    const std::optional<QPoint>& anchor() const { return anchor_; }
    QPoint corner() const { return corner_; }

private:
    std::optional<QPoint> anchor_;
    QPoint corner_;
};

} // namespace bf::editor
