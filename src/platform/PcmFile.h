// A sound file decoded to 16-bit PCM, the form the audio output takes.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <optional>

namespace bf {

struct Pcm {
    QAudioFormat format;
    QByteArray samples; // interleaved native-endian 16-bit frames
};

// Reads any encoding libsndfile knows (every WAV flavour, Ogg, FLAC …); nullopt when the file
// is missing or holds no sound.
std::optional<Pcm> decodePcm(const QString& path);

} // namespace bf
