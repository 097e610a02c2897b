// Sine tones as 16-bit mono WAV files, the sounds the audio tests play.
#pragma once

#include <QByteArray>
#include <chrono>

namespace bf::test {

// A cosine, so the first sample is at full loudness; at whole milliseconds of a whole number of
// kilohertz the last one is too, and the length heard is the length written.
QByteArray toneWav(std::chrono::milliseconds length, double hertz, int rate = 44100);

} // namespace bf::test
