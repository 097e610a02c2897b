// Building the editor's window: actions and their keys, docks, toolbars, and the wiring between
// the view, the docks, the tool box and the document.
#include "editor_window/EditorWindow.h"
#include "editor_core/EditorTexts.h"

#include "world/MapFileTexts.h"
#include <QCoreApplication>

#include "editor_core/CellCommands.h"
#include "editor_core/WorldSummary.h"
#include "editor_window/CellStatus.h"
#include "editor_window/CountsDock.h"
#include "editor_window/DockPlaces.h"
#include "editor_window/EditorAccessible.h"
#include "editor_window/EditorIcon.h"
#include "editor_window/FindingsDock.h"
#include "editor_window/LayerDock.h"
#include "editor_window/MapView.h"
#include "editor_window/MiniMapView.h"
#include "editor_window/PaletteDock.h"
#include "editor_window/PropertiesDock.h"
#include "editor_window/WindowPlacement.h"
#include "world/PlayerStart.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoView>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

namespace {

// Where a layer's eye and lock are kept in the settings.
QString layerKey(Layer layer) {
    // Gives the stem of two keys: `restoreLook` and `rememberLook` append "/shown" and "/locked",
    // so terrain's eye is kept under "layers/terrain/shown". Renaming a stem loses the stored
    // choice.
    return layer == Layer::Terrain ? QStringLiteral("layers/terrain")
                                   : QStringLiteral("layers/characters");
}

} // namespace

// The callbacks handed to the members capture `this` and read the window when they are called, not
// now. The exporter's zoom callback uses `view_`, which the body sets only later, so it must not
// run during construction.
EditorWindow::EditorWindow(Dialogs& dialogs, const QString& dataDir, QSettings& settings,
                           QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), settings_(settings), art_(loadTileArt(dataDir)),
      tools_(document_),
      files_(document_, dialogs, settings, QDir(dataDir).filePath(QStringLiteral("maps")),
             [this](const QString& territory, const QString& heroes) {
                 return overwriteAllowed(territory, heroes);
             }),
      launcher_(
          document_, dialogs, [this] { return files_.save(); }, this),
      exporter_(
          document_, tools_, art_, dialogs, [this] { return files_.worldsFolder(); },
          [this] { return view_->zoom(); }, this),
      clipboard_(document_, tools_, dialogs, this), toolActions_(tools_, this),
      askCell_([this](QPoint start) { return askCellInDialog(start, this); }) {
    // The default asker opens a real modal box over this window; `offerRecovery` puts its
    // questions through `ask_`.
    ask_ = [this](const Question& question) { return askInBox(question, this); };
    setObjectName(QStringLiteral("editorWindow"));
    setWindowIcon(editorIcon());
    document_.setUnsafeSaveWarning([this](const QString& file) {
        dialogs_.showMessage(MapFileTexts::cannotUndoInPlace(file));
    });
    view_ = new MapView(document_.world(), art_, this);
    view_->setToolBox(tools_);
    setCentralWidget(view_);
    // Labels whose size stays what it is while the pointer moves: a text of another width
    // would lay out the window again at every cell.
    cellLabel_ = new ElidedLabel(this);
    zoomBox_ = new QComboBox(this);
    changesLabel_ = new ElidedLabel(this);
    // Both numbers are given as the whole map's cell count, the largest either can be, so the
    // label reserves room for its longest text.
    changesLabel_->setWidestText(changesText(MapWidth * MapHeight, MapWidth * MapHeight));
    seedLabel_ = new QLabel(this);
    // Stays hidden until `updateSeedLabel` finds the tool box in random mode.
    seedLabel_->hide();
    // Named for what they tell; what they say now is their description.
    cellLabel_->setAccessibleName(tr("Клетка под указателем"));
    changesLabel_->setAccessibleName(tr("Изменится клеток"));
    statusBar()->setAccessibleName(tr("Строка состояния"));
    statusBar()->addWidget(cellLabel_, 1);
    statusBar()->addPermanentWidget(changesLabel_);
    statusBar()->addPermanentWidget(seedLabel_);
    statusBar()->addPermanentWidget(zoomBox_);
    // The docks come first: `buildActions` lists them in the view menu and uses `inspector_`. The
    // slots that end in `updateLayerLook` read `highlightAction_`, so the tool box must not report
    // a layer change before `buildActions` has made it.
    buildDocks();
    buildActions();
    connectDocument();
    connectView();
    connectDisk();
    connectRecovery();
    // Needs the docks, the toolbar and the checkable actions to exist, since it sets the stored
    // state on them.
    restoreLook();
    // The document already had its world before the signals were connected, so the first showing
    // of the world and its findings is called by hand.
    worldReplaced();
    updateFindings();
    nameEditorControls(*this);
    if (!art_.failures.isEmpty())
        statusBar()->showMessage(art_.failures.join(QStringLiteral("; ")));
}

