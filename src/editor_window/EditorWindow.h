// The map editor's main window: the map view in the middle, the docks and toolbars around it,
// the menus, wired to its parts (the files, the clipboard, the tools' actions, the export and
// "Играть"). It is the glue between the widgets and the document with its tools; the rules live
// in the document and the commands.
#pragma once

#include "editor_core/DiskWatcher.h"
#include "editor_core/MapDocument.h"
#include "editor_core/RecoveryStore.h"
#include "editor_core/RecoveryTimer.h"
#include "editor_core/ToolBox.h"
#include "editor_window/ClipboardManager.h"
#include "editor_window/EditorQuestions.h"
#include "editor_window/ElidedLabel.h"
#include "editor_window/FileManager.h"
#include "editor_window/GameLauncher.h"
#include "editor_window/GoToCellDialog.h"
#include "editor_window/PictureExporter.h"
#include "editor_window/TileArt.h"
#include "editor_window/ToolActions.h"
#include "platform/Dialogs.h"

#include <QMainWindow>
#include <QSettings>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;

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

    // The File menu's work: new, open, save, close and the recent worlds.
    FileManager& files() { return files_; }
    // "Вид", where the editor's main adds the language choice.
    QMenu* viewMenu() const { return viewMenu_; }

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
    const RecoveryTimer& recoveryTimer() const { return recoveryTimer_; }
    DiskWatcher& diskWatcher() { return disk_; }
    // "Играть".
    GameLauncher& launcher() { return launcher_; }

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
    // "Экспорт изображения…".
    PictureExporter& exporter() { return exporter_; }
    ElidedLabel* changesLabel() const { return changesLabel_; }
    // The status bar's zoom, typed into or chosen from its steps.
    QComboBox* zoomBox() const { return zoomBox_; }
    // The status bar's seed of random mode; hidden while the mode is off.
    QLabel* seedLabel() const { return seedLabel_; }
    QAction* highlightAction() const { return highlightAction_; }
    // The tools' actions on the tool bar and in the Tools menu.
    const ToolActions& toolActions() const { return toolActions_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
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
    // "Обновить с диска" (Ctrl+R): the world read again from its files, unsaved changes asked
    // about first.
    void reloadAsked();
    // Made on first use, in the folder set by then.
    RecoveryStore& recoveryStore();
    void connectRecovery();
    void changedOutside(const QStringList& files);
    // Opens the world's files again; on success the status bar says `done`.
    void reloadWorld(const QString& done);
    // False when a file to be written was changed by another program since it was opened or
    // saved and the question about it is not answered yes.
    bool overwriteAllowed(const QString& territory, const QString& heroes);

    void worldReplaced();
    void cellsChanged(const QList<QPoint>& cells);
    void showCellOf(QPoint cell);
    void selectCell(std::optional<QPoint> cell);
    void updateTitle();
    void updateCellLabel();
    void updateFindings();
    void goToCellAsked();

    Dialogs& dialogs_;
    QSettings& settings_;
    TileArt art_;
    MapDocument document_;
    ToolBox tools_;
    FileManager files_;
    GameLauncher launcher_;
    PictureExporter exporter_;
    ClipboardManager clipboard_;
    ToolActions toolActions_;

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
    ElidedLabel* changesLabel_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* gridAction_ = nullptr;
    QAction* reloadAction_ = nullptr;
    std::optional<QPoint> hovered_;
    DiskWatcher disk_;
    bool askingAboutDisk_ = false;
    RecoveryTimer recoveryTimer_;
    QString recoveryFolder_;
    std::unique_ptr<RecoveryStore> recovery_;
    QuestionAsker ask_;
    CellQuestion askCell_;
};

} // namespace bf::editor_window
