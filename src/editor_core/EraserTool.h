// E: as the brush, erasing.
#pragma once

#include "editor_core/StrokeTool.h"

namespace bf::editor {

// Supplies what is particular to erasing, namely the edit, its preview, the name and the key;
// press, move and release come from StrokeTool.
class EraserTool : public StrokeTool {
public:
    using StrokeTool::StrokeTool;
    QString name() const override;
    int key() const override { return Qt::Key_E; }
    ToolPreview preview() const override;

protected:
    void edit(const QList<QPoint>& cells, int stroke) override;
};

} // namespace bf::editor
