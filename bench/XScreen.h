// The X server as the latency rows meet it: real input through XTest, and the pixels of the
// screen read back from the server, each on a connection of its own beside Qt's.
#pragma once

#include <QPoint>
#include <QRect>
#include <functional>
#include <vector>

struct _XDisplay;

namespace bf::bench {

class XInput {
public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    bool connected() const { return display_ != nullptr; }

    void moveTo(QPoint global);
    // Button 1 is the left, 3 the right.
    void button(int number, bool down);
    void click(QPoint global, int number);
    // A key with Control held: Ctrl+Z and the like; `key` is an X keysym.
    void controlKey(unsigned long key);
    // Waits until the server has taken every request sent so far.
    void sync();

private:
    _XDisplay* display_;
};

// The first change of the screen's pixels in a rectangle after some input.
struct ScreenChange {
    bool seen = false;
    double seconds = 0; // from just before the input to the first read that differed
    std::vector<unsigned long> before, after;
};

class XPixels {
public:
    XPixels();
    ~XPixels();
    XPixels(const XPixels&) = delete;
    bool connected() const { return display_ != nullptr; }

    std::vector<unsigned long> read(QRect rect);

    // Reads `rect` on a thread of its own until it differs from what it held before `send`,
    // while this thread runs Qt's events (the handler the input reaches may run for long, as
    // a walk does); gives up after two seconds.
    ScreenChange watch(QRect rect, const std::function<void()>& send);

private:
    _XDisplay* display_;
};

} // namespace bf::bench
