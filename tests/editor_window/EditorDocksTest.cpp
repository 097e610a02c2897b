// The docks follow each edit by what it changed: after any run of brush strokes, fills,
// rectangles, undos, redos, opens and new worlds, the counts, the minimap's pixels and the
// findings' rows are those a fresh look at the world gives, and an edit touches only the rows and
// pixels it changed.
#include "editor_core/CellCommands.h"
#include "editor_window/CountsDock.h"
#include "editor_window/EditorWindow.h"
#include "editor_window/FindingsDock.h"
#include "editor_window/FindingsModel.h"
#include "editor_window/MiniMapView.h"
#include "support/FixtureData.h"
#include "support/Seams.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace bf;
using namespace bf::editor;
using namespace bf::editor_window;
using namespace bf::test;

namespace {

// Drives a real EditorWindow by pushing commands onto its document's undo stack, then reads its
// counts, minimap and findings docks. The first test compares them after every step with docks
// built anew from the same world, through expectAsFresh. The others put signal spies on the
// models, or an event filter on the minimap, to show that an edit causes small changes and no full
// rebuild. Only tests that need findings or characters call openFixture; the rest start on the
// window's own all-ground world.
const QRgb GroundPixel = qRgb(20, 200, 60); // the fixture's Ground tile, a flat colour
const QRgb WallPixel = qRgb(50, 180, 70);
const QRgb MarkPixel = qRgb(255, 0, 0);
const QRgb UnknownPixel = qRgb(255, 0, 255);

// "text | cell" for each row of a findings list.
QStringList rowsOf(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // A row whose role holds no point would read as (0, 0), because that is what toPoint gives
        // for any other value.
        const QPoint cell = index.data(FindingsModel::CellRole).toPoint();
        rows << index.data().toString() + QStringLiteral(" | %1,%2").arg(cell.x()).arg(cell.y());
    }
    return rows;
}

// The first pixel where two minimap images differ, "" where none does.
std::string firstDifference(const QImage& a, const QImage& b) {
    // The bounds are those of the first image, so both must have the same size.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 0, 16)
                    .arg(b.pixel(x, y), 0, 16)
                    .toStdString();
    return {};
}

// The region of the next paint of a widget.
class PaintWatch : public QObject {
public:
    // The widget keeps a plain pointer to this filter and is not owned by it. Regions add up from
    // here on, so create the watch only when earlier paints are done.
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the widget still paints itself.
        return false;
    }
};

} // namespace

class EditorDocks : public testing::Test {
protected:
    EditorDocks()
        : settings(scratch.filePath(QStringLiteral("editor.ini")), QSettings::IniFormat),
          window(dialogs, data.dataDir(), settings), art(loadTileArt(data.dataDir())) {
        dialogs.saveAnswers = {SaveChoice::Discard, SaveChoice::Discard, SaveChoice::Discard};
    }
    // A window is shown asynchronously, and paint events come only once it is exposed. If the wait
    // fails, the assertion in SetUp keeps the test body from running.
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Ground but for an unknown terrain code at (9, 9), which the territory's report tells;
    // a gopnik at (4, 4), a dealer at (5, 5) and a character of kind 60 below him at (5, 6).
    void openFixture() {
        auto made = std::make_unique<World>();
        readTerritory(*made, writeTerritory(*made), {});
        for (int x = 0; x < MapWidth; ++x)
            for (int y = 0; y < MapHeight; ++y)
                made->Territory[x][y].Kind = Ground;
        made->Territory[9][9].Kind = 'x';
        const std::pair<QPoint, std::int32_t> heroes[] = {
            {{4, 4}, Gopnik}, {{5, 5}, Dealer}, {{5, 6}, 60}};
        for (const auto& [cell, kind] : heroes) {
            made->Heroes[cell.x()][cell.y()].Kind = kind;
            made->Heroes[cell.x()][cell.y()].Health = 10;
        }
        data.writeFile(QStringLiteral("t.txt"), writeTerritory(*made));
        data.writeFile(QStringLiteral("h.txt"), writeHeroes(*made, {}));
        ASSERT_TRUE(window.files().openWorld(data.path(QStringLiteral("t.txt")),
                                             data.path(QStringLiteral("h.txt"))));
    }

