// The whole game driven through TForm1's handlers on Qt's offscreen platform, with what must
// hold after every event checked.
#pragma once

#include "soak/SoakEvents.h"
#include "support/Seams.h"
#include "world/PlayerFile.h"

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace bf {
class TForm1;
struct World;
} // namespace bf

namespace bf::soak {

class HandlerSoak {
public:
    // world: "town" (the sample world of maps/) or "dense:<seed>". Loads it through the menu.
    explicit HandlerSoak(const std::string& world);
    ~HandlerSoak();

    // Runs one event (one that cannot happen in the window's present state is skipped) and
    // returns what no longer holds, if anything.
    std::optional<std::string> play(const Event& event);
    // A gesture of the random player: one event, or the moves of a minimap drag.
    std::vector<Event> randomGesture(std::mt19937& rng) const;

    // What went wrong while the world was being loaded, if anything.
    const std::optional<std::string>& startFailure() const { return startFailure_; }
    long played() const { return played_; }
    long skipped() const { return skipped_; }
    // Per event letter: how many ran and how many were skipped.
    const std::map<char, std::pair<long, long>>& byEvent() const { return byEvent_; }
    long saves() const { return saves_; }
    // The texts of the error boxes seen, with how often each came.
    const std::map<std::string, long>& errorBoxes() const { return errorBoxes_; }

private:
    bool run(const Event& event); // false: skipped
    bool reachable(const QWidget* widget, QPoint at) const;
    bool reachableMid(const QWidget* widget) const;
    std::optional<std::string> checkWorld(bool afterLoad) const;
    std::optional<std::string> checkSave();
    void load(const QString& territory, const QString& heroes);
    void tickInsideBox();

    QTemporaryDir dir_;
    test::ScriptedDialogs dialogs_;
    test::RecordingSound sound_;
    test::NoPacing pacer_;
    test::ManualFrameClock clock_;
    std::unique_ptr<World> world_;
    std::unique_ptr<TForm1> form_;
    std::vector<bool> occupied_; // cells holding a character before the event
    std::optional<std::string> startFailure_;
    std::optional<std::string> stepFailure_; // seen inside a walk
    bool ticksInBoxes_ = false;
    bool inTimer1_ = false, inTimer2_ = false;
    bool saved_ = false;
    std::optional<SavedPlayer> savedPlayer_; // as the last save wrote him
    long played_ = 0, skipped_ = 0, saves_ = 0;
    qsizetype boxesSeen_ = 0;
    std::map<std::string, long> errorBoxes_;
    std::map<char, std::pair<long, long>> byEvent_;
};

} // namespace bf::soak
