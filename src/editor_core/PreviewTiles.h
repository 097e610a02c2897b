// The previews of the painting tools, the stamp and the fill: the tiles each would put down on
// the map and the cells its edit would change, as the command it would push changes them.
#pragma once

#include "editor_core/Brush.h"
#include "editor_core/Stamp.h"
#include "editor_core/ToolPreview.h"

#include <QList>
#include <cstdint>
#include <vector>

namespace bf::editor {

class CellsCommand;
class MapDocument;

// The paint's tiles on these cells (those on the map): its terrain, or its character where the
// cell is Ground; `command` is the edit a click would push, whose changed cells and removed
// characters are counted.
ToolPreview brushPreview(const MapDocument& document, const Paint& paint,
                         const QList<QPoint>& cells, const CellsCommand& command);
// The same for cells given once each, counted cell by cell as the brush's stroke would change
// them, without making its command: the brush's preview follows every move of the pointer.
ToolPreview brushPreview(const MapDocument& document, const Paint& paint,
                         const QList<QPoint>& cells);
// The fill from start (a cell of the map) with the paint's tiles over its region, given as a
// mark per cell numbered as in CellEdits (none for a cell no fill starts from), in the order of
// the map: a move within the region shows the same preview and paints nothing again.
ToolPreview fillPreview(MapDocument& document, const Paint& paint, QPoint start,
                        const std::vector<std::uint8_t>& inside);
// The stamp with its top-left at topLeft.
ToolPreview stampPreview(MapDocument& document, const Stamp& stamp, QPoint topLeft);

} // namespace bf::editor
