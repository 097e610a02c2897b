// bench_latency: the editor's and the game's answers to real input as a user meets them, under
// the X server DISPLAY names. Each sample sends XTest input and times it until the first pixel
// it changes is read back from the server; each is paired with a bare Qt widget doing the least
// of the same work, the two alternately. Prints "row project baseline" (seconds) per pair;
// an argument "editor" or "game" runs that program's rows alone.
#include "Fixture.h"
#include "XScreen.h"

#include "editor_core/CellCommands.h"
#include "editor_window/EditorWindow.h"
#include "editor_window/MapView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QWindow>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <array>
#include <cstdio>
#include <functional>

namespace bf::bench {

namespace {

// The cell under a widget position (QPoint's own division rounds).
QPoint cellUnder(QPointF pos) {
    return {int(pos.x()) / CellSize, int(pos.y()) / CellSize};
}

constexpr int Samples = 41;
// The programs' windows on the left of the screen, the bare widgets on the right.
constexpr QPoint BareAt(1650, 0);

XInput* input = nullptr;
XPixels* pixels = nullptr;

// Lets everything the last input set going reach its end: the server has it, Qt has read it,
// and the event loop has nothing left.
void settle() {
    input->sync();
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 15)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void showAt(QWidget& widget, QRect geometry) {
    widget.setGeometry(geometry);
    widget.show();
    while (!widget.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    widget.activateWindow();
    settle();
}

// One side of a row: makes the state before the input (not timed), sends the input, and names
// the screen's rectangle where its answer shows.
struct Side {
    std::function<void()> prepare;
    std::function<void()> send;
    QRect watched;
    QPoint probe{-1, -1}; // a pixel of `watched` the answer changes, found by a first try
};

// The first pixel the answer changes, from one untimed try.
bool findProbe(Side& side) {
    // Two tries, the first longer settled (a first time may load and lay out more); the probe
    // is the first pixel both saw change from the same colour to the same colour.
    std::vector<ScreenChange> tries;
    for (int settled : {10, 1}) {
        side.prepare();
        for (int n = 0; n < settled; ++n)
            settle();
        tries.push_back(pixels->watch(side.watched, side.send));
        settle();
        if (!tries.back().seen)
            return false;
    }
    const ScreenChange& a = tries[0];
    const ScreenChange& b = tries[1];
    for (std::size_t i = 0; i < a.before.size(); ++i)
        if (a.before[i] != a.after[i] && a.before[i] == b.before[i] && a.after[i] == b.after[i]) {
            side.probe = side.watched.topLeft() +
                         QPoint(int(i) % side.watched.width(), int(i) / side.watched.width());
            return true;
        }
    return false;
}

double sample(const Side& side) {
    side.prepare();
    settle();
    const ScreenChange change = pixels->watch(QRect(side.probe, QSize(1, 1)), side.send);
    settle();
    return change.seen ? change.seconds : -1;
}

void row(const char* name, Side project, Side bare) {
    const bool projectSeen = findProbe(project);
    const bool bareSeen = findProbe(bare);
    if (!projectSeen || !bareSeen) {
        std::printf("%s failed: the screen did not change for the %s\n", name,
                    projectSeen ? "bare widget" : "program");
        return;
    }
    for (int n = 0; n < Samples; ++n) {
        double p = 0, b = 0;
        if (n % 2 == 0) {
            b = sample(bare);
            p = sample(project);
        } else {
            p = sample(project);
            b = sample(bare);
        }
        if (p <= 0 || b <= 0)
            std::fprintf(stderr, "%s sample %d: %g %g\n", name, n, p, b);
        if (p > 0 && b > 0)
            std::printf("%s %.9f %.9f\n", name, p, b);
    }
    std::fflush(stdout);
}

// The least of the editor's work: a grid of the game's tiles, one code a cell, repainting what
// changed. A left press or a move with it held sets the cell under the pointer (or, in fill
// mode, every cell); Ctrl+Z puts every cell back to Ground.
class BareMap : public QWidget {
public:
    enum class Press { Cell, Fill, Stamp };
    Press press = Press::Cell;
    std::int32_t code = Wall;

    BareMap() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (int k = 0; k < 6; ++k)
            tiles_[std::size_t(k)] =
                QPixmap(dataDir() + QStringLiteral("texture%1.bmp").arg(k + 1));
        clear();
    }
    void clear() {
        for (auto& column : cells_)
            column.fill(Ground);
        update();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint cell = cellUnder(event->position());
        if (press == Press::Cell)
            set(cell, code);
        else if (press == Press::Fill)
            setAll(code);
        else
            for (int x = 0; x < 50; ++x)
                for (int y = 0; y < 50; ++y)
                    set(cell - QPoint(25, 25) + QPoint(x, y), Ground + (x * 7 + y * 3) % 6);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton)
            set(cellUnder(event->position()), code);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Z && event->modifiers() & Qt::ControlModifier)
            setAll(Ground);
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect dirty = event->rect();
        for (int x = dirty.left() / CellSize; x <= dirty.right() / CellSize && x < MapWidth; ++x)
            for (int y = dirty.top() / CellSize; y <= dirty.bottom() / CellSize && y < MapHeight;
                 ++y)
                painter.drawPixmap(
                    x * CellSize, y * CellSize,
                    tiles_[std::size_t(cells_[std::size_t(x)][std::size_t(y)] - Ground)]);
    }

private:
    void set(QPoint cell, std::int32_t kind) {
        if (cell.x() < 0 || cell.y() < 0 || cell.x() >= MapWidth || cell.y() >= MapHeight)
            return;
        cells_[std::size_t(cell.x())][std::size_t(cell.y())] = kind;
        update(QRect(cell * CellSize, QSize(CellSize, CellSize)));
    }
    void setAll(std::int32_t kind) {
        for (auto& column : cells_)
            column.fill(kind);
        update();
    }

