// F: fills on press, in random mode with the picked codes cell by cell. The region under the
// pointer is found once and kept while the pointer stays inside it and the cells stay as they
// are, with its preview for the paint it was made with: a move within a region of thousands of
// cells costs a look-up.
#pragma once

#include "editor_core/Brush.h"
#include "editor_core/Tool.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace bf::editor {

class FillTool : public Tool {
public:
    using Tool::Tool;
    QString name() const override;
    int key() const override { return Qt::Key_F; }
    void press(const CellEvent& event) override;
    void move(const CellEvent&) override {}
    void release(const CellEvent&) override {}
    ToolPreview preview() const override;
    void documentChanged() override;

private:
    struct Region {
        Layer layer;
        std::vector<std::uint8_t> inside; // a mark per cell, numbered as in CellEdits
        QPoint start;
        std::optional<Paint> paint; // the one `preview` was made for
        ToolPreview preview;
    };
    mutable std::optional<Region> region_;
};

} // namespace bf::editor
