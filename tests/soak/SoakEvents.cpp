// Writing and reading the events of a soak run.
#include "soak/SoakEvents.h"

#include <sstream>
#include <stdexcept>

namespace bf::soak {

namespace {

// How many numbers follow each letter.
int arity(char op) {
    switch (op) {
    case 'N': // minimap move: shift, x, y
        return 3;
    case 'R': // map mouse down: right, left, middle button; map mouse move
    case 'L':
    case 'M':
    case 'V':
        return 2;
    case 'A': // a row of the hero menu, of the terrain menu, of the price list; a close button
    case 'B':
    case 'C':
    case 'K':
        return 1;
    case 'P': // pause, resume, save, load, clock tick, fight tick, ticks inside boxes on/off
    case 'U':
    case 'S':
    case 'O':
    case 'T':
    case 'F':
    case 'W':
        return 0;
    default:
        return -1;
    }
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::string formatEvent(const Event& event) {
    std::string text(1, event.op);
    const int values[3] = {event.a, event.b, event.c};
    for (int i = 0; i < arity(event.op); ++i)
        text += ' ' + std::to_string(values[i]);
    return text;
}

std::string formatReplay(const Replay& replay) {
    std::string text = replay.world + " |";
    for (std::size_t i = 0; i < replay.events.size(); ++i)
        text += (i ? "; " : " ") + formatEvent(replay.events[i]);
    return text;
}

Replay parseReplay(const std::string& text) {
    const auto bar = text.find('|');
    if (bar == std::string::npos)
        throw std::invalid_argument("a replay is \"<world> | <events>\"");
    Replay replay{trimmed(text.substr(0, bar)), {}};
    std::istringstream rest(text.substr(bar + 1));
    std::string item;
    while (std::getline(rest, item, ';')) {
        std::istringstream fields(trimmed(item));
        std::string op;
        if (!(fields >> op))
            continue;
        Event event{op[0]};
        const int n = arity(event.op);
        int* values[3] = {&event.a, &event.b, &event.c};
        if (op.size() != 1 || n < 0)
            throw std::invalid_argument("unknown event \"" + op + "\"");
        for (int i = 0; i < n; ++i)
            if (!(fields >> *values[i]))
                throw std::invalid_argument("event \"" + item + "\" lacks a number");
        replay.events.push_back(event);
    }
    return replay;
}

} // namespace bf::soak