EditorWindow::~EditorWindow() {
    // The undo stack says it is clean as it goes: no recovery is removed for that, and nothing
    // of the window already gone is reached.
    disconnect(&document_, nullptr, this, nullptr);
    // The undo stack is a QObject of its own, so disconnecting the document does not cover the
    // connection `connectRecovery` made to the stack.
    disconnect(&document_.undoStack(), nullptr, this, nullptr);
}

void EditorWindow::buildDocks() {
    setDockNestingEnabled(true);
    auto* miniDock = new QDockWidget(EditorTexts::minimapDock(), this);
    // `saveState` and `restoreState` recognise docks and toolbars by object name; a changed name
    // makes the stored layout pass over this dock.
    miniDock->setObjectName(QStringLiteral("miniMapDock"));
    miniMap_ = new MiniMapView(document_.world(), art_, miniDock);
    miniDock->setWidget(miniMap_);
    addDockWidget(Qt::RightDockWidgetArea, miniDock);

    layers_ = new LayerDock(this);
    addDockWidget(Qt::RightDockWidgetArea, layers_);
    palette_ = new PaletteDock(art_, this);
    addDockWidget(Qt::RightDockWidgetArea, palette_);

    // Tiled's side: the properties on the left, the counts and the history below them.
    inspector_ = new PropertiesDock(art_, this);
    addDockWidget(Qt::LeftDockWidgetArea, inspector_);
    counts_ = new CountsDock(this);
    addDockWidget(Qt::LeftDockWidgetArea, counts_);
    auto* historyDock = new QDockWidget(EditorTexts::historyDock(), this);
    historyDock->setObjectName(QStringLiteral("historyDock"));
    auto* history = new QUndoView(&document_.undoStack(), historyDock);
    history->setEmptyLabel(EditorTexts::historyStart());
    historyDock->setWidget(history);
    // Out of sight the history follows no stack: each brush step would rebuild its list.
    connect(historyDock, &QDockWidget::visibilityChanged, history, [this, history](bool visible) {
        // A null stack empties the list. When the dock is seen again it gets the stack back and
        // builds the list once, with the steps made meanwhile.
        history->setStack(visible ? &document_.undoStack() : nullptr);
    });
    addDockWidget(Qt::LeftDockWidgetArea, historyDock);
    tabifyDockWidget(counts_, historyDock);
    // The counts and the history share one place as tabs; raising the counts makes theirs the tab
    // in front.
    counts_->raise();

    findings_ = new FindingsDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, findings_);

    // Filled directly, as `brushChanged` is connected only further down and would not bring the
    // tool box's starting brush.
    palette_->showBrushes(tools_.brush(), tools_.pickedCodes(tools_.layer()));
    // The tool box holds the state and the docks only show it. A choice in the palette goes to
    // `tools_`, and `brushChanged` brings the result back to the palette, so a brush chosen
    // elsewhere is shown by the same path.
    connect(palette_, &PaletteDock::brushChosen, &tools_, &ToolBox::setBrush);
    connect(palette_, &PaletteDock::codesPicked, &tools_, &ToolBox::setPickedCodes);
    connect(layers_, &LayerDock::layerChosen, &tools_, &ToolBox::setLayer);
    connect(layers_, &LayerDock::shownToggled, &tools_, &ToolBox::setLayerShown);
    connect(layers_, &LayerDock::lockedToggled, &tools_, &ToolBox::setLayerLocked);
    connect(&tools_, &ToolBox::layerChanged, layers_, &LayerDock::showActive);
    connect(&tools_, &ToolBox::layerChanged, this, &EditorWindow::updateLayerLook);
    // Both flags are read back from the tool box, so the dock shows what was accepted. The view's
    // opacity follows, because a hidden layer is drawn with opacity 0.
    connect(&tools_, &ToolBox::layerStateChanged, this, [this](Layer layer) {
        layers_->showState(layer, tools_.layerShown(layer), tools_.layerLocked(layer));
        updateLayerLook();
    });
    connect(&tools_, &ToolBox::brushChanged, palette_, [this](const Brush& brush) {
        palette_->showBrushes(brush, tools_.pickedCodes(brush.layer));
    });
    connect(miniMap_, &MiniMapView::pointed, view_, &MapView::centreOn);
    connect(findings_, &FindingsDock::cellActivated, this, &EditorWindow::showCellOf);
    // Return or Escape in Свойства: digits and tool letters choose brushes and tools again.
    connect(inspector_, &PropertiesDock::editingEnded, view_, [this] { view_->setFocus(); });
    connect(inspector_, &PropertiesDock::valuesEdited, this,
            [this](QPoint cell, const CharacterValues& values) {
                // On a locked or hidden layer the box shows the value the character keeps, and
                // the next one placed does not take the refused value either: the command is
                // not made, as making it remembers the values.
                if (const auto refusal = tools_.layerRefusal(Layer::Characters)) {
                    // Refusing goes through the tool box, whose `refused` signal `connectView`
                    // shows in the status bar.
                    tools_.refuse(*refusal);
                    inspector_->showCell(document_.world(), cell);
                    return;
                }
                // `push` takes ownership of the command and runs its `redo` at once, so the edit
                // is applied here and needs no separate call.
                document_.undoStack().push(new EditCharacterCommand(document_, cell, values));
            });
}

