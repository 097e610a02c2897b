// The handler soak: a form on the real data folder with scripted boxes and dialogs, one world
// loaded through the game menu, and the checks run after every event.
#include "soak/HandlerSoak.h"

#include "app/Unit1.h"
#include "soak/DenseWorld.h"
#include "soak/SaveCheck.h"
#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QFile>

namespace bf::soak {

namespace {

// Puts a world's two map files in a temporary folder, loads them through the form, then turns
// events into direct calls of the form's handlers. For each event, play notes where characters
// stand and lets run decide whether the event can happen now and carry it out. After an event that
// ran, it checks the saved files, the restored player or the whole grid. Trouble in the middle of
// a walk arrives separately, through stepFailure_, which the frame hook sets. randomGesture only
// proposes events from what the form shows.
QString dataDir() {
    return QStringLiteral(BF_BINARY_DIR "/share/brakkenfold/");
}

// A file that cannot be opened gives empty bytes, so checkSave meets a missing file as a
// difference in content.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::string where(int x, int y) {
    return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

bool isCharacter(std::int32_t kind) {
    return heroKind(kind) != nullptr;
}

} // namespace

HandlerSoak::HandlerSoak(const std::string& world) : world_(std::make_unique<World>()) {
    const QString territory = dir_.filePath(QStringLiteral("start-territory.txt"));
    const QString heroes = dir_.filePath(QStringLiteral("start-heroes.txt"));
    bool written = false;
    if (world == "town") {
        written =
            QFile::copy(QStringLiteral(BF_SOURCE_DIR "/maps/town-territory.txt"), territory) &&
            QFile::copy(QStringLiteral(BF_SOURCE_DIR "/maps/town-heroes.txt"), heroes);
    } else if (world.rfind("dense:", 0) == 0) {
        // substr(6) drops the "dense:" prefix, so "dense:7" gives seed 7. std::stoul throws out of
        // the constructor when no number follows.
        const MapPair pair = denseWorld(std::stoul(world.substr(6)));
        written = writeBytes(territory, pair.territory) && writeBytes(heroes, pair.heroes);
    } else {
        startFailure_ = "unknown world \"" + world + "\"";
        return;
    }
    if (!written) {
        startFailure_ =
            "the world's map files could not be written in " + dir_.path().toStdString();
        return;
    }
    // Once event W has switched ticksInBoxes_ on, this hook runs the timers from within the
    // handler that opened the dialog.
    dialogs_.whileOpen = [this](const QString&) {
        if (ticksInBoxes_)
            tickInsideBox();
    };
    // A walk can pass many cells inside one handler call, and checkWorld sees only where it ended.
    // This hook looks at each frame and keeps the first bad position, since the test is skipped
    // once stepFailure_ is set.
    pacer_.onFrame = [this] {
        const Hero& player = world_->Player;
        if (!stepFailure_ &&
            (player.X < 0 || player.X >= MapWidth || player.Y < 0 || player.Y >= MapHeight))
            stepFailure_ = "player left the map during a walk" + where(player.X, player.Y);
    };
    // The world, dialogs, sound, pacer and clock are declared before form_ in the class, so they
    // are destroyed after it. Keep that order, as the form is given references or pointers to
    // them.
    form_ =
        std::make_unique<TForm1>(*world_, FormSeams{dialogs_, sound_, dataDir(), &pacer_, &clock_});
    form_->guarded([&] { form_->FormCreate(); });
    form_->show();
    load(territory, heroes);
    // An error box during loading makes the world unusable for the soak, whereas one during play
    // is only counted in errorBoxes_.
    if (!dialogs_.exceptions.isEmpty())
        startFailure_ = "loading the world failed: " + dialogs_.exceptions.join('\n').toStdString();
    else if (auto failure = checkWorld(true))
        startFailure_ = "after loading the world: " + *failure;
    boxesSeen_ = dialogs_.exceptions.size();
}

// Defined here because the header only forward-declares World and TForm1, and unique_ptr needs the
// complete types to delete them.
HandlerSoak::~HandlerSoak() = default;

// Scripts the two file dialogs of Button1Click, territory first and heroes second. The answers are
// cleared afterwards so that none is left over for a dialog opened by a later event.
void HandlerSoak::load(const QString& territory, const QString& heroes) {
    dialogs_.fileAnswers = {territory, heroes};
    form_->guarded([&] { form_->Button1Click(); });
    dialogs_.fileAnswers.clear();
}

// A nested tick may open a box of its own and come back here, so each flag keeps its timer from
// starting again inside its own tick, while the other timer may still run. The T and F events set
// the same flags: a box opened from Timer1Timer can tick only Timer2 here.
void HandlerSoak::tickInsideBox() {
    if (form_->Timer2->enabled() && !inTimer2_) {
        inTimer2_ = true;
        form_->guarded([&] { form_->Timer2Timer(); });
        inTimer2_ = false;
    }
    if (form_->Timer1->enabled() && !inTimer1_) {
        inTimer1_ = true;
        form_->guarded([&] { form_->Timer1Timer(); });
        inTimer1_ = false;
    }
}

// A point counts as reachable when the child the form finds there is the widget itself or
// something inside it. childAt expects form coordinates, hence mapTo. Another widget lying on top
// becomes the hit and blocks the point.
bool HandlerSoak::reachable(const QWidget* widget, QPoint at) const {
    if (!widget->isVisible() || !widget->rect().contains(at))
        return false;
    const QWidget* hit = form_->childAt(widget->mapTo(form_.get(), at));
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

// Only the centre is tested, so a button with a covered middle counts as blocked even if its edge
// shows.
bool HandlerSoak::reachableMid(const QWidget* widget) const {
    return widget->isEnabled() && reachable(widget, widget->rect().center());
}

std::optional<std::string> HandlerSoak::play(const Event& event) {
    // Must come before any use of form_, which is still null when the map files could not be set
    // up.
    if (startFailure_)
        return startFailure_;
    // Taken before the event, because checkWorld has to tell a character that was already on a
    // cell from one that has just arrived. The index x * GridHeight + y includes the hidden row.
    occupied_.assign(MapWidth * GridHeight, false);
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y)
            occupied_[x * GridHeight + y] = isCharacter(world_->Heroes[x][y].Kind);
    const bool ran = run(event);
    // dialogs_.exceptions keeps growing, so boxesSeen_ marks how far it has been counted. A box
    // alone does not fail the event.
    for (; boxesSeen_ < dialogs_.exceptions.size(); ++boxesSeen_)
        ++errorBoxes_[dialogs_.exceptions[boxesSeen_].toStdString()];
    ++(ran ? byEvent_[event.op].first : byEvent_[event.op].second);
    // run returns false only where it has called no handler, so there is nothing new to check.
    if (!ran) {
        ++skipped_;
        return std::nullopt;
    }
    ++played_;
    if (stepFailure_)
        return stepFailure_;
    if (event.op == 'S')
        if (auto failure = checkSave())
            return failure;
    // savedPlayer_ is filled by checkSave, so before the first save there is nothing to compare.
    // The view is passed along with the player, so the reload has to bring back both.
    if (event.op == 'O' && savedPlayer_ &&
        savePlayer(world_->Player, form_->ViewX, form_->ViewY) != *savedPlayer_)
        return std::string("the reload did not bring the saved player back");
    // After a reload of saved files occupied_ describes the world that was replaced, so the strict
    // rule applies. An O before any save keeps the same world, and characters on robbed cells
    // remain allowed.
    return checkWorld(event.op == 'O' && saved_);
}

// Returns false before calling a handler when the window's state rules the event out, and true
// once the event was carried out, whatever the handler did with it.
bool HandlerSoak::run(const Event& e) {
    TForm1& f = *form_;
    auto guarded = [&](auto body) {
        f.guarded(body);
        return true;
    };
    const QPoint at(e.a, e.b);
    // A row outside the list stands for a click below the entries: with three entries, row 3 aims
    // two pixels above the viewport's bottom edge and leaves the selection alone. An entry whose
    // centre is scrolled out of the viewport is not reachable.
    auto listRow = [&](ListBox* list, int row) {
        const bool entry = row >= 0 && row < list->count();
        const QPoint point =
            entry ? list->visualItemRect(list->item(row)).center()
                  : QPoint(list->viewport()->width() / 2, list->viewport()->height() - 2);
        if (!reachable(list->viewport(), point))
            return false;
        // The list handlers take no row argument, so the row has to be current before they are
        // called.
        if (entry)
            list->setCurrentRow(row);
        return true;
    };
    switch (e.op) {
    case 'R':
    case 'L':
    case 'M': {
        if (!reachable(f.PaintBox1, at))
            return false;
        const TMouseButton button = e.op == 'R'   ? TMouseButton::mbRight
                                    : e.op == 'L' ? TMouseButton::mbLeft
                                                  : TMouseButton::mbMiddle;
        return guarded([&] { f.PaintBox1MouseDown(button, 0, e.a, e.b); });
    }
    case 'V':
        return reachable(f.PaintBox1, at) && guarded([&] { f.PaintBox1MouseMove(0, e.a, e.b); });
    // Only the two lowest bits of a reach the shift state; the values 1 to 3 that randomGesture
    // draws pass unchanged.
    case 'N':
        // A drag that began on the minimap goes on reporting moves outside it.
        return f.MiniMap->isVisible() &&
               guarded([&] { f.MiniMapMouseMove(TShiftState(e.a & 3), e.b, e.c); });
    case 'A':
        return listRow(f.ListBox1, e.a) && guarded([&] { f.ListBox1DblClick(); });
    case 'B':
        return listRow(f.ListBox2, e.a) && guarded([&] { f.ListBox2DblClick(); });
    // Unlike A and B, a row past the end is refused here, so C 0 on an empty list is skipped.
    case 'C':
        return e.a >= 0 && e.a < f.ListBox3->count() && listRow(f.ListBox3, e.a) &&
               guarded([&] { f.ListBox3Click(); });
    // K 5 tests and presses SpeedButton5, and so on up to 10; other numbers are skipped.
    case 'K': {
        const std::map<int, std::pair<SpeedButton*, void (TForm1::*)()>> closers{
            {5, {f.SpeedButton5, &TForm1::SpeedButton5Click}},
            {6, {f.SpeedButton6, &TForm1::SpeedButton6Click}},
            {7, {f.SpeedButton7, &TForm1::SpeedButton7Click}},
            {8, {f.SpeedButton8, &TForm1::SpeedButton8Click}},
            {9, {f.SpeedButton9, &TForm1::SpeedButton9Click}},
            {10, {f.SpeedButton10, &TForm1::SpeedButton10Click}}};
        const auto button = closers.find(e.a);
        return button != closers.end() && reachableMid(button->second.first) &&
               guarded([&] { (f.*button->second.second)(); });
    }
    case 'P':
        return reachableMid(f.SpeedButton1) && guarded([&] { f.SpeedButton1Click(); });
    case 'U':
        return reachableMid(f.SpeedButton4) && guarded([&] { f.SpeedButton4Click(); });
    case 'S':
        if (!reachableMid(f.Button7))
            return false;
        // checkSave and a later O use these same two names. Whether the files were really written
        // is left to checkSave, which play calls next.
        dialogs_.fileAnswers = {dir_.filePath(QStringLiteral("saved-territory.txt")),
                                dir_.filePath(QStringLiteral("saved-heroes.txt"))};
        guarded([&] { f.Button7Click(); });
        dialogs_.fileAnswers.clear();
        saved_ = true;
        ++saves_;
        return true;
    case 'O':
        if (!reachableMid(f.Button1))
            return false;
        // Before any save both dialogs are cancelled, which opens the game on the same world.
        if (saved_)
            load(dir_.filePath(QStringLiteral("saved-territory.txt")),
                 dir_.filePath(QStringLiteral("saved-heroes.txt")));
        else
            guarded([&] { f.Button1Click(); });
        return true;
    case 'T':
        if (!f.Timer1->enabled())
            return false;
        inTimer1_ = true;
        guarded([&] { f.Timer1Timer(); });
        inTimer1_ = false;
        return true;
    case 'F':
        if (!f.Timer2->enabled())
            return false;
        inTimer2_ = true;
        guarded([&] { f.Timer2Timer(); });
        inTimer2_ = false;
        return true;
    case 'W':
        ticksInBoxes_ = !ticksInBoxes_;
        return true;
    default:
        return false;
    }
}

// Returns the first broken rule it meets: the player's cell, then the view, then the grid column
// by column.
std::optional<std::string> HandlerSoak::checkWorld(bool afterLoad) const {
    const World& w = *world_;
    const TForm1& f = *form_;
    if (w.Player.X < 0 || w.Player.X >= MapWidth || w.Player.Y < 0 || w.Player.Y >= MapHeight)
        return "player off the map" + where(w.Player.X, w.Player.Y);
    if (f.ViewX < 0 || f.ViewX > MaxView || f.ViewY < 0 || f.ViewY > MaxView)
        return "view out of range" + where(f.ViewX, f.ViewY);
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < GridHeight; ++y) {
            const std::int32_t kind = w.Heroes[x][y].Kind;
            const std::int32_t terrain = w.Territory[x][y].Kind;
            if (!isEmptyHero(kind) && !isCharacter(kind))
                return "character kind " + std::to_string(kind) + where(x, y);
            // The row below the map holds '\n' as terrain and no character. The continue keeps
            // that '\n' away from the terrainKind test.
            if (y == MapHeight) {
                if (!isEmptyHero(kind))
                    return "character in the hidden row" + where(x, y);
                if (terrain != '\n')
                    return "terrain " + std::to_string(terrain) + " in the hidden row" +
                           where(x, y);
                continue;
            }
            if (!terrainKind(terrain))
                return "terrain code " + std::to_string(terrain) + where(x, y);
            // Only robbing turns the cell under a character into something else; no character
            // steps or is loaded onto such a cell.
            if (isCharacter(kind) && terrain != Ground &&
                (afterLoad || !occupied_[x * GridHeight + y]))
                return "character " + std::to_string(kind) + " came onto terrain " +
                       std::to_string(terrain) + where(x, y);
        }
    }
    return std::nullopt;
}

