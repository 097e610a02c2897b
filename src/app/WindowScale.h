// The window's scale option as Qt takes it: a scale factor in the environment, set before the
// application object exists.
#pragma once

namespace bf {

// Sets QT_SCALE_FACTOR for a scale in per cent other than 100, unless the user set it already:
// the user's own value wins. True when it was set here, so that the programs the game starts
// are not scaled by the game's option.
bool applyWindowScale(int scale);

} // namespace bf
