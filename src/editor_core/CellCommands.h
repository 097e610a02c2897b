// One undo command per kind of edit. Each works out its cell edits from the world as it stands
// when it is made, so pushing it onto the document's stack does the edit and undo restores the
// world exactly. A command that would change nothing is obsolete and is dropped by the stack.
//
// Rules every command keeps: a character is placed only on Ground; terrain other than Ground
// painted under a character removes the character in the same step; cells it does not paint
// keep whatever codes they hold, unknown ones included. Only cells (0..99, 0..99) are edited.
#pragma once

#include "editor_core/Brush.h"
#include "editor_core/CellEdits.h"
#include "editor_core/CellGeometry.h"
#include "editor_core/CharacterValues.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QUndoCommand>
#include <vector>

namespace bf::editor {

class MapDocument;

// Ids of the commands that merge: the segments of one stroke become one step.
enum CommandId { PaintStrokeId = 1, EraseStrokeId = 2 };

// Shared undo and redo: the edits applied to the document.
class CellsCommand : public QUndoCommand {
public:
    void undo() override;
    void redo() override;
    // What the command changes, also before it is pushed: a preview counts it.
    const CellEdits& edits() const { return edits_; }

protected:
    CellsCommand(MapDocument& document, const QString& text);
    // Call at the end of a constructor: an empty edit makes the command obsolete.
    void finish();

    MapDocument& document_;
    CellEdits edits_;
};

// A stroke's segment: the segments of one stroke, each pushed as it is drawn, merge into one
// step.
class StrokeCommand : public CellsCommand {
public:
    bool mergeWith(const QUndoCommand* other) override;

protected:
    StrokeCommand(MapDocument& document, const QString& text, int stroke)
        : CellsCommand(document, text), stroke_(stroke) {}

private:
    int stroke_;
};

// Painting with the brush (tool B): the given cells, in order.
class PaintStrokeCommand : public StrokeCommand {
public:
    PaintStrokeCommand(MapDocument& document, const Paint& paint, const QList<QPoint>& cells,
                       int stroke);
    PaintStrokeCommand(MapDocument& document, const Brush& brush, const QList<QPoint>& cells,
                       int stroke)
        : PaintStrokeCommand(document, Paint(brush), cells, stroke) {}
    int id() const override { return PaintStrokeId; }
};

// The eraser (tool E): on Characters the character goes; on Terrain the cell becomes Ground.
class EraseStrokeCommand : public StrokeCommand {
public:
    EraseStrokeCommand(MapDocument& document, Layer layer, const QList<QPoint>& cells, int stroke);
    int id() const override { return EraseStrokeId; }
};

// The rectangle (tool P): every cell of rect (clipped to the map) painted with the brush.
class RectangleCommand : public CellsCommand {
public:
    RectangleCommand(MapDocument& document, const Paint& paint, const QRect& rect);
    RectangleCommand(MapDocument& document, const Brush& brush, const QRect& rect)
        : RectangleCommand(document, Paint(brush), rect) {}
};

// The bucket fill (tool F) from a cell: on Terrain the 4-connected region of the start cell's
// terrain code; on Characters the 4-connected region of empty Ground cells. Its region is that
// of the start cell whatever codes the paint puts down.
class FillCommand : public CellsCommand {
public:
    FillCommand(MapDocument& document, const Paint& paint, QPoint start);
    FillCommand(MapDocument& document, const Brush& brush, QPoint start)
        : FillCommand(document, Paint(brush), start) {}
};

// The inspector: new values for the character at cell; one changed value names itself and its
// old and new number in the history ("Деньги (3, 3): 10 → 500"). Standings fixed by the kind's
// preset stay as the game sets them. The values become those of the next character of its kind.
class EditCharacterCommand : public CellsCommand {
public:
    EditCharacterCommand(MapDocument& document, QPoint cell, const CharacterValues& values);
};

// Puts the brush on one cell (on the map) as every painting command does: on Terrain the code,
// and a character on a cell that stops being Ground goes; on Characters a character of the
// brush's kind, only on Ground. A cell that already holds the brush's kind is left as it is, so
// a drag keeps the values there.
void paintCell(const MapDocument& document, CellEdits& edits, const Brush& brush, int x, int y);
// What paintCell would record for the cell, without recording it: whether the cell changes, and
// whether its character goes. A preview counts a brush's cells so at every move of the pointer.
struct PaintedCell {
    bool changes = false;
    bool removesCharacter = false;
};
PaintedCell paintedCell(const MapDocument& document, const Brush& brush, int x, int y);

// The region a fill from start covers, in the order it is reached; empty where a fill does
// nothing (outside the map; on Characters a cell that is not empty Ground).
QList<QPoint> fillRegion(const World& world, Layer layer, QPoint start);
// The same cells numbered as in CellEdits.
std::vector<int> fillCells(const World& world, Layer layer, QPoint start);

// The characters an edit takes off the map (terrain painted over them), for the preview.
int removedCharacters(const CellEdits& edits);

} // namespace bf::editor
