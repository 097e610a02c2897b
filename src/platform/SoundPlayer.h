// The audio output of QtSound: lives on the sound thread and is only called there.
#pragma once

#include "platform/PcmFile.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QHash>
#include <QObject>
#include <optional>

class QAudioSink;

namespace bf {

class SoundPlayer : public QObject {
public:
    SoundPlayer();
    ~SoundPlayer() override;

    // Loads the audio backend, so that the first sound is not late.
    void prepare();
    // Cuts off the sound playing and starts this file, or the alert when it cannot be decoded.
    void play(const QString& path);

private:
    const Pcm& decoded(const QString& path);
    void stopSink();

    QHash<QString, Pcm> cache_; // each file is decoded once
    std::optional<Pcm> alert_;
    QBuffer source_{this};
    QAudioDevice device_;
    QAudioSink* sink_ = nullptr;
};

} // namespace bf
