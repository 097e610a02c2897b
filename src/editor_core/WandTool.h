// W, the magic wand: selects the cells connected to the clicked one that hold the same terrain
// or character kind on the active layer.
#pragma once

#include "editor_core/SameCells.h"

namespace bf::editor {

class WandTool : public SameCellsTool {
public:
    using SameCellsTool::SameCellsTool;
    QString name() const override;
    int key() const override { return Qt::Key_W; }
    QString iconText() const override;

protected:
    bool connected() const override { return true; }
};

} // namespace bf::editor
