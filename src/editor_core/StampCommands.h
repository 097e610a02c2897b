// The undo steps of the clipboard: a stamp put down, and cells cleared by a cut or Delete. Each
// is one step, edits only cells of the map and leaves characters only on Ground.
#pragma once

#include "editor_core/CellCommands.h"
#include "editor_core/Stamp.h"

namespace bf::editor {

// The stamp's cells with their top-left at topLeft; cells off the map are left out. Terrain
// other than Ground put down under a character removes it; a carried character is placed only
// where the cell is Ground after the paste.
class PasteStampCommand : public CellsCommand {
public:
    PasteStampCommand(MapDocument& document, const Stamp& stamp, QPoint topLeft);
};

// The cells on these layers cleared: Ground on Terrain, no character on Characters. text names
// the step ("Вырезать", "Удалить").
class ClearCellsCommand : public CellsCommand {
public:
    ClearCellsCommand(MapDocument& document, const QList<QPoint>& cells, StampLayers layers,
                      const QString& text);
};

// The cells a stamp with its top-left at topLeft would put down, on the map or off it.
QList<QPoint> stampCells(const Stamp& stamp, QPoint topLeft);

} // namespace bf::editor