// Compares the files byte for byte with what the live world would write now, so it has to run
// before another event changes that world. Then it tests that the same bytes can be loaded again.
std::optional<std::string> HandlerSoak::checkSave() {
    const QString heroesName = dir_.filePath(QStringLiteral("saved-heroes.txt"));
    const QByteArray territory = fileBytes(dir_.filePath(QStringLiteral("saved-territory.txt")));
    const QByteArray heroes = fileBytes(heroesName);
    const QByteArray side = fileBytes(playerFileName(heroesName));
    if (territory != writeTerritory(*world_))
        return "the saved territory is not the world's";
    if (heroes != writeHeroes(*world_, [] {}))
        return "the saved heroes are not the world's";
    // Kept beyond this check, because play compares the player with it after each reload.
    savedPlayer_ = savePlayer(world_->Player, form_->ViewX, form_->ViewY);
    if (side != writePlayer(*savedPlayer_))
        return "the saved player is not the player";
    if (auto failure = checkSavedPlayer(side))
        return failure;
    return checkSavedPair(territory, heroes);
}

// Takes its chances only from rng, so equal seeds and equal form states give equal gestures. It
// changes nothing in the game; the caller has to play the events it returns.
std::vector<Event> HandlerSoak::randomGesture(std::mt19937& rng) const {
    const TForm1& f = *form_;
    auto draw = [&](int from, int to) { return std::uniform_int_distribution(from, to)(rng); };
    const bool paused = f.Panel1->isVisible();
    struct Choice {
        char op;
        double weight;
    };
    // The weights are relative, and 0 rules a letter out. With no panel or list shown and both
    // timers off they add up to 57.3, so R comes up in 22 of 57.3 draws, about 38%.
    const Choice choices[] = {
        {'R', 22},
        {'L', 12},
        {'M', 3},
        {'V', 5},
        {'N', 5},
        {'A', f.ListBox1->isVisible() ? 14.0 : 0.0},
        {'B', f.ListBox2->isVisible() ? 8.0 : 0.0},
        {'C', f.Buy_Panel->isVisible() ? 5.0 : 0.0},
        {'K', paused ? 14.0 : 8.0},
        {'P', paused ? 0.0 : 2.0},
        {'U', paused ? 12.0 : 0.0},
        {'S', paused ? 6.0 : 0.0},
        {'O', paused ? 3.0 : 0.0},
        {'T', f.Timer1->enabled() ? 12.0 : 0.0},
        {'F', f.Timer2->enabled() ? 10.0 : 0.0},
        {'W', 0.3},
    };
    // Keeps the order of choices, since the index drawn from the weights is used to look up the
    // letter there.
    std::vector<double> weights;
    for (const Choice& choice : choices)
        weights.push_back(choice.weight);
    const char op =
        choices[std::discrete_distribution<int>(weights.begin(), weights.end())(rng)].op;
    switch (op) {
    case 'R':
    case 'L':
    case 'M':
    case 'V':
        return {{op, draw(0, 599), draw(0, 599)}};
    case 'N': {
        std::vector<Event> drag;
        // One shift state serves the whole drag, while each move gets its own point. Negative
        // coordinates make some moves leave the minimap.
        const int shift = draw(1, 3);
        for (int moves = draw(1, 6); moves > 0; --moves)
            drag.push_back({op, shift, draw(-10, 110), draw(-10, 110)});
        return drag;
    }
    case 'A':
        // The upper bound is the count itself, one past the last row, so clicks below the entries
        // are proposed too.
        return {{op, draw(0, f.ListBox1->count())}};
    case 'B':
        return {{op, draw(0, f.ListBox2->count())}};
    case 'C':
        // The distribution needs its lower bound no greater than its upper one, so an empty list
        // yields row 0 instead of the range 0 to -1.
        return {{op, draw(0, std::max(0, f.ListBox3->count() - 1))}};
    case 'K': {
        // Mostly a close button that can be clicked now.
        std::vector<int> shown;
        const SpeedButton* buttons[] = {f.SpeedButton5, f.SpeedButton6, f.SpeedButton7,
                                        f.SpeedButton8, f.SpeedButton9, f.SpeedButton10};
        for (int n = 5; n <= 10; ++n)
            if (reachableMid(buttons[n - 5]))
                shown.push_back(n);
        // When no close button can be clicked, and otherwise one time in ten, any number from 5 to
        // 10 is taken, which run may then skip.
        if (shown.empty() || !draw(0, 9))
            return {{op, draw(5, 10)}};
        return {{op, shown[draw(0, int(shown.size()) - 1)]}};
    }
    default:
        return {{op}};
    }
}

} // namespace bf::soak
