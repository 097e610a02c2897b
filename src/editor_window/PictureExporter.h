// "Экспорт изображения…": the map, or the selection, as a PNG picture named in a save dialog
// that starts beside the world, at the zoom asked for; its action is the File menu's.
#pragma once

#include "editor_core/MapDocument.h"
#include "editor_core/ToolBox.h"
#include "editor_window/ExportDialog.h"
#include "editor_window/TileArt.h"
#include "platform/Dialogs.h"

#include <functional>

class QAction;
class QMainWindow;

namespace bf::editor_window {

class PictureExporter {
public:
    // `worldsFolder`: where a world not yet saved starts; `zoom`: the view's, proposed. The
    // action belongs to `window`, whose status bar tells the picture saved.
    PictureExporter(const bf::editor::MapDocument& document, const bf::editor::ToolBox& tools,
                    const TileArt& art, Dialogs& dialogs, std::function<QString()> worldsFolder,
                    std::function<double()> zoom, QMainWindow* window);

    void exportAsked();
    // Who answers the export's zoom: the real dialog unless a test answers.
    void setZoomQuestion(ZoomQuestion ask) { askZoom_ = std::move(ask); }
    // Ctrl+Shift+E.
    QAction* action() const { return action_; }

private:
    const bf::editor::MapDocument& document_;
    const bf::editor::ToolBox& tools_;
    const TileArt& art_;
    Dialogs& dialogs_;
    std::function<QString()> worldsFolder_;
    std::function<double()> zoom_;
    QMainWindow* window_;
    ZoomQuestion askZoom_;
    QAction* action_;
};

} // namespace bf::editor_window
