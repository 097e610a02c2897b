// The clipboard's keys over the selection, the stamp text and the clearing command.
#include "editor_core/ClipboardActions.h"

#include "editor_core/ClipboardText.h"
#include "editor_core/MapDocument.h"
#include "editor_core/StampCommands.h"
#include "editor_core/ToolBox.h"

namespace bf::editor {

namespace {

StampLayers layersOf(const ToolBox& tools, bool bothLayers) {
    if (bothLayers)
        return BothLayers;
    return {tools.layer() == Layer::Terrain, tools.layer() == Layer::Characters};
}

QString layersName(StampLayers layers) {
    if (layers == BothLayers)
        return QStringLiteral("оба слоя");
    return QStringLiteral("слой «%1»")
        .arg(layerName(layers.terrain ? Layer::Terrain : Layer::Characters));
}

const QString NothingSelected =
    QStringLiteral("Ничего не выделено: выделите клетки инструментом «Выделение» (R)");

} // namespace

ClipboardOutcome copySelection(MapDocument& document, ToolBox& tools, bool bothLayers, bool cut) {
    const StampLayers layers = layersOf(tools, bothLayers);
    const LiftedStamp lifted = liftStamp(document.world(), tools.selection(), layers);
    ClipboardOutcome outcome;
    if (tools.selection().isEmpty()) {
        outcome.status = NothingSelected;
        return outcome;
    }
    const int carried = lifted.stamp.count();
    outcome.status = QStringLiteral("%1: %2, клеток: %3")
                         .arg(cut ? QStringLiteral("Вырезано") : QStringLiteral("Скопировано"),
                              layersName(layers))
                         .arg(carried);
    if (lifted.leftOut > 0)
        outcome.status += QStringLiteral("; клеток с кодами, которых игра не знает, оставлено: %1")
                              .arg(lifted.leftOut);
    if (carried == 0)
        return outcome;
    outcome.text = stampText(lifted.stamp);
    if (cut)
        if (auto refusal =
                tools.push(new ClearCellsCommand(document, stampCells(lifted.stamp, lifted.origin),
                                                 layers, QStringLiteral("Вырезать"))))
            outcome.status = std::move(*refusal); // copied, not cut
    return outcome;
}

ClipboardOutcome pasteStamp(ToolBox& tools, const QString& text, bool bothLayers) {
    ClipboardOutcome outcome;
    const StampReading reading = readStampText(text);
    if (!reading.stamp) {
        outcome.refusal =
            QStringLiteral("В буфере обмена нет штампа карты: %1.").arg(reading.error);
        return outcome;
    }
    const StampLayers wanted = layersOf(tools, bothLayers);
    const Stamp stamp = reading.stamp->restrictedTo(wanted);
    if (!stamp.layers().any()) {
        outcome.status = QStringLiteral("В штампе нет слоя «%1»; Ctrl+Shift+V вставляет его слои")
                             .arg(layerName(tools.layer()));
        return outcome;
    }
    tools.holdStamp(stamp);
    outcome.status = QStringLiteral("Штамп %1 × %2, %3: щелчок ставит его, X и Y отражают, Escape "
                                    "или правая кнопка убирают")
                         .arg(stamp.width())
                         .arg(stamp.height())
                         .arg(layersName(stamp.layers()));
    return outcome;
}

ClipboardOutcome deleteSelection(MapDocument& document, ToolBox& tools) {
    ClipboardOutcome outcome;
    if (tools.selection().isEmpty()) {
        outcome.status = NothingSelected;
        return outcome;
    }
    const StampLayers layers = layersOf(tools, false);
    if (auto refusal = tools.push(new ClearCellsCommand(document, tools.selection().cells(), layers,
                                                        QStringLiteral("Удалить"))))
        outcome.status = std::move(*refusal);
    return outcome;
}

} // namespace bf::editor