    std::array<QPixmap, 6> tiles_;
    std::array<std::array<std::int32_t, MapHeight>, MapWidth> cells_;
};

// The least of the game's click: a bare view whose left click paints the cell under it in
// another colour.
class BareView : public QWidget {
public:
    BareView() { setAttribute(Qt::WA_OpaquePaintEvent); }
    QColor colour = Qt::darkGreen;
    QPoint marked{-1, -1};

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint cell = cellUnder(event->position());
        update(QRect(marked * CellSize, QSize(CellSize, CellSize)));
        marked = cell;
        update(QRect(marked * CellSize, QSize(CellSize, CellSize)));
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), colour);
        painter.fillRect(QRect(marked * CellSize, QSize(CellSize, CellSize)), Qt::yellow);
    }
};

QPoint centre(QPoint cell) {
    return cell * CellSize + QPoint(CellSize, CellSize) / 2;
}

void editorRows() {
    SilentDialogs dialogs;
    QSettings settings(scratch().filePath(QStringLiteral("latency.ini")), QSettings::IniFormat);
    editor_window::EditorWindow window(dialogs, dataDir(), settings);
    window.setRecoveryFolder(scratch().filePath(QStringLiteral("latency-recovery")));
    window.setWindowState(Qt::WindowNoState);
    showAt(window, {0, 0, 1600, 1100}); // the view some 35 x 26 cells
    editor::MapDocument& document = window.document();
    editor::ToolBox& tools = window.toolBox();
    QWidget* const view = window.view()->viewport();
    BareMap bare;
    showAt(bare, {BareAt, view->size()});
    // A pixel aside every other time, so that the pointer's arrival is a move each time and the
    // state before the input is the same in every sample.
    int aside = 0;
    const auto onView = [view, &aside](QPoint cell) {
        return view->mapToGlobal(centre(cell) + QPoint(++aside % 2, 0));
    };
    const auto onBare = [&bare, &aside](QPoint cell) {
        return bare.mapToGlobal(centre(cell) + QPoint(++aside % 2, 0));
    };
    const auto cellOnView = [view](QPoint cell) {
        return QRect(view->mapToGlobal(cell * CellSize), QSize(CellSize, CellSize));
    };
    const auto cellOnBare = [&bare](QPoint cell) {
        return QRect(bare.mapToGlobal(cell * CellSize), QSize(CellSize, CellSize));
    };
    const auto fresh = [&] {
        input->button(1, false);
        tools.dropStamp();
        document.undoStack().setIndex(0);
        window.activateWindow();
    };
    const auto freshBare = [&] {
        input->button(1, false);
        bare.clear();
        bare.activateWindow();
    };
    const QPoint from(3, 4), to(3, 3), far(20, 20);

    // A brush step: a stroke pressed on (3, 4) moves to (3, 3).
    row("Latency_BrushStep",
        {[&] {
             fresh();
             tools.chooseKey(Qt::Key_B);
             tools.setBrush({editor::Layer::Terrain, Wall});
             input->moveTo(onView(from));
             input->button(1, true);
         },
         [&] { input->moveTo(onView(to)); }, cellOnView(to)},
        {[&] {
             freshBare();
             bare.press = BareMap::Press::Cell;
             input->moveTo(onBare(from));
             input->button(1, true);
         },
         [&] { input->moveTo(onBare(to)); }, cellOnBare(to)});

    // The whole map filled with Wall from (5, 5), seen at a far cell in sight.
    row("Latency_Fill",
        {[&] {
             fresh();
             tools.chooseKey(Qt::Key_F);
             tools.setBrush({editor::Layer::Terrain, Wall});
             input->moveTo(onView({5, 5}));
         },
         [&] {
             input->click(onView({5, 5}), 1);
         },
         cellOnView(far)},
        {[&] {
             freshBare();
             bare.press = BareMap::Press::Fill;
             input->moveTo(onBare({5, 5}));
         },
         [&] {
             input->click(onBare({5, 5}), 1);
         },
         cellOnBare(far)});

    // Ctrl+Z of that fill.
    row("Latency_Undo",
        {[&] {
             fresh();
             document.undoStack().push(
                 new editor::FillCommand(document, {editor::Layer::Terrain, Wall}, {5, 5}));
             input->moveTo(onView({5, 5}));
         },
         [&] { input->controlKey(XK_z); }, cellOnView(far)},
        {[&] {
             freshBare();
             bare.press = BareMap::Press::Fill;
             input->click(onBare({5, 5}), 1);
         },
         [&] { input->controlKey(XK_z); }, cellOnBare(far)});

    // A 50 x 50 stamp of the six codes held and put down with its middle on (25, 25): on the
    // map's corner, its part in sight on screen.
    editor::Stamp stamp(50, 50, {true, false});
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < 50; ++y) {
            stamp.at(x, y).inStamp = true;
            stamp.at(x, y).terrain = Ground + (x * 7 + y * 3) % 6;
        }
    const QPoint middle(25, 25), inside(5, 5);
    row("Latency_Paste",
        {[&] {
             fresh();
             tools.holdStamp(stamp);
             input->moveTo(onView(middle));
         },
         [&] { input->click(onView(middle), 1); }, cellOnView(inside)},
        {[&] {
             freshBare();
             bare.press = BareMap::Press::Stamp;
             input->moveTo(onBare(middle));
         },
         [&] { input->click(onBare(middle), 1); }, cellOnBare(inside)});
    input->button(1, false);
}

