// The desktop's alert sound, heard in place of a sound file that cannot be played.
#pragma once

#include "platform/PcmFile.h"

namespace bf {

// The "bell" of the freedesktop sound theme from the XDG data folders; a short generated tone
// where no theme is installed, so the alert is heard on every machine that has a speaker.
Pcm alertSound();

} // namespace bf
