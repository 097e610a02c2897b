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

// Takes over the bar's position: every step moves it by one (a full bar stays full), and the
// bar is given the position when a frame's time has passed since it was last given one, and
// when the operation ends, also by a failure. Setting a bar's value repaints it at once, so a
// hundred steps in a few milliseconds would otherwise paint it a hundred times.
class PacedProgress {
public:
    static constexpr std::int64_t FrameMs = 16;

    PacedProgress(QProgressBar& bar, const FrameClock& clock);
    ~PacedProgress();
    PacedProgress(const PacedProgress&) = delete;
    PacedProgress& operator=(const PacedProgress&) = delete;

    void step() {
        if (position_ >= maximum_)
            return;
        ++position_;
        if (clock_.elapsedMs() - shownAt_ >= FrameMs)
            show();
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
