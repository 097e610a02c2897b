// "Экспорт изображения…": the map, or the selection, as a PNG picture named in a save dialog
// that starts beside the world, at the zoom asked for.
#include "editor_core/EditorTexts.h"
#include "editor_window/EditorWindow.h"

#include "editor_window/MapExport.h"
#include "editor_window/MapView.h"
#include "world/MapFileTexts.h"
#include <QCoreApplication>

#include <QFileInfo>
#include <QRegularExpression>
#include <QStatusBar>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

namespace {

// Beside the world's territory, named for it: "yard-territory.txt" -> "yard.png"; a world not
// yet saved starts where the worlds are, with no name.
FileRequest pictureRequest(const QString& territory, const QString& worldsFolder) {
    const QStringList filters{EditorTexts::pngFilter(), EditorTexts::allFilesFilter()};
    if (territory.isEmpty())
        return {worldsFolder, {}, filters};
    const QFileInfo file(territory);
    QString name = file.completeBaseName();
    name.remove(QRegularExpression(QStringLiteral("[-_ ]?territory$"),
                                   QRegularExpression::CaseInsensitiveOption));
    return {file.absolutePath(),
            (name.isEmpty() ? file.completeBaseName() : name) + QStringLiteral(".png"), filters};
}

} // namespace

void EditorWindow::exportAsked() {
    const Selection& selection = tools_.selection();
    const QRegion cells =
        selection.isEmpty() ? QRegion(0, 0, MapWidth, MapHeight) : selection.region();
    auto file = dialogs_.saveFile(EditorTexts::exportTitle(),
                                  pictureRequest(document_.territoryFile(), worldsFolder()));
    if (!file)
        return;
    const auto zoom = askZoom_(qRound(view_->zoom() * 100), cells.boundingRect());
    if (!zoom)
        return;
    if (QFileInfo(*file).suffix().isEmpty())
        *file += QStringLiteral(".png");
    const QImage image = mapImage(document_.world(), art_, cells, *zoom);
    if (image.isNull()) {
        const QSize size = exportSize(cells.boundingRect(), *zoom);
        dialogs_.showMessage(EditorTexts::pictureTooBig().arg(size.width()).arg(size.height()));
        return;
    }
    if (const auto failure = savePng(image, *file)) {
        dialogs_.showMessage(MapFileTexts::cannotSave(*file, *failure));
        return;
    }
    statusBar()->showMessage(
        EditorTexts::pictureSaved().arg(image.width()).arg(image.height()).arg(*file), 5000);
}

} // namespace bf::editor_window
