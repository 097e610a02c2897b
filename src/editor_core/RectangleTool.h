// P: a drag from any corner to the opposite one, painted on release: filled, or with the
// ToolBox's outline on (O) only its border. Only its part on the map is painted: a filled one
// stops at the edge, an outline's sides past the edge are left out.
#pragma once

#include "editor_core/Tool.h"

#include <QRect>

namespace bf::editor {

class RectangleTool : public Tool {
public:
    using Tool::Tool;
    QString name() const override;
    int key() const override { return Qt::Key_P; }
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

} // namespace bf::editor
