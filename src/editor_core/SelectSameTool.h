// S, select same: selects every cell of the map that holds the clicked cell's terrain or
// character kind on the active layer, wherever it lies.
#pragma once

#include "editor_core/SameCells.h"

namespace bf::editor {

class SelectSameTool : public SameCellsTool {
public:
    using SameCellsTool::SameCellsTool;
    QString name() const override;
    int key() const override { return Qt::Key_S; }
    QString iconText() const override;

protected:
    bool connected() const override { return false; }
};

} // namespace bf::editor
