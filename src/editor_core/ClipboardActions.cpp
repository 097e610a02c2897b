// The clipboard's keys over the selection, the stamp text and the clearing command.
#include "editor_core/ClipboardActions.h"
#include "editor_core/EditorTexts.h"

#include "editor_core/ClipboardText.h"
#include "editor_core/MapDocument.h"
#include "editor_core/StampCommands.h"
#include "editor_core/ToolBox.h"
#include <QCoreApplication>

namespace bf::editor {

namespace {

// Carries out copy, cut, paste and Delete on the active layer or on both, and reports through a
// ClipboardOutcome. A copy lifts a stamp from the document and writes it as text; a paste reads
// such text and hands the stamp to the tool box. Cut and Delete clear cells through a
// ClearCellsCommand pushed on the tool box, and a refusal of that push becomes the status.
StampLayers layersOf(const ToolBox& tools, bool bothLayers) {
    if (bothLayers)
        return BothLayers;
    return {tools.layer() == Layer::Terrain, tools.layer() == Layer::Characters};
}

QString layersName(StampLayers layers) {
    if (layers == BothLayers)
        return EditorTexts::bothLayers();
    return EditorTexts::layerNamed().arg(
        layerName(layers.terrain ? Layer::Terrain : Layer::Characters));
}

QString nothingSelected() {
    return EditorTexts::nothingSelected();
}

// What was copied or cut, as one sentence for each of the four cases.
QString carriedStatus(bool cut, StampLayers layers, int cells) {
    const QString layer = layerName(layers.terrain ? Layer::Terrain : Layer::Characters);
    if (layers == BothLayers)
        return cut ? EditorTexts::cutBothLayersCells(cells)
                   : EditorTexts::copiedBothLayersCells(cells);
    return (cut ? EditorTexts::cutLayerCells(cells) : EditorTexts::copiedLayerCells(cells))
        .arg(layer);
}

} // namespace

ClipboardOutcome copySelection(MapDocument& document, ToolBox& tools, bool bothLayers, bool cut) {
    const StampLayers layers = layersOf(tools, bothLayers);
    const LiftedStamp lifted = liftStamp(document.world(), tools.selection(), layers);
    ClipboardOutcome outcome;
    if (tools.selection().isEmpty()) {
        outcome.status = nothingSelected();
        return outcome;
    }
    // The count is of the cells the stamp carries, which can be fewer than the selected ones.
    const int carried = lifted.stamp.count();
    outcome.status = carriedStatus(cut, layers, carried);
    // This wraps the sentence already in status, so it must come after carriedStatus.
    if (lifted.leftOut > 0)
        outcome.status =
            EditorTexts::unknownCodesLeftBehind().arg(outcome.status).arg(lifted.leftOut);
    // With nothing carried, text stays unset and a cut pushes no command, but the status still
    // tells what was left behind.
    if (carried == 0)
        return outcome;
    // The text is set before the cut is pushed, so a refused cut still works as a copy.
    outcome.text = stampText(lifted.stamp);
    // Only the cells in the stamp are cleared, not the whole selection: a cell left out of the
    // text would otherwise be lost.
    if (cut)
        if (auto refusal =
                tools.push(new ClearCellsCommand(document, stampCells(lifted.stamp, lifted.origin),
                                                 layers, EditorTexts::cutCommand())))
            outcome.status = std::move(*refusal); // copied, not cut
    return outcome;
}

ClipboardOutcome pasteStamp(ToolBox& tools, const QString& text, bool bothLayers) {
    ClipboardOutcome outcome;
    const StampReading reading = readStampText(text);
    if (!reading.stamp) {
        outcome.refusal = EditorTexts::noStampOnClipboard().arg(reading.error);
        return outcome;
    }
    const StampLayers wanted = layersOf(tools, bothLayers);
    const Stamp stamp = reading.stamp->restrictedTo(wanted);
    // Good stamp text without the wanted layer is told in the status bar; refusal is kept for text
    // that is no stamp.
    if (!stamp.layers().any()) {
        outcome.status = EditorTexts::stampLacksLayer().arg(layerName(tools.layer()));
        return outcome;
    }
    tools.holdStamp(stamp);
    outcome.status = EditorTexts::stampInHand()
                         .arg(stamp.width())
                         .arg(stamp.height())
                         .arg(layersName(stamp.layers()));
    return outcome;
}

ClipboardOutcome deleteSelection(MapDocument& document, ToolBox& tools) {
    ClipboardOutcome outcome;
    if (tools.selection().isEmpty()) {
        outcome.status = nothingSelected();
        return outcome;
    }
    const StampLayers layers = layersOf(tools, false);
    // Delete passes every selected cell, where a cut passes just those its stamp carries.
    if (auto refusal = tools.push(new ClearCellsCommand(document, tools.selection().cells(), layers,
                                                        EditorTexts::deleteCommand())))
        outcome.status = std::move(*refusal);
    return outcome;
}

} // namespace bf::editor
