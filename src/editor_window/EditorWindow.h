// The map editor's main window: the map view in the middle, the docks and toolbars around it,
// the menus, and the file handling with its unsaved-changes question. It is the glue between the
// widgets and the document with its tools; the rules live in the document and the commands.
#pragma once

#include "editor_core/DiskWatcher.h"
#include "editor_core/MapDocument.h"
#include "editor_core/RecoveryStore.h"
#include "editor_core/RecoveryTimer.h"
#include "editor_core/ToolBox.h"
#include "editor_window/EditorQuestions.h"
#include "editor_window/ElidedLabel.h"
#include "editor_window/ExportDialog.h"
#include "editor_window/GoToCellDialog.h"
#include "editor_window/RecentWorlds.h"
#include "editor_window/TileArt.h"
#include "platform/Dialogs.h"
#include "platform/Programs.h"

#include <QMainWindow>
#include <QSettings>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;

namespace bf::editor {
struct ClipboardOutcome;
} // namespace bf::editor

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

class MapView;
class MiniMapView;
class CountsDock;
class FindingsDock;
class PropertiesDock;
class LayerDock;
class PaletteDock;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    EditorWindow(Dialogs& dialogs, const QString& dataDir, QSettings& settings,
                 QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opens a pair as "Открыть…" does once the names are known; a failure is reported with the
    // file and the reason, and the document stays as it was. False on failure.
    bool openWorld(const QString& territory, const QString& heroes);
    // "Вид", where the editor's main adds the language choice.
    QMenu* viewMenu() const { return viewMenu_; }

    // The File menu's entries.
    void newWorld();
    void openAsked();
    bool save();
    bool saveAs();
    // Asks save, discard or cancel when there are unsaved changes; true when the caller may go
    // on (saved, discarded, or nothing to lose).
    bool settleChanges();
    // "Закрыть" (Ctrl+W): asks as quitting does, then leaves the editor with an empty new world.
    void closeWorld();
    // "Обновить с диска" (Ctrl+R): the world read again from its files, unsaved changes asked
    // about first.
    void reloadAsked();
    // At the start: offers the recovery that an editor which ended without saving left, to
    // restore, to open the world as saved, or to discard; a damaged one is told and kept aside.
    // True when a world was restored or opened.
    bool offerRecovery();
    // Writes the recovery of the unsaved changes now; the recovery timer calls it.
    void writeRecovery();
    // Who answers the editor's own questions: the real box unless a test answers.
    void setQuestionAsker(QuestionAsker ask) { ask_ = std::move(ask); }
    // Where recoveries are kept: the editor's data folder unless a test says, before any is made.
    void setRecoveryFolder(const QString& folder);
    RecoveryStore& recoveryStore();
    const RecoveryTimer& recoveryTimer() const { return recoveryTimer_; }
    DiskWatcher& diskWatcher() { return disk_; }
    // "Играть": saves what is not saved (a new world asks for names), then starts the game on
    // the pair. Failures are told in a box; the editor stays open.
    void play();

    MapDocument& document() { return document_; }
    ToolBox& toolBox() { return tools_; }
    MapView* view() const { return view_; }
    MiniMapView* miniMap() const { return miniMap_; }
    PaletteDock* palette() const { return palette_; }
    LayerDock* layers() const { return layers_; }
    PropertiesDock* inspector() const { return inspector_; }
    FindingsDock* findings() const { return findings_; }
    CountsDock* counts() const { return counts_; }
    ElidedLabel* cellLabel() const { return cellLabel_; }
    // Who answers Ctrl+Shift+G: the real dialog unless a test answers.
    void setCellQuestion(CellQuestion ask) { askCell_ = std::move(ask); }
    // Who answers the export's zoom: the real dialog unless a test answers.
    void setZoomQuestion(ZoomQuestion ask) { askZoom_ = std::move(ask); }
    // "Экспорт изображения…": the map, or the selection, as a PNG picture.
    void exportAsked();
    ElidedLabel* changesLabel() const { return changesLabel_; }
    // The status bar's zoom, typed into or chosen from its steps.
    QComboBox* zoomBox() const { return zoomBox_; }
    // The status bar's seed of random mode; hidden while the mode is off.
    QLabel* seedLabel() const { return seedLabel_; }
    QAction* highlightAction() const { return highlightAction_; }
    QAction* randomAction() const { return randomAction_; }
    QAction* outlineAction() const { return outlineAction_; }
    // Where "Играть" finds and starts the game: beside the editor, in ../games/ from it, then
    // on PATH, unless a test answers.
    void setPrograms(Programs& programs) { programs_ = &programs; }
    QAction* playAction() const { return playAction_; }
    // The action of a tool, for tests and the toolbar.
    QAction* toolAction(const Tool& tool) const { return toolActions_.at(&tool); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildClipboardActions(QMenu* edit);
    void clipboardDone(const ClipboardOutcome& outcome);
    void showChanges(const ToolPreview& preview);
    // The status bar's count of the cells a click would change, and of the characters it
    // would take off the map with them.
    static QString changesText(int cells, int removed);
    // H: the layers other than the active one dimmed; a hidden layer not drawn at all.
    void updateLayerLook();
    void zoomTyped();
    void updateSeedLabel();
    void buildDocks();
    void connectDocument();
    void connectView();
    void restoreLook();
    // Floating docks restored out of reach go back into the window.
    void dockLostDocks();
    void rememberLook();

    void connectDisk();
    void connectRecovery();
    void changedOutside(const QStringList& files);
    // Opens the world's files again; on success the status bar says `done`.
    void reloadWorld(const QString& done);
    // False when a file to be written was changed by another program since it was opened or
    // saved and the question about it is not answered yes.
    bool overwriteAllowed(const QString& territory, const QString& heroes);
    // Where the first save of a new world starts: beside the last world, else the working
    // folder, never among the installed sample worlds.
    QString newWorldFolder() const;

    void worldReplaced();
    void cellsChanged(const QList<QPoint>& cells);
    void showCellOf(QPoint cell);
    void selectCell(std::optional<QPoint> cell);
    void updateTitle();
    void updateCellLabel();
    void updateFindings();
    void updateRecentMenu();
    void addRecent();
    void goToCellAsked();
    // Where the first open dialog starts: the folder of the last world opened or saved.
    QString worldsFolder() const;

    Dialogs& dialogs_;
    QSettings& settings_;
    QString samplesFolder_;
    SystemPrograms ownPrograms_;
    Programs* programs_;
    RecentWorlds recent_;
    TileArt art_;
    MapDocument document_;
    ToolBox tools_;

    MapView* view_ = nullptr;
    MiniMapView* miniMap_ = nullptr;
    PaletteDock* palette_ = nullptr;
    LayerDock* layers_ = nullptr;
    PropertiesDock* inspector_ = nullptr;
    FindingsDock* findings_ = nullptr;
    CountsDock* counts_ = nullptr;
    ElidedLabel* cellLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLabel* seedLabel_ = nullptr;
    QAction* highlightAction_ = nullptr;
    QAction* randomAction_ = nullptr;
    ElidedLabel* changesLabel_ = nullptr;
    QAction* outlineAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* gridAction_ = nullptr;
    QAction* playAction_ = nullptr;
    std::map<const Tool*, QAction*> toolActions_;
    QAction* reloadAction_ = nullptr;
    std::optional<QPoint> hovered_;
    DiskWatcher disk_;
    bool askingAboutDisk_ = false;
    RecoveryTimer recoveryTimer_;
    QString recoveryFolder_;
    std::unique_ptr<RecoveryStore> recovery_;
    QuestionAsker ask_;
    CellQuestion askCell_;
    ZoomQuestion askZoom_;
};

} // namespace bf::editor_window
