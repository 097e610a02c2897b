// The audio output of QtSound: lives on the sound thread and is only called there.
#pragma once

#include "platform/PcmFile.h"

#include <QAudioDevice>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <optional>

class QAudioSink;
class QIODevice;

namespace bf {

class SoundPlayer : public QObject {
public:
    SoundPlayer();
    ~SoundPlayer() override;

    // Cuts off the sound playing and starts this file, or the alert when it cannot be decoded.
    void play(const QString& path);
    // Linear, 0 to 1; applies to the sound playing too.
    void setVolume(qreal volume);

private:
    const Pcm& decoded(const QString& path);
    void feed();
    void stopSink();

    QHash<QString, Pcm> cache_; // each file is decoded once
    std::optional<Pcm> alert_;

    QAudioDevice device_;
    QAudioSink* sink_ = nullptr;
    QIODevice* output_ = nullptr; // the sink's input while a sound plays
    QByteArray playing_;          // shares the cached samples
    qsizetype written_ = 0;       // bytes of playing_ handed to the sink
    QTimer feeder_{this};
    qreal volume_ = 1;
};

} // namespace bf
