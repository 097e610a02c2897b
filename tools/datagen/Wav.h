// 16-bit mono PCM WAV output.
#pragma once

#include <QString>
#include <vector>

namespace datagen {

inline constexpr int kSampleRate = 22050;

// Samples in −1 … 1; the whole sound is scaled to a common peak first.
void writeWav(const QString& path, std::vector<float> samples);

} // namespace datagen
