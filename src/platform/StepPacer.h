// How long each step of a walk stays on screen before the next one is drawn.
#pragma once

class QWidget;

namespace bf {

class StepPacer {
public:
    virtual ~StepPacer() = default;
    // Called right after a step's frame is on screen; returns when the next one may follow.
    virtual void frameShown() = 0;
};

// One refresh of the display the window is on (60 Hz when the display does not say), so that
// even on a fast machine every cell of a walk is seen. Nothing else runs meanwhile.
class DisplayPacer : public StepPacer {
public:
    explicit DisplayPacer(const QWidget& window) : window_(window) {}
    void frameShown() override;

private:
    const QWidget& window_;
};

} // namespace bf
