// The random player's events as text: one letter and up to three numbers each, so a failing run
// can be printed, shrunk and replayed as a test.
#pragma once

#include <string>
#include <vector>

namespace bf::soak {

struct Event {
    char op = 0;
    int a = 0, b = 0, c = 0;
    bool operator==(const Event&) const = default;
};

// A world and the events played on it, written "town | R 100 200; T; A 3".
struct Replay {
    std::string world; // "town" or "dense:<seed>"
    std::vector<Event> events;
};

std::string formatEvent(const Event& event);
std::string formatReplay(const Replay& replay);
// Throws std::invalid_argument on text that is not a replay.
Replay parseReplay(const std::string& text);

} // namespace bf::soak