    MapDocument& document() { return window.document(); }
    const World& world() { return document().world(); }
    void push(QUndoCommand* command) { document().undoStack().push(command); }
    // The overview image has one pixel for each cell, so map coordinates index it directly,
    // whatever the widget's size.
    QRgb pixel(int x, int y) { return window.miniMap()->overview().pixel(x, y); }
    QStringList findingRows() { return rowsOf(*window.findings()->model()); }

    // The docks as a fresh look at the world shows them.
    void expectAsFresh(const char* step) {
        SCOPED_TRACE(step);
        CountsDock counts;
        counts.showWorld(world());
        EXPECT_EQ(window.counts()->lines(), counts.lines());
        MiniMapView mini(world(), art);
        EXPECT_EQ(firstDifference(window.miniMap()->overview(), mini.overview()), "");
        FindingsModel findings{QIcon()};
        findings.setFindings(document().findings(), startWarning(world()));
        EXPECT_EQ(findingRows(), rowsOf(findings));
    }

    // Members are built in this order and destroyed in reverse. The window is constructed from
    // dialogs, data and settings, so they must stand above it to exist before it and outlive it.
    FixtureDataDir data;
    QTemporaryDir scratch;
    ScriptedDialogs dialogs;
    QSettings settings;
    EditorWindow window;
    TileArt art;
};

TEST_F(EditorDocks, EveryEditPathLeavesTheDocksAsAFreshLookShowsThem) {
    openFixture();
    expectAsFresh("open");
    EXPECT_EQ(findingRows(), QStringList{QStringLiteral("t.txt:10:10: байт 0x78 'x' — не код "
                                                        "местности; клетка (9, 9) получает Kind "
                                                        "120 | 9,9")});
    // The dealer's mark covers (5..6, 5..6); the unknown one below him, drawn later, covers
    // (5..6, 6..7), so his lower half is the unknown's.
    EXPECT_EQ(pixel(5, 5), MarkPixel);
    EXPECT_EQ(pixel(6, 6), UnknownPixel);
    EXPECT_EQ(pixel(5, 7), UnknownPixel);

    push(new EraseStrokeCommand(document(), Layer::Characters, {{5, 6}}, 1));
    expectAsFresh("eraser");
    EXPECT_EQ(pixel(6, 6), MarkPixel) << "the dealer's mark shows again";
    EXPECT_EQ(pixel(5, 7), GroundPixel);

    push(new PaintStrokeCommand(document(), {Layer::Terrain, Wall}, {{0, 0}, {1, 0}}, 2));
    expectAsFresh("brush");
    EXPECT_EQ(findingRows().size(), 2);
    EXPECT_TRUE(findingRows()[0].endsWith(QStringLiteral(" | 0,0"))) << "the start-cell warning";
    EXPECT_EQ(pixel(1, 0), WallPixel);

    push(new RectangleCommand(document(), {Layer::Terrain, Wall}, {3, 3, 2, 2})); // the gopnik's
    expectAsFresh("rectangle");
    EXPECT_TRUE(window.counts()->lines().contains(QStringLiteral("Персонажи: 1")));

    push(new FillCommand(document(), {Layer::Terrain, Poop}, {50, 50}));
    expectAsFresh("fill");
    EXPECT_TRUE(window.counts()->lines().contains(QStringLiteral("  Стена: 6")));

    for (int step = 0; step < 4; ++step) {
        document().undoStack().undo();
        expectAsFresh("undo");
    }
    EXPECT_EQ(findingRows().size(), 1);
    for (int step = 0; step < 4; ++step) {
        document().undoStack().redo();
        expectAsFresh("redo");
    }

    window.files().newWorld();
    expectAsFresh("new");
    EXPECT_EQ(window.counts()->lines(),
              (QStringList{QStringLiteral("Местность: 10000"), QStringLiteral("  Земля: 10000"),
                           QStringLiteral("Персонажи: 0")}));
    EXPECT_TRUE(findingRows().isEmpty());
    EXPECT_EQ(pixel(1, 0), GroundPixel);
}

