// What a click of the active tool would do, shown before it happens: the tiles it would put
// down, drawn translucent under the pointer, the cells of a drag under way, outlined, and how
// many cells the click would change and how many characters it would take away, for the status
// bar.
#pragma once

#include <QPoint>
#include <QRegion>
#include <cstdint>
#include <optional>
#include <vector>

namespace bf::editor {

// A cell of the map with what the click would put there: a terrain code and a character kind,
// 0 for a layer it leaves alone.
struct PreviewTile {
    QPoint cell;
    std::int32_t terrain = 0;
    std::int32_t character = 0;
    friend bool operator==(const PreviewTile&, const PreviewTile&) = default;
};

struct ToolPreview {
    QRegion cells; // outlined: a rectangle or selection being dragged; one unit a cell
    std::vector<PreviewTile> tiles;
    std::optional<int> changes; // cells the click would change; none where a click does nothing
    int removed = 0;            // characters the click would take off the map with their cells

    bool isEmpty() const { return cells.isEmpty() && tiles.empty() && !changes; }
    // The cells its tiles cover, which are all a tile paints; the outline of `cells` straddles
    // their edges.
    QRect tileBounds() const;
    friend bool operator==(const ToolPreview&, const ToolPreview&) = default;
};

} // namespace bf::editor