void EditorWindow::buildActions() {
    // Makes an action owned by the window with its keys and slot. `triggered` carries the checked
    // state, which a slot may take, as the grid's does, or leave out. Callers may ignore the
    // returned action: the window keeps it and its keys even when no menu shows it.
    auto action = [this](const QString& text, QList<QKeySequence> keys, auto&& slot) {
        auto* a = new QAction(text, this);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, slot);
        addAction(a); // the keys work wherever the focus is in the window
        return a;
    };

    QMenu* file = menuBar()->addMenu(EditorTexts::fileMenu());
    file->addAction(
        action(EditorTexts::newMap(), {QKeySequence::New}, [this] { files_.newWorld(); }));
    file->addAction(
        action(EditorTexts::openAction(), {QKeySequence::Open}, [this] { files_.openAsked(); }));
    files_.showRecentIn(file->addMenu(EditorTexts::recentWorldsMenu()));
    file->addSeparator();
    file->addAction(
        action(EditorTexts::saveAction(), {QKeySequence::Save}, [this] { files_.save(); }));
    file->addAction(action(EditorTexts::saveAsAction(),
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                           [this] { files_.saveAs(); }));
    reloadAction_ = action(tr("Обновить с диска"), {QKeySequence(Qt::CTRL | Qt::Key_R)},
                           [this] { reloadAsked(); });
    file->addAction(reloadAction_);
    file->addAction(exporter_.action());
    file->addSeparator();
    file->addAction(launcher_.action());
    file->addSeparator();
    file->addAction(action(tr("Закрыть"), {QKeySequence(Qt::CTRL | Qt::Key_W)},
                           [this] { files_.closeWorld(); }));
    file->addAction(action(EditorTexts::quitAction(), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                           [this] { close(); }));

    QMenu* edit = menuBar()->addMenu(EditorTexts::editMenu());
    QUndoStack& stack = document_.undoStack();
    // The stack makes these two itself, so that they are enabled and named after what can be
    // undone or redone. They bypass the helper above and therefore have to be added to the window
    // separately for their keys.
    QAction* undo = stack.createUndoAction(this, EditorTexts::undoAction());
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = stack.createRedoAction(this, EditorTexts::redoAction());
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addAction(undo);
    addAction(redo);
    edit->addAction(undo);
    edit->addAction(redo);
    // F2: into Свойства, at the cursor's character's first value, without the mouse.
    edit->addAction(action(tr("Значения персонажа"), {QKeySequence(Qt::Key_F2)}, [this] {
        // Box 0 is the first value. When it is disabled there is nothing to type into, so the key
        // leaves the focus and the dock as they are.
        QLineEdit* money = inspector_->box(0);
        if (!money->isEnabled())
            return;
        // The dock may be closed or behind another tab, so it is shown and raised before the focus
        // moves. Selecting the whole text lets typing replace the old value.
        inspector_->show();
        inspector_->raise();
        money->setFocus(Qt::ShortcutFocusReason);
        money->selectAll();
    }));
    edit->addSeparator();
    edit->addAction(action(EditorTexts::layerUpAction(), {QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                           [this] { tools_.setLayer(layerAbove(tools_.layer())); }));
    edit->addAction(action(EditorTexts::layerDownAction(),
                           {QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
                           [this] { tools_.setLayer(layerBelow(tools_.layer())); }));
    clipboard_.addActions(edit);
    // The view draws the selection but does not own it: each change in the tool box hands it the
    // new region.
    connect(&tools_, &ToolBox::selectionChanged, this,
            [this](const Selection& selection) { view_->setSelection(selection.region()); });
    // In no menu, so the key is its only way in. It cancels both the tool's work and the keyboard
    // cursor's, since either may be under way.
    action(EditorTexts::cancelAction(), {QKeySequence(Qt::Key_Escape)}, [this] {
        tools_.cancel();
        view_->keyboardCursor().cancel();
    });
    // The digit keys choose a brush of the active layer: 0-5 terrain, 1-8 characters.
    for (int digit = 0; digit <= 9; ++digit)
        action(EditorTexts::brushNumber().arg(digit), {QKeySequence(Qt::Key_0 + digit)},
               [this, digit] {
                   if (!tools_.chooseDigit(digit))
                       statusBar()->showMessage(
                           EditorTexts::noSuchBrush().arg(layerName(tools_.layer())).arg(digit),
                           3000);
               });

    QToolBar* toolBar = addToolBar(EditorTexts::toolBar());
    // The name under which `saveState` keeps the toolbar's place.
    toolBar->setObjectName(QStringLiteral("toolsToolBar"));
    QMenu* toolMenu = menuBar()->addMenu(EditorTexts::toolsMenu());
    toolActions_.addTo(toolBar, toolMenu);
    connect(&tools_, &ToolBox::randomChanged, this, &EditorWindow::updateSeedLabel);
    toolBar->addSeparator();
    // The same action object as in the file menu, so its text, key and enabled state are shared by
    // both places.
    toolBar->addAction(launcher_.action());

    viewMenu_ = menuBar()->addMenu(EditorTexts::viewMenu());
    viewMenu_->addAction(action(EditorTexts::zoomInAction(),
                                {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                                [this] { view_->zoomIn(); }));
    viewMenu_->addAction(action(EditorTexts::zoomOutAction(), {QKeySequence::ZoomOut},
                                [this] { view_->zoomOut(); }));
    viewMenu_->addAction(action(EditorTexts::zoom100Action(), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                                [this] { view_->setZoom(1.0); }));
    viewMenu_->addAction(action(tr("Вся карта"), {QKeySequence(Qt::CTRL | Qt::Key_Slash)},
                                [this] { view_->zoomToFit(); }));
    // A checkable action changes its state before it emits `triggered`, so `updateLayerLook`
    // already reads the new value. Setting it from code does not emit `triggered`; `restoreLook`
    // applies the look itself for that reason.
    highlightAction_ = action(tr("Выделить текущий слой"), {QKeySequence(Qt::Key_H)},
                              [this] { updateLayerLook(); });
    highlightAction_->setCheckable(true);
    highlightAction_->setToolTip(tr("Остальные слои бледнее (H)"));
    viewMenu_->addAction(highlightAction_);
    gridAction_ = action(EditorTexts::gridAction(), {QKeySequence(Qt::CTRL | Qt::Key_G)},
                         [this](bool on) { view_->setGridShown(on); });
    gridAction_->setCheckable(true);
    viewMenu_->addAction(gridAction_);
    viewMenu_->addAction(action(EditorTexts::goToCellAction(),
                                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
                                [this] { goToCellAsked(); }));
    viewMenu_->addSeparator();
    // Finds just the docks that exist by now; one created after this loop would have no entry in
    // the menu.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        viewMenu_->addAction(dock->toggleViewAction());
    viewMenu_->addAction(toolBar->toggleViewAction());
}

void EditorWindow::connectDocument() {
    connect(&document_, &MapDocument::worldReplaced, this, &EditorWindow::worldReplaced);
    connect(&document_, &MapDocument::cellsChanged, this, &EditorWindow::cellsChanged);
    connect(&document_, &MapDocument::fileNamesChanged, this, &EditorWindow::updateTitle);
    connect(&document_, &MapDocument::findingsChanged, this, &EditorWindow::updateFindings);
    // Qt shows the modified mark where the window title has its "[*]" placeholder.
    connect(&document_, &MapDocument::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
}

void EditorWindow::connectView() {
    // The tools have the press already (the view hands it to them); the cell becomes the one
    // Свойства shows.
    connect(view_, &MapView::cellPressed, this, [this](QPoint cell) { selectCell(cell); });
    // Moving the keyboard cursor selects a cell just as a press does, so the properties follow
    // both.
    connect(view_, &MapView::cursorMoved, this, [this](QPoint cell) { selectCell(cell); });
    connect(&tools_, &ToolBox::refused, this,
            [this](const QString& why) { statusBar()->showMessage(why, 5000); });
    // The cell is remembered as well as shown, so that `cellsChanged` can renew the label when the
    // cell under a resting pointer changes. An empty value clears the label.
    connect(view_, &MapView::hovered, this, [this](std::optional<QPoint> cell) {
        hovered_ = cell;
        updateCellLabel();
    });
    connect(&tools_, &ToolBox::previewChanged, this, &EditorWindow::showChanges);
    // The minimap's frame follows the main view; in the other direction, pointing at the minimap
    // centres the main view.
    connect(view_, &MapView::viewChanged, this,
            [this] { miniMap_->setVisibleArea(view_->visibleArea()); });
    zoomBox_->setEditable(true);
    // The list keeps the fixed zoom steps: a typed percentage is applied without being added to
    // it.
    zoomBox_->setInsertPolicy(QComboBox::NoInsert);
    zoomBox_->setAccessibleName(tr("Масштаб"));
    for (const double step : MapView::zoomSteps())
        zoomBox_->addItem(tr("%1 %").arg(qRound(step * 100)));
    zoomBox_->setCurrentText(tr("%1 %").arg(100));
    // A typed value and a picked one both end in `zoomTyped`, which reads the box's text, so the
    // index that `activated` carries is not needed.
    connect(zoomBox_->lineEdit(), &QLineEdit::returnPressed, this, &EditorWindow::zoomTyped);
    connect(zoomBox_, &QComboBox::activated, this, &EditorWindow::zoomTyped);
    // Keeps the box right when the zoom changes by another way, such as the menu. A zoom of 0.5 is
    // shown as "50 %".
    connect(view_, &MapView::zoomChanged, this,
            [this](double zoom) { zoomBox_->setCurrentText(tr("%1 %").arg(qRound(zoom * 100))); });
}

void EditorWindow::zoomTyped() {
    // The box shows whole percents, so a zoom of 0.333 reads "33 %". Without the comparison below,
    // Return on that untouched text would set the zoom to 0.33.
    QString typed = zoomBox_->currentText();
    // The box's own text, rounded (Return may come here twice): the zoom stays as it is.
    if (typed == tr("%1 %").arg(qRound(view_->zoom() * 100)))
        return view_->setFocus();
    typed.remove(QLatin1Char('%'));
    typed.replace(QLatin1Char(','), QLatin1Char('.')); // the Russian decimal comma
    bool number = false;
    // The C locale reads the point as decimal mark whatever the system's language. "66,7 %" loses
    // its sign, becomes "66.7" after the comma is replaced and the spaces trimmed, and gives a
    // zoom of 0.667. Text that is no number clears `number`.
    const double percent = QLocale::c().toDouble(typed.trimmed(), &number);
    // Zero, negative values and text that is no number leave the zoom alone.
    if (number && percent > 0)
        view_->setZoom(percent / 100.0);
    // Whatever was typed, the box shows the zoom the view has.
    zoomBox_->setCurrentText(tr("%1 %").arg(qRound(view_->zoom() * 100)));
    // Gives the keyboard back to the map, so the next digit chooses a brush and is not typed into
    // the box.
    view_->setFocus();
}

void EditorWindow::updateLayerLook() {
    // Hiding wins over highlighting. With highlighting on and terrain active, terrain gets 1.0 and
    // characters 0.35; if characters are hidden they get 0.0 instead. With highlighting off, a
    // shown layer gets 1.0.
    const auto opacity = [this](Layer layer) {
        if (!tools_.layerShown(layer))
            return 0.0;
        // Dimmed enough to tell apart, clear enough to paint against.
        return highlightAction_->isChecked() && layer != tools_.layer() ? 0.35 : 1.0;
    };
    view_->setLayerOpacity(opacity(Layer::Terrain), opacity(Layer::Characters));
}

void EditorWindow::updateSeedLabel() {
    seedLabel_->setVisible(tools_.randomMode());
    // The text is set in either mode, so it names the current seed as soon as the label shows.
    seedLabel_->setText(tr("Случайно, семя: %1").arg(tools_.seed()));
}

void EditorWindow::updateTitle() {
    // The territory file's name alone decides whether the world counts as new. Otherwise both
    // names are shown without their folders.
    const QString& territory = document_.territoryFile();
    const QString name =
        territory.isEmpty()
            ? EditorTexts::newMap()
            : QStringLiteral("%1, %2").arg(QFileInfo(territory).fileName(),
                                           QFileInfo(document_.heroesFile()).fileName());
    setWindowTitle(EditorTexts::windowTitle().arg(name));
}

// Called for the first world and for each one the document reports as replaced. Views that keep
// derived pictures or counts start again from the whole world, where `cellsChanged` only renews
// parts.
void EditorWindow::worldReplaced() {
    view_->setWorld(document_.world());
    miniMap_->setWorld(document_.world());
    counts_->showWorld(document_.world());
    // The selected cell belonged to the old world. `hovered_` is kept, as the pointer has not
    // moved, and its label is read again from the new world.
    selectCell(std::nullopt);
    updateCellLabel();
    updateTitle();
    // Set here too, because a new world's clean state may equal the old one's and then there is no
    // change to signal.
    setWindowModified(!document_.isClean());
}

void EditorWindow::cellsChanged(const QList<QPoint>& cells) {
    // Without cells the bounds below would keep their starting values and give a rectangle of
    // negative size.
    if (cells.isEmpty())
        return;
    // The bounds start inside out, so the first cell sets all four. Cells (3, 5) and (7, 6) give
    // left 3, top 5, right 7, bottom 6, and so a rectangle 5 wide and 2 high; the `+ 1` counts the
    // last column and row.
    int left = MapWidth, top = MapHeight, right = -1, bottom = -1;
    bool startCell = false;
    for (QPoint c : cells) {
        left = std::min(left, c.x());
        top = std::min(top, c.y());
        right = std::max(right, c.x());
        bottom = std::max(bottom, c.y());
        startCell = startCell || c == QPoint(StartX, StartY);
    }
    // The map first, on the screen before the minimap, the counts and the texts work out what
    // follows. These repaint what the last edit put on the screen, where Qt's X backing store
    // waits for the server before it paints again; a brush step's cell, painted on its own, does
    // not wait with them.
    view_->showCellsNow({left, top, right - left + 1, bottom - top + 1});
    miniMap_->refreshCells(cells);
    // Runs after the document has changed, so the world passed in already holds the new contents
    // of these cells.
    counts_->cellsChanged(document_.world(), cells);
    if (startCell)
        findings_->showWarning(startWarning(document_.world()));
    // The label and the properties are read again only if their own cell changed; an edit
    // elsewhere leaves them alone.
    if (hovered_ && cells.contains(*hovered_))
        updateCellLabel();
    if (const auto selected = inspector_->cell(); selected && cells.contains(*selected))
        inspector_->showCell(document_.world(), selected);
}

void EditorWindow::updateCellLabel() {
    // No cell under the pointer gives an empty text, which clears the label and its description.
    cellLabel_->setText(hovered_ ? cellStatus(document_.world(), hovered_->x(), hovered_->y())
                                 : QString());
    cellLabel_->setAccessibleDescription(cellLabel_->text());
}

// The one place that sets both the view's mark and the properties' cell, which keeps them on the
// same cell. No cell clears the mark and the properties together. The choice is not stored in the
// window: others ask `inspector_->cell()`.
void EditorWindow::selectCell(std::optional<QPoint> cell) {
    view_->setMarkedCell(cell);
    inspector_->showCell(document_.world(), cell);
}

void EditorWindow::showCellOf(QPoint cell) {
    // Positions are measured in cells, so half a cell is added to aim at the middle: cell (10, 4)
    // is centred at (10.5, 4.5).
    view_->centreOn(QPointF(cell) + QPointF(0.5, 0.5));
    selectCell(cell);
}

void EditorWindow::updateFindings() {
    // The start warning is worked out from the world and is not among the document's findings, so
    // it is passed beside them. `cellsChanged` renews the warning alone when the start cell is
    // touched.
    findings_->showFindings(document_.findings(), startWarning(document_.world()));
}

void EditorWindow::goToCellAsked() {
    // The question starts from the selected cell, or from (0, 0) if there is none. A cancelled
    // question gives no cell, and a cell off the map is dropped without moving the view.
    if (const auto cell = askCell_(inspector_->cell().value_or(QPoint(0, 0))); cell && onMap(*cell))
        showCellOf(*cell);
}

void EditorWindow::restoreLook() {
    // A missing or unreadable value makes `restoreGeometry` return false, which leads to the first
    // start's placement.
    if (!restoreGeometry(settings_.value(QStringLiteral("window/geometry")).toByteArray())) {
        // The first start: the whole screen, also where no window manager maximises it.
        if (const QScreen* screen = this->screen())
            setGeometry(screen->availableGeometry());
        setWindowState(Qt::WindowMaximized);
    } else {
        // Stored on a larger screen, or under another layout of screens.
        fitOnScreensNowAndWhenShown(this);
    }
    // Restoring the layout can put floating docks back where a screen used to be, so the check for
    // lost docks has to follow it.
    restoreState(settings_.value(QStringLiteral("window/state")).toByteArray());
    dockLostDocks();
    const bool grid = settings_.value(QStringLiteral("view/grid"), false).toBool();
    gridAction_->setChecked(grid);
    // `setChecked` does not emit `triggered`, so the grid's slot does not run and the view has to
    // be told directly.
    view_->setGridShown(grid);
    highlightAction_->setChecked(settings_.value(QStringLiteral("view/highlight"), false).toBool());
    for (const Layer layer : Layers) {
        // With nothing stored, a layer starts shown and unlocked.
        const QString key = layerKey(layer);
        tools_.setLayerShown(layer, settings_.value(key + QStringLiteral("/shown"), true).toBool());
        tools_.setLayerLocked(layer,
                              settings_.value(key + QStringLiteral("/locked"), false).toBool());
    }
    // The highlight was set without its slot running, and a layer whose stored state equals its
    // present one may signal nothing, so the opacities are worked out once more here.
    updateLayerLook();
}

void EditorWindow::dockLostDocks() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // Not shown yet: a maximised window will cover its screen's free part.
    const QRect main =
        (isMaximized() || isFullScreen()) && screen() ? screen()->availableGeometry() : geometry();
    // Docked ones are left alone, as they move with the window. A floating dock judged lost
    // against the window's area and the screens goes back into the window, where it can be
    // reached.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        if (dock->isFloating() && floatingDockLost(dock->geometry(), main, screens))
            dock->setFloating(false);
}

// Writes the keys `restoreLook` reads; the two must stay in step. The grid is asked of the view
// and the layers of the tool box, which hold the state in force.
void EditorWindow::rememberLook() {
    settings_.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings_.setValue(QStringLiteral("window/state"), saveState());
    settings_.setValue(QStringLiteral("view/grid"), view_->gridShown());
    settings_.setValue(QStringLiteral("view/highlight"), highlightAction_->isChecked());
    for (const Layer layer : Layers) {
        settings_.setValue(layerKey(layer) + QStringLiteral("/shown"), tools_.layerShown(layer));
        settings_.setValue(layerKey(layer) + QStringLiteral("/locked"), tools_.layerLocked(layer));
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // False means the close must not go on, for example because the user cancelled. Ignoring the
    // event keeps the window open, and neither the settings nor the recovery are touched.
    if (!files_.settleChanges()) {
        event->ignore();
        return;
    }
    rememberLook();
    // Saved or discarded: a recovery would offer what the user chose to lose.
    if (recovery_)
        recovery_->remove();
    // `recovery_` may still be null here, since `recoveryStore` creates it on first use; then
    // there is nothing to remove before the close is accepted.
    event->accept();
}

} // namespace bf::editor_window
