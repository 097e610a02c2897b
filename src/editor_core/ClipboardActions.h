// Copy, cut, paste and Delete on the selection, on the active layer or (Shift) on both: what
// each does to the document and the tool box, and what the window tells and puts on the
// clipboard. Every cut and Delete is one undo step; a paste holds a stamp until it is put down.
#pragma once

#include <QString>
#include <optional>

namespace bf::editor {

class MapDocument;
class ToolBox;

struct ClipboardOutcome {
    std::optional<QString> text;    // for the clipboard
    QString status;                 // for the status bar
    std::optional<QString> refusal; // a paste refused, told in a box
};

// Ctrl+C, and with cut Ctrl+X: the selected cells as the clipboard's stamp text; a cut clears
// the cells it carries (Ground on Terrain, no character on Characters).
ClipboardOutcome copySelection(MapDocument& document, ToolBox& tools, bool bothLayers, bool cut);
// Ctrl+V: the stamp of the text, of its active layer's part or all of it, held under the
// pointer. Text that is no stamp is refused with the reason.
ClipboardOutcome pasteStamp(ToolBox& tools, const QString& text, bool bothLayers);
// Delete: the selected cells of the active layer cleared.
ClipboardOutcome deleteSelection(MapDocument& document, ToolBox& tools);

} // namespace bf::editor
