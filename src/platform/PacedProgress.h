// A progress bar moved one step at a time by a long operation, shown at the display's pace.
#pragma once

#include <QElapsedTimer>
#include <cstdint>

class QProgressBar;

namespace bf {

// Milliseconds since some fixed start; the one clock the display pacing reads, so that tests
// can run it by hand.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual std::int64_t elapsedMs() const = 0;
};

class SteadyFrameClock : public FrameClock {
public:
    SteadyFrameClock() { timer_.start(); }
    std::int64_t elapsedMs() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

// Takes over the bar's position: every step moves it by one (a full bar stays full). The bar is
// given the position and painted at once when a frame's time has passed since it was last
// given one; when the operation ends, also by a failure, it is given the position reached and
// painted at the next pass of the event loop. Setting a bar's value paints it at once, which
// costs more than reading a whole map, so a hundred steps would otherwise cost a hundred
// paints.
class PacedProgress {
public:
    static constexpr std::int64_t FrameMs = 16;

    PacedProgress(QProgressBar& bar, const FrameClock& clock);
    ~PacedProgress();
    PacedProgress(const PacedProgress&) = delete;
    PacedProgress& operator=(const PacedProgress&) = delete;

    // Sets the bar's value and leaves its painting to the next pass of the event loop.
    static void setLater(QProgressBar& bar, int value);

    // Whether a next step would still move the bar: false once it is full.
    bool step() {
        if (position_ >= maximum_)
            return false;
        ++position_;
        if (clock_.elapsedMs() - shownAt_ >= FrameMs)
            show();
        return position_ < maximum_;
    }

private:
    void show();

    QProgressBar& bar_;
    const FrameClock& clock_;
    int position_;
    int maximum_;
    std::int64_t shownAt_;
};

} // namespace bf
