// P: a drag from any corner to the opposite one, painted on release: filled, or with the
// ToolBox's outline on (O) only its border. Only its part on the map is painted: a filled one
// stops at the edge, an outline's sides past the edge are left out.
#pragma once

#include "editor_core/DragTool.h"

#include <QRect>

#include <QRect>

namespace bf::editor {

class RectangleTool : public DragTool {
public:
    using DragTool::DragTool;
    QString name() const override;
    int key() const override { return Qt::Key_P; }
    ToolPreview preview() const override;

private:
    void finished(QPoint from, QPoint to) override;
    QRect cells() const;
};

} // namespace bf::editor
