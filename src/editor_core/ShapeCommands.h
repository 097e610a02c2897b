// The commands of shapes for walls: a rectangle's border and a straight line, painted with the
// brush as one step. A shape may reach off the map; only its cells on the map are painted.
#pragma once

#include "editor_core/CellCommands.h"

namespace bf::editor {

// The given cells painted with the brush (those off the map left out); text names the step.
class ShapeCommand : public CellsCommand {
public:
    ShapeCommand(MapDocument& document, const Brush& brush, const QList<QPoint>& cells,
                 const QString& text);
};

// The rectangle tool's step: rect filled, or only its border.
CellsCommand* rectangleCommand(MapDocument& document, const Brush& brush, const QRect& rect,
                               bool outline);
// The line tool's step: the cells from a to b.
CellsCommand* lineCommand(MapDocument& document, const Brush& brush, QPoint a, QPoint b);

} // namespace bf::editor