void gameRows() {
    GameWindow game;
    TForm1& form = *game.form;
    form.move(0, 0);
    form.LoadTerritory(sourcePath(QStringLiteral("maps/town-territory.txt")));
    form.LoadHeroes(sourcePath(QStringLiteral("maps/town-heroes.txt")));
    form.Panel1->hide();
    form.Panel2->show();
    // Two characters of other kinds in sight, on free ground, and the player away from them,
    // all below where the character panel opens and off the edge bands a walk scrolls at.
    World& world = *game.world;
    const QPoint gop(2, 13), nerd(4, 13), start(4, 15), goal(7, 15);
    for (const QPoint cell : {gop, nerd, start, goal, QPoint(5, 15), QPoint(6, 15)})
        world.Territory[cell.x()][cell.y()].Kind = Ground;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < MapHeight; ++y)
            if (x < 20 && y < 20)
                world.Heroes[x][y].Kind = NoHero;
    world.Heroes[gop.x()][gop.y()].Kind = Gopnik;
    world.Heroes[nerd.x()][nerd.y()].Kind = Nerd;
    form.ViewX = form.ViewY = 0;
    form.RedrawAll();
    form.activateWindow();
    settle();
    BareView bare;
    showAt(bare, {BareAt, QSize(600, 600)});
    QWidget* const map = form.PaintBox1;
    const auto onMap = [map](QPoint cell) { return map->mapToGlobal(centre(cell)); };
    const auto onBare = [&bare](QPoint cell) { return bare.mapToGlobal(centre(cell)); };
    const QRect portrait(form.Face_Hero->mapToGlobal(QPoint(0, 0)), form.Face_Hero->size());
    const auto bareCell = [&bare](QPoint cell) {
        return QRect(bare.mapToGlobal(cell * CellSize), QSize(CellSize, CellSize));
    };
    const auto bareFresh = [&] {
        bare.marked = {-1, -1};
        bare.update();
    };

    // A click on the nerd, after one on the gopnik: his portrait on screen.
    row("Latency_Click",
        {[&] {
             form.PaintBox1MouseDown(TMouseButton::mbLeft, 0, centre(gop).x(), centre(gop).y());
         },
         [&] { input->click(onMap(nerd), 1); }, portrait},
        {bareFresh, [&] { input->click(onBare(nerd), 1); }, bareCell(nerd)});

    // A right click three cells to the right of the player: his first step on screen.
    const QRect walked(map->mapToGlobal(start * CellSize), QSize(4 * CellSize, CellSize));
    row("Latency_RightClick",
        {[&] {
             world.Player.X = start.x();
             world.Player.Y = start.y();
             form.ViewX = form.ViewY = 0;
             // The marker where the last walk left it, and the player's picture of its start.
             form.MarkX = centre(goal).x();
             form.MarkY = centre(goal).y();
             form.HeroFrame = 1;
             form.RedrawAll();
         },
         [&] { input->click(onMap(goal), 3); }, walked},
        {bareFresh, [&] { input->click(onBare(goal), 1); }, bareCell(goal)});
}

} // namespace

} // namespace bf::bench

int main(int argc, char** argv) {
    XInitThreads();
    QApplication app(argc, argv);
    bf::bench::XInput input;
    bf::bench::XPixels pixels;
    if (!input.connected() || !pixels.connected()) {
        std::printf("no X server\n");
        return 1;
    }
    bf::bench::input = &input;
    bf::bench::pixels = &pixels;
    // "editor" or "game" runs only that program's rows, for profiling one of them.
    const QStringList only = app.arguments().mid(1);
    if (only.isEmpty() || only.contains(QStringLiteral("editor")))
        bf::bench::editorRows();
    if (only.isEmpty() || only.contains(QStringLiteral("game")))
        bf::bench::gameRows();
    return 0;
}
