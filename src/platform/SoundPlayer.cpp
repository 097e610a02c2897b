// One audio sink, restarted for every sound, with its buffer size set before each start and stop:
// Qt 6.4's PulseAudio sink otherwise negotiates a smaller buffer on every restart and falls silent.
#include "platform/SoundPlayer.h"

#include "platform/AlertSound.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace bf {

namespace {

constexpr qint64 kBufferMicroseconds = 100'000;

} // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
    // The sink reads from source_, a member that goes before the children do.
    if (sink_)
        stopSink();
    delete sink_;
}

void SoundPlayer::prepare() {
    device_ = QMediaDevices::defaultAudioOutput();
}

void SoundPlayer::play(const QString& path) {
    const Pcm& pcm = decoded(path);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (sink_) {
        stopSink();
        // A new device or format needs a new sink; a sink that failed is not trusted again.
        if (device != device_ || sink_->format() != pcm.format ||
            sink_->error() != QAudio::NoError) {
            delete sink_;
            sink_ = nullptr;
        }
    }
    device_ = device;
    if (device_.isNull())
        return; // no audio output: the game stays silent
    if (!sink_)
        sink_ = new QAudioSink(device_, pcm.format, this);

    source_.close();
    source_.setData(pcm.samples);
    source_.open(QIODevice::ReadOnly);
    sink_->setBufferSize(pcm.format.bytesForDuration(kBufferMicroseconds));
    sink_->start(&source_);
}

const Pcm& SoundPlayer::decoded(const QString& path) {
    if (auto known = cache_.constFind(path); known != cache_.constEnd())
        return *known;
    // A file that cannot be decoded now may be put in place later, so failures are not cached.
    if (std::optional<Pcm> pcm = decodePcm(path))
        return *cache_.insert(path, *std::move(pcm));
    if (!alert_)
        alert_ = alertSound();
    return *alert_;
}

void SoundPlayer::stopSink() {
    sink_->setBufferSize(sink_->format().bytesForDuration(kBufferMicroseconds));
    sink_->stop();
}

} // namespace bf
