// Handing the position to the bar.
#include "platform/PacedProgress.h"

#include <QProgressBar>

namespace bf {

// Counts steps in position_ and hands the bar that number only when a frame is due; the destructor
// delivers the last one, so steps not yet shown still reach the bar.
PacedProgress::PacedProgress(QProgressBar& bar, const FrameClock& clock)
    : bar_(bar), clock_(clock), position_(bar.value()), maximum_(bar.maximum()),
      shownAt_(clock.elapsedMs()) {}

PacedProgress::~PacedProgress() {
    setLater(bar_, position_);
}

void PacedProgress::setLater(QProgressBar& bar, int value) {
    // Updates that the caller switched off must stay off.
    if (!bar.updatesEnabled()) {
        bar.setValue(value);
        return;
    }
    bar.setUpdatesEnabled(false);
    bar.setValue(value);
    bar.setUpdatesEnabled(true); // schedules the paint
}

void PacedProgress::show() {
    bar_.setValue(position_);
    shownAt_ = clock_.elapsedMs();
}

} // namespace bf
