// The map editor's window as a user meets it: a one-cell brush step from the pointer's move on
// the view through the tools, the command, the docks and the view's repaint, against the same
// move on a bare widget that pushes a bare command and repaints one cell; a 50 x 50 paste against
// a bare copy into two grids and one repaint of the cells, an overview and the counts; opening a
// pair with 10 100 findings against a bare read of the same bytes with the same findings made and
// listed bare.
#include "BareFindings.h"
#include "BareMaps.h"
#include "Fixture.h"
#include "Paired.h"

#include "editor_core/CellCommands.h"
#include "editor_core/StampCommands.h"
#include "editor_window/EditorWindow.h"
#include "editor_window/FindingsDock.h"
#include "editor_window/MapView.h"
#include "findings/ReportTexts.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QUndoStack>
#include <QWidget>
#include <QWindow>
#include <array>
#include <functional>

namespace bf::bench {

namespace {

// The cell under a widget position (QPoint's own division rounds).
QPoint cellUnder(QPointF pos) {
    return {int(pos.x()) / CellSize, int(pos.y()) / CellSize};
}

// Everything an event left to do: posted events, zero timers (an item view's delayed layout) and
// the repaint, so that none of it falls into the other side's time. The passes end with the
// first that finds nothing to do (the cap is for a window that never goes idle).
void settle() {
    QAbstractEventDispatcher* const events = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 20 && events->processEvents(QEventLoop::AllEvents); ++pass) {
    }
}

void showAndWait(QWidget& widget) {
    widget.show();
    while (!widget.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

// An editor window on the real data folder, its settings in the scratch folder.
struct Editor {
    Editor()
        : settings(scratch().filePath(QStringLiteral("editor.ini")), QSettings::IniFormat),
          window(dialogs, dataDir(), settings) {
        window.setRecoveryFolder(scratch().filePath(QStringLiteral("recovery")));
        showAndWait(window);
    }
    SilentDialogs dialogs;
    QSettings settings;
    editor_window::EditorWindow window;
};

// What a brush step changes, painted bare where it was asked to: the cell's tile and, for the
// row with the docks, the two counts it changes and the minimap's 2 x 2 pixels, scaled up.
class BareCanvas : public QWidget {
public:
    static constexpr QRect Counts[2] = {{0, 700, 80, 20}, {0, 720, 80, 20}};
    static constexpr QRect Overview{600, 600, 200, 200};

    BareCanvas()
        : tile_(QPixmap(dataDir() + QStringLiteral("texture2.bmp"))),
          overview_(MapWidth, MapHeight, QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        overview_.fill(Qt::darkGreen);
    }

    // The counts and the pixels of a step at cell: the wall count is 1 or 2.
    void showStep(QPoint cell, bool wall) {
        counts_[0] = MapWidth * MapHeight - (wall ? 2 : 1);
        counts_[1] = wall ? 2 : 1;
        update(Counts[0]);
        update(Counts[1]);
        for (int x = cell.x(); x < cell.x() + 2; ++x)
            for (int y = cell.y(); y < cell.y() + 2; ++y)
                overview_.setPixel(x, y, wall ? qRgb(255, 0, 0) : qRgb(0, 100, 0));
        const int scale = Overview.width() / MapWidth;
        update(QRect(Overview.topLeft() + cell * scale, QSize(2, 2) * scale));
    }

    // What a move with the left button held does: the step at the cell under the pointer.
    std::function<void(QPoint cell)> onStep;

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        if (onStep && (event->buttons() & Qt::LeftButton))
            onStep(cellUnder(event->position()));
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect dirty = event->rect();
        if (!dirty.intersects(Overview) && !dirty.intersects(Counts[0]) &&
            !dirty.intersects(Counts[1]))
            painter.drawPixmap(dirty.topLeft(), tile_);
        for (int i = 0; i < 2; ++i)
            if (dirty.intersects(Counts[i])) {
                painter.fillRect(Counts[i], Qt::white);
                painter.drawText(Counts[i], Qt::AlignRight, QString::number(counts_[i]));
            }
        if (dirty.intersects(Overview))
            painter.drawImage(Overview, overview_);
    }

private:
    QPixmap tile_;
    QImage overview_;
    int counts_[2] = {};
};

// A step set by a function; the steps of one stroke merge.
class BareStepCommand : public QUndoCommand {
public:
    using Set = std::function<void(bool wall)>;
    BareStepCommand(const Set& set, bool wall) : set_(set), to_(wall) {}
    void redo() override { set_(to_); }
    void undo() override { set_(!to_); }
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override {
        to_ = static_cast<const BareStepCommand*>(other)->to_;
        return true;
    }

private:
    const Set& set_;
    bool to_;
};

// A move to a cell with the left button held, as the window system gives it.
void moveHeld(QWidget* target, QPoint pos) {
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), target->mapToGlobal(QPointF(pos)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void pressOrRelease(QWidget* target, QEvent::Type type, QPoint pos) {
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void brushStepRow(benchmark::State& state, bool docks, double target) {
    Editor editor;
    if (!docks)
        for (QDockWidget* dock : editor.window.findChildren<QDockWidget*>())
            dock->close();
    QCoreApplication::processEvents();
    editor::MapDocument& document = editor.window.document();
    editor::ToolBox& tools = editor.window.toolBox();
    // A wall elsewhere, so that the step changes the counts of two rows and adds or drops none.
    document.undoStack().push(
        new editor::PaintStrokeCommand(document, {editor::Layer::Terrain, Wall}, {{10, 10}}, 0));
    settle();
    // Each step is the move of a stroke from (3, 4), where it was pressed, to (3, 3), in sight;
    // the strokes paint Wall and Ground in turn, so every step changes its cell.
    const QPoint cell(3, 3), pressed(3, 4);
    const auto centre = [](QPoint c) { return c * CellSize + QPoint(CellSize, CellSize) / 2; };
    QWidget* const view = editor.window.view()->viewport();
    BareCanvas canvas;
    canvas.resize(view->size().expandedTo({800, 800}));
    showAndWait(canvas);
    QUndoStack bareStack;
    World bare;
    bool wall = true;
    const BareStepCommand::Set set = [&](bool toWall) {
        bare.Territory[cell.x()][cell.y()].Kind = toWall ? Wall : Ground;
        canvas.update(QRect(cell * CellSize, QSize(CellSize, CellSize)));
        if (docks)
            canvas.showStep(cell, toWall);
    };
    canvas.onStep = [&](QPoint at) {
        if (at == cell)
            bareStack.push(new BareStepCommand(set, wall));
    };
    Paired pair(state, target);
    for (auto _ : state) {
        // The stroke before the step, not timed: the pointer pressed on the cell beside.
        tools.setBrush({editor::Layer::Terrain, wall ? std::int32_t{Wall} : std::int32_t{Ground}});
        pressOrRelease(view, QEvent::MouseButtonPress, centre(pressed));
        moveHeld(canvas.window(), centre(pressed));
        settle();
        pair.run(
            [&] {
                moveHeld(view, centre(cell));
                settle();
            },
            [&] {
                moveHeld(&canvas, centre(cell));
                settle();
            });
        pressOrRelease(view, QEvent::MouseButtonRelease, centre(cell));
        wall = !wall;
    }
    if (document.world().Territory[cell.x()][cell.y()].Kind != (wall ? Ground : Wall))
        state.SkipWithError("the pointer's move did not paint the cell");
}

void BrushStep_oneCell(benchmark::State& state) {
    brushStepRow(state, false, 1.5);
}
void BrushStep_oneCell_docks(benchmark::State& state) {
    brushStepRow(state, true, 1.5);
}

// Heroes lines of 16 values each (no findings), or of 15 (a finding on each line that is
// stored, and one on each of row 100, where nothing is: 10 100 in all), over a territory of
// Ground.
QString heroesOf(const QByteArray& line, const QByteArray& lastLine, const QString& name) {
    QByteArray bytes;
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y)
            bytes += line;
        bytes += lastLine;
    }
    return writeScratch(name, bytes);
}

// The same open bare: both files read, the terrain filled, the heroes parsed with their
// 10 100 findings made, and the findings listed in a plain list view the size of the dock's,
// with its title, until it is idle.
void OpenFindings_10100(benchmark::State& state) {
    const QByteArray whole = "55,-12345,12345,-1234,1234,-12,12,-12,12,55,-1,2,-3,4,-5,6\r\n";
    const QByteArray short15 = "55,-12345,12345,-1234,1234,-12,12,-12,12,55,-1,2,-3,4,-5\r\n";
    const QString none =
        heroesOf(whole, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n", QStringLiteral("findings-none.txt"));
    const QString many = heroesOf(short15, short15, QStringLiteral("findings-many.txt"));
    Editor editor;
    // Through the window's document, so that the window follows as it does on "Открыть…";
    // the list of recent worlds that "Открыть…" also writes to the disk is left out.
    editor::MapDocument& document = editor.window.document();
    document.open(groundTerritoryFile(), many);
    state.counters["findings"] = double(document.findings().size());
    settle();
    const QListView* const shown = editor.window.findings()->findChild<QListView*>();
    QListView bareList;
    bareList.setUniformItemSizes(true);
    bareList.setWordWrap(false);
    bareList.setTextElideMode(Qt::ElideRight);
    BareFindingsModel bareModel(QFileInfo(many).fileName());
    bareList.setModel(&bareModel);
    bareList.resize(shown->size());
    showAndWait(bareList);
    const findings::ReportTexts& words = findings::russianReportTexts();
    const BareTexts texts{words.fewValues, words.dropped};
    std::vector<BareFinding> bareFound;
    World bare;
    bareTerritory(bare, readBare(groundTerritoryFile().toStdString().c_str()));
    bareHeroesFindings(bare, readBare(many.toStdString().c_str()), texts, bareFound);
    state.counters["bare_findings"] = double(bareFound.size());
    document.open(groundTerritoryFile(), none);
    state.counters["without"] = double(document.findings().size());
    bareModel.setFindings({});
    settle();
    const std::string territoryPath = groundTerritoryFile().toStdString();
    const std::string manyPath = many.toStdString();
    Paired pair(state, 1.2);
    for (auto _ : state)
        pair.run(
            [&] {
                document.open(groundTerritoryFile(), many);
                settle();
            },
            [&] {
                bareTerritory(bare, readBare(territoryPath.c_str()));
                bareHeroesFindings(bare, readBare(manyPath.c_str()), texts, bareFound);
                bareList.setWindowTitle(QStringLiteral("Findings (%1)").arg(bareFound.size()));
                bareModel.setFindings(std::move(bareFound));
                settle();
            });
}

// The least of a view of the map and of the docks that follow its cells: each cell asked for
// drawn with its code's tile, one `drawImage` a cell, in a view as large as the editor's; beside
// it an overview of one pixel a cell, scaled up, and the count of each code as a number.
class BareTiles : public QWidget {
public:
    static constexpr QSize Overview{200, 200};

    BareTiles(const World& world, QSize view)
        : world_(world), view_(QPoint(0, 0), view),
          overview_(MapWidth, MapHeight, QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(view + QSize(Overview.width(), 0));
        // In the pixels' own format, so that a tile is put down as a copy.
        for (int k = 0; k < 6; ++k)
            tiles_[std::size_t(k)] = QImage(dataDir() + QStringLiteral("texture%1.bmp").arg(k + 1))
                                         .convertToFormat(QImage::Format_RGB32);
        overview_.fill(Colours[0]);
        counts_[0] = MapWidth * MapHeight;
    }

    // A cell's code changed in the world: its count and its overview pixel follow.
    void changed(int x, int y, std::int32_t before) {
        const std::int32_t after = world_.Territory[x][y].Kind;
        --counts_[std::size_t(before - Ground)];
        ++counts_[std::size_t(after - Ground)];
        overview_.setPixel(x, y, Colours[std::size_t(after - Ground)]);
    }
    // After the changes of these cells: one repaint of the cells, the overview and the counts.
    void repaintCells(QRect cells) {
        update(QRect(cells.topLeft() * CellSize, cells.size() * CellSize).intersected(view_));
        const int scale = Overview.width() / MapWidth;
        update(QRect(overviewAt() + cells.topLeft() * scale, cells.size() * scale));
        for (std::size_t k = 0; k < counts_.size(); ++k)
            update(countAt(k));
    }

protected:
    // Each rectangle of the region on its own, under a clip of that rectangle alone: a clip of
    // the whole region (the cells, the overview and the counts) would make every tile a masked
    // blend.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& dirty : event->region()) {
            painter.setClipRect(dirty);
            paintPart(painter, dirty);
        }
    }

private:
    void paintPart(QPainter& painter, QRect dirty) {
        if (const QRect cells = dirty.intersected(view_); !cells.isEmpty())
            for (int x = cells.left() / CellSize; x <= cells.right() / CellSize && x < MapWidth;
                 ++x)
                for (int y = cells.top() / CellSize;
                     y <= cells.bottom() / CellSize && y < MapHeight; ++y)
                    painter.drawImage(x * CellSize, y * CellSize,
                                      tiles_[std::size_t(world_.Territory[x][y].Kind - Ground)]);
        if (dirty.intersects(QRect(overviewAt(), Overview)))
            painter.drawImage(QRect(overviewAt(), Overview), overview_);
        for (std::size_t k = 0; k < counts_.size(); ++k)
            if (dirty.intersects(countAt(k))) {
                painter.fillRect(countAt(k), Qt::white);
                painter.drawText(countAt(k), Qt::AlignRight, QString::number(counts_[k]));
            }
    }

    static constexpr QRgb Colours[6] = {0xff006400, 0xff808080, 0xff8b4513,
                                        0xff228b22, 0xff8b0000, 0xffffd700};
    QPoint overviewAt() const { return {view_.width(), 0}; }
    QRect countAt(std::size_t k) const {
        return {view_.width(), Overview.height() + int(k) * 20, 80, 20};
    }

    const World& world_;
    QRect view_;
    std::array<QImage, 6> tiles_;
    QImage overview_;
    std::array<int, 6> counts_{};
};

// A 50 x 50 stamp of the Terrain layer of the six codes in turn, put down (Ctrl+V, a click) on
// the new world and undone, the window following each; against the bare work of the same: the
// stamp's codes copied into the grid and the old ones into a second grid, each changed cell's
// count and overview pixel following, one repaint of the cells in sight on a bare view as large
// as the editor's, of the overview and of the six counts, and the copy back with one repaint.
void Paste_50x50(benchmark::State& state) {
    constexpr int Side = 50;
    editor::Stamp stamp(Side, Side, {true, false});
    int codes[Side][Side];
    for (int x = 0; x < Side; ++x)
        for (int y = 0; y < Side; ++y) {
            editor::StampCell& cell = stamp.at(x, y);
            cell.inStamp = true;
            cell.terrain = codes[x][y] = Ground + (x * 7 + y * 3) % 6;
        }
    Editor editor;
    editor::MapDocument& document = editor.window.document();
    const QPoint at(2, 2); // in sight
    World bare;
    for (auto& column : bare.Territory)
        for (TerrainCell& cell : column)
            cell.Kind = Ground;
    BareTiles canvas(bare, editor.window.view()->viewport()->size());
    showAndWait(canvas);
    int kept[Side][Side];
    const auto bareCopy = [&](bool forward) {
        for (int x = 0; x < Side; ++x)
            for (int y = 0; y < Side; ++y) {
                std::int32_t& kind = bare.Territory[at.x() + x][at.y() + y].Kind;
                const std::int32_t before = kind;
                if (forward)
                    kept[x][y] = kind, kind = codes[x][y];
                else
                    kind = kept[x][y];
                canvas.changed(at.x() + x, at.y() + y, before);
            }
        canvas.repaintCells(QRect(at, QSize(Side, Side)));
        settle();
    };
    settle();
    Paired pair(state, 1.3);
    for (auto _ : state)
        pair.run(
            [&] {
                document.undoStack().push(new editor::PasteStampCommand(document, stamp, at));
                settle();
                document.undoStack().undo();
                settle();
            },
            [&] {
                bareCopy(true);
                bareCopy(false);
            });
}

} // namespace

BENCHMARK(BrushStep_oneCell)->UseManualTime()->MinTime(1.0);
BENCHMARK(BrushStep_oneCell_docks)->UseManualTime()->MinTime(1.0);
BENCHMARK(OpenFindings_10100)->UseManualTime()->MinTime(1.0);
BENCHMARK(Paste_50x50)->UseManualTime()->MinTime(1.0);

} // namespace bf::bench
