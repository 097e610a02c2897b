// The handler soak's program: plays seeded random worlds for a set time, or replays one event
// list. Each event is written to the log before it runs, so a crash leaves what led to it.
#include "platform/Application.h"
#include "soak/HandlerSoak.h"
#include "soak/SaveCheck.h"

#include "world/PlayerFile.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

using namespace bf::soak;

namespace {

// Runs one of three modes picked in main: a timed soak over successive seeds, the replay of one
// event list, or a check of two saved files. The first two build a HandlerSoak for a world, feed
// it events and stop at the first failure; the soak then prints its events in the form the replay
// accepts. The exit status is 0 when nothing was found, 1 for a failure, and 2 for wrong usage or
// an exception caught in main.
int usage() {
    std::cerr << "usage: brakkenfold-soak --seconds N [--seed S] [--log FILE]\n"
                 "       brakkenfold-soak --replay \"<world> | <events>\"\n"
                 "       brakkenfold-soak --check-save TERRITORY HEROES\n";
    return 2;
}

// A quarter of the worlds are the town sample, the others dense worlds of their own seed.
std::string worldOf(unsigned seed) {
    // Seed 4 gives the town, while 5, 6 and 7 give "dense:5", "dense:6" and "dense:7".
    return seed % 4 == 0 ? std::string("town") : "dense:" + std::to_string(seed);
}

// Works on the files alone, without a form. An unreadable heroes file cannot pass, since empty
// bytes fall short of the line count that checkSavedPair demands.
int checkSave(const char* territoryPath, const char* heroesPath) {
    auto bytes = [](const char* path) {
        QFile file(QString::fromLocal8Bit(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    auto failure = checkSavedPair(bytes(territoryPath), bytes(heroesPath));
    // The player's side file, when the game saved one beside the heroes.
    const QString side = bf::playerFileName(QString::fromLocal8Bit(heroesPath));
    if (!failure && QFile::exists(side))
        failure = checkSavedPlayer(bytes(side.toLocal8Bit().constData()));
    if (failure) {
        std::cout << "SAVE CHECK FAILURE: " << *failure << std::endl;
        return 1;
    }
    return 0;
}

// Skipped events do not fail a replay, but they do count in the event number printed, which starts
// at 1.
int replay(const std::string& text) {
    const Replay replay = parseReplay(text);
    HandlerSoak game(replay.world);
    for (std::size_t i = 0; i < replay.events.size(); ++i) {
        if (auto failure = game.play(replay.events[i])) {
            std::cout << "SOAK FAILURE: " << *failure << "\nafter event " << i + 1 << " ("
                      << formatEvent(replay.events[i]) << ")" << std::endl;
            return 1;
        }
    }
    std::cout << "replay passed: " << game.played() << " events played, " << game.skipped()
              << " skipped" << std::endl;
    return 0;
}

int soak(double seconds, unsigned seed, const char* logPath) {
    constexpr int eventsPerWorld = 250;
    std::FILE* log = logPath ? std::fopen(logPath, "w") : nullptr;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long worlds = 0, played = 0, skipped = 0, saves = 0;
    std::map<std::string, long> boxes;
    std::map<char, std::pair<long, long>> byEvent;
    // The time is looked at only between worlds, so the last world is played to its end and the
    // run may take longer than asked.
    for (unsigned worldSeed = seed; std::chrono::steady_clock::now() < end; ++worldSeed) {
        Replay run{worldOf(worldSeed), {}};
        if (log) {
            std::fprintf(log, "WORLD %u %s\n", worldSeed, run.world.c_str());
            std::fflush(log);
        }
        HandlerSoak game(run.world);
        // The generator starts afresh for each world, so a world's gestures do not depend on the
        // worlds played before it. Seeds 4 and 8 both play the town, but with different gestures.
        std::mt19937 rng(worldSeed);
        ++worlds;
        // The limit is tested between gestures and includes skipped events. A drag of six moves
        // begun at 249 events ends the world at 255.
        while (run.events.size() < eventsPerWorld) {
            for (const Event& event : game.randomGesture(rng)) {
                // Added before it is played, so the failing event is the last one in the printed
                // replay.
                run.events.push_back(event);
                if (log) {
                    std::fprintf(log, "%s\n", formatEvent(event).c_str());
                    // Without the flush the line could still sit in the stdio buffer when a crash
                    // ends the process.
                    std::fflush(log);
                }
                if (auto failure = game.play(event)) {
                    std::cout << "SOAK FAILURE: " << *failure << "\nseed " << worldSeed
                              << "\nREPLAY: " << formatReplay(run) << std::endl;
                    return 1;
                }
            }
        }
        // The counters belong to game, which is destroyed at the end of this pass, so they are
        // added to the totals here.
        played += game.played();
        skipped += game.skipped();
        saves += game.saves();
        for (const auto& [text, count] : game.errorBoxes())
            boxes[text] += count;
        for (const auto& [op, counts] : game.byEvent()) {
            byEvent[op].first += counts.first;
            byEvent[op].second += counts.second;
        }
    }
    std::cout << "handler soak: seeds " << seed << ".." << seed + worlds - 1 << ", " << worlds
              << " worlds, " << played << " events played, " << skipped
              << " skipped (not possible at the time), " << saves << " saves reloaded, no finding"
              << std::endl;
    for (const auto& [op, counts] : byEvent)
        std::cout << "  " << op << ": " << counts.first << " played, " << counts.second
                  << " skipped" << std::endl;
    for (const auto& [text, count] : boxes)
        std::cout << "  error box " << count << "x: " << text << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = -1;
    unsigned seed = 1;
    const char* logPath = nullptr;
    const char* replayText = nullptr;
    // Handled apart from the loop below because this option takes two values.
    if (argc == 4 && !std::strcmp(argv[1], "--check-save"))
        return checkSave(argv[2], argv[3]);
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::stod(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            seed = std::stoul(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--log"))
            logPath = argv[i + 1];
        else if (!std::strcmp(argv[i], "--replay"))
            replayText = argv[i + 1];
        else
            return usage();
    }
    // seconds stays at -1 when it was not given; a replay needs no duration.
    if (!replayText && seconds < 0)
        return usage();
    // Has to be set before the application object is built, since Qt chooses its platform plugin
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A count of 1 shows the application only the program name and keeps the soak's own options
    // from it.
    int qtArgc = 1;
    bf::TApplication application(qtArgc, argv);
    try {
        return replayText ? replay(replayText) : soak(seconds, seed, logPath);
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 2;
    }
}