TEST_F(EditorDocks, ABrushStepChangesTheTextOfItsCountsRowsAndNothingElse) {
    // The spies need the tree's inner model, because lines() shows only the final text and not how
    // it came about.
    auto* tree = window.counts()->findChild<QTreeWidget*>();
    ASSERT_TRUE(tree);
    QSignalSpy reset(tree->model(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(tree->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(tree->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(tree->model(), &QAbstractItemModel::dataChanged);
    push(new PaintStrokeCommand(document(), {Layer::Terrain, Wall}, {{7, 7}}, 1));
    EXPECT_EQ(inserted.size(), 1) << "the new Wall row";
    // Wall already has its row, so this push may change texts but must not insert, remove or
    // reset.
    push(new PaintStrokeCommand(document(), {Layer::Terrain, Wall}, {{7, 8}}, 1));
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(window.counts()->lines(),
              (QStringList{QStringLiteral("Местность: 10000"), QStringLiteral("  Земля: 9998"),
                           QStringLiteral("  Стена: 2"), QStringLiteral("Персонажи: 0")}));
    // Both strokes carry the same last argument, 1, and form one step: this single undo removes
    // both walls, 2 to 0, and so the row.
    document().undoStack().undo();
    EXPECT_EQ(removed.size(), 1) << "no wall left, so no Wall row";
    EXPECT_EQ(reset.size(), 0);
}

// The counts' rows as Qt draws their texts whole in the rows' rectangles, whether the counts
// draw them from the texts they keep or, too wide, cut: every pixel the same.
TEST_F(EditorDocks, TheCountsRowsLookAsQtDrawsTheirTexts) {
    struct DrawnByQt : QStyledItemDelegate {
        using QStyledItemDelegate::QStyledItemDelegate;
        void paint(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const override {
            QStyleOptionViewItem item = option;
            initStyleOption(&item, index);
            painter->setFont(item.font);
            painter->setPen(item.palette.color(QPalette::Text));
            const int margin = item.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                 nullptr, item.widget) +
                               1;
            const QRect text = item.rect.adjusted(margin, 0, -margin, 0);
            painter->drawText(
                text, int(item.displayAlignment | Qt::AlignVCenter),
                QFontMetrics(item.font).elidedText(item.text, Qt::ElideRight, text.width()));
        }
    };
    push(new PaintStrokeCommand(document(), {Layer::Terrain, Wall}, {{7, 7}, {7, 8}}, 1));
    push(new PaintStrokeCommand(document(), {Layer::Characters, Gopnik}, {{20, 20}}, 1));
    auto* tree = window.counts()->findChild<QTreeWidget*>();
    ASSERT_TRUE(tree);
    for (const int width : {tree->width(), 60, 145, 150, 165, 180, 60}) {
        tree->setFixedWidth(width);
        QCoreApplication::processEvents();
        QAbstractItemDelegate* ours = tree->itemDelegate();
        const QImage drawn = tree->viewport()->grab().toImage();
        DrawnByQt byQt(tree);
        tree->setItemDelegate(&byQt);
        EXPECT_EQ(drawn, tree->viewport()->grab().toImage()) << "width " << width;
        tree->setItemDelegate(ours);
    }
}

// The counts paint their rows themselves (a tree view asks the server for the pointer at every
// paint): every pixel as Qt's own tree of the same rows draws them, a row selected or not.
TEST_F(EditorDocks, TheCountsLookAsQtsOwnTreeOfTheSameRows) {
    push(new PaintStrokeCommand(document(), {Layer::Terrain, Wall}, {{7, 7}, {7, 8}}, 1));
    push(new PaintStrokeCommand(document(), {Layer::Characters, Gopnik}, {{20, 20}}, 1));
    auto* counts = window.counts()->findChild<QTreeWidget*>();
    ASSERT_TRUE(counts);
    QTreeWidget stock;
    stock.setColumnCount(counts->columnCount());
    stock.setHeaderItem(counts->headerItem()->clone());
    stock.header()->setSectionResizeMode(0, QHeaderView::Stretch);
    stock.header()->setStretchLastSection(false);
    stock.setRootIsDecorated(false);
    stock.setUniformRowHeights(true);
    stock.setItemDelegate(counts->itemDelegate());
    for (int i = 0; i < counts->topLevelItemCount(); ++i) {
        stock.addTopLevelItem(counts->topLevelItem(i)->clone());
        stock.topLevelItem(i)->setExpanded(true);
    }
    stock.resize(counts->size());
    stock.show();
    QCoreApplication::processEvents();
    for (const int selected : {-1, 1}) {
        if (selected >= 0) {
            counts->topLevelItem(0)->child(selected)->setSelected(true);
            stock.topLevelItem(0)->child(selected)->setSelected(true);
        }
        EXPECT_EQ(counts->viewport()->grab().toImage(), stock.viewport()->grab().toImage())
            << "selected row " << selected;
    }
}

TEST_F(EditorDocks, TheStartWarningComesAndGoesAsOneRow) {
    openFixture();
    const FindingsModel* model = window.findings()->model();
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    // (0, 0) is the start cell, and a wall on it brings the warning.
    push(new PaintStrokeCommand(document(), {Layer::Terrain, Wall}, {{0, 0}}, 1));
    ASSERT_EQ(inserted.size(), 1);
    // The signal's arguments are parent, first and last; first and last both 0 mean one row,
    // inserted at the top.
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 0);
    EXPECT_EQ(window.findings()->windowTitle(), QStringLiteral("Замечания (2)"));
    push(new PaintStrokeCommand(document(), {Layer::Terrain, Wall}, {{1, 0}}, 1));
    // The two strokes are one step, so this also takes the wall off (0, 0), not just the one at
    // (1, 0).
    document().undoStack().undo();
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(window.findings()->windowTitle(), QStringLiteral("Замечания (1)"));
}

TEST_F(EditorDocks, ClosedCountsCatchUpWhenTheyComeBack) {
    window.counts()->close();
    // Both edits happen while the dock is closed; what it shows later must include them without
    // another edit to prompt it.
    push(new RectangleCommand(document(), {Layer::Terrain, Wall}, {0, 0, 10, 10}));
    push(new PaintStrokeCommand(document(), {Layer::Characters, Gopnik}, {{20, 20}}, 1));
    // Back in its tab beside the history, and in front.
    window.counts()->show();
    // A dock that shares a tab bar is visible only when its tab is in front, so show() alone may
    // not be enough.
    window.counts()->raise();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.counts()->isVisible());
    EXPECT_EQ(window.counts()->lines(),
              (QStringList{QStringLiteral("Местность: 10000"), QStringLiteral("  Земля: 9900"),
                           QStringLiteral("  Стена: 100"), QStringLiteral("Персонажи: 1"),
                           QStringLiteral("  Гоп: 1")}));
}

// What a changed cell repaints of the minimap leaves on the screen what painting it whole shows:
// the frame of the view's area too, the changed cell on its edge, inside it or away from it.
TEST_F(EditorDocks, TheMinimapOnTheScreenIsWhatPaintingItWholeShows) {
    MiniMapView* mini = window.miniMap();
    mini->setVisibleArea(QRectF(20.5, 30.25, 30, 20));
    QCoreApplication::processEvents();
    const QPoint at = mini->mapTo(&window, QPoint(0, 0));
    for (const QPoint cell :
         {QPoint(20, 40), QPoint(35, 30), QPoint(35, 40), QPoint(50, 49), QPoint(80, 80)}) {
        push(new PaintStrokeCommand(document(), {Layer::Terrain, Wall}, {cell}, 1));
        QCoreApplication::processEvents();
        const QImage screen =
            window.screen()
                ->grabWindow(window.winId(), at.x(), at.y(), mini->width(), mini->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(screen, mini->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << cell.x() << ',' << cell.y();
    }
}

TEST_F(EditorDocks, TheMinimapRepaintsTheChangedCellsPixelsOnly) {
    QCoreApplication::processEvents();
    MiniMapView* mini = window.miniMap();
    PaintWatch watch(mini);
    push(new PaintStrokeCommand(document(), {Layer::Characters, Gopnik}, {{40, 60}}, 1));
    QCoreApplication::processEvents();
    ASSERT_FALSE(watch.painted.isEmpty());
    // The 2 x 2 pixels of the mark, scaled to the widget, and a pixel of margin round them.
    const qreal scale = std::min(mini->width(), mini->height()) / qreal(MapWidth);
    const QRect bounds = watch.painted.boundingRect();
    EXPECT_LE(bounds.width(), int(2 * scale) + 4);
    EXPECT_LE(bounds.height(), int(2 * scale) + 4);
    EXPECT_EQ(pixel(41, 61), MarkPixel);
}
