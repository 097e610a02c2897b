// One audio sink, restarted for every sound. The samples are pushed into it at once and topped up
// as it plays: with Qt 6.4 on PulseAudio a sink left to pull them from a device is heard only
// about 20 ms after its start, so a sound cut off sooner, as every step of a walk is, is never
// heard. Its buffer size is set before each start and stop: the sink otherwise negotiates a
// smaller buffer on every restart and soon falls silent.
#include "platform/SoundPlayer.h"

#include "platform/AlertSound.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace bf {

namespace {

constexpr qint64 kBufferMicroseconds = 100'000;
// Well inside the buffer, so the sink never runs dry while a sound still has samples to come.
constexpr int kFeedMilliseconds = 10;

} // namespace

SoundPlayer::SoundPlayer() {
    feeder_.setTimerType(Qt::PreciseTimer);
    feeder_.setInterval(kFeedMilliseconds);
    QObject::connect(&feeder_, &QTimer::timeout, this, [this] { feed(); });
}

SoundPlayer::~SoundPlayer() {
    if (sink_)
        stopSink();
}

void SoundPlayer::play(const QString& path) {
    const Pcm& pcm = decoded(path);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (sink_) {
        stopSink();
        // A new device or format needs a new sink; one that failed is not trusted again. Running
        // out of samples at the end of the last sound is no failure.
        const QAudio::Error error = sink_->error();
        if (device != device_ || sink_->format() != pcm.format ||
            (error != QAudio::NoError && error != QAudio::UnderrunError)) {
            delete sink_;
            sink_ = nullptr;
        }
    }
    device_ = device;
    if (device_.isNull())
        return; // no audio output: the game stays silent
    if (!sink_)
        sink_ = new QAudioSink(device_, pcm.format, this);

    written_ = 0;
    sink_->setVolume(volume_);
    sink_->setBufferSize(pcm.format.bytesForDuration(kBufferMicroseconds));
    output_ = sink_->start();
    playing_ = pcm.samples;
    // The sink starts playing only once its buffer is full: a shorter sound is followed by
    // silence that fills it.
    if (const qsizetype fill = sink_->bufferSize(); playing_.size() < fill)
        playing_.append(QByteArray(fill - playing_.size(), '\0'));
    feed();
    if (output_ && written_ < playing_.size())
        feeder_.start();
}

void SoundPlayer::setVolume(qreal volume) {
    volume_ = volume;
    if (sink_)
        sink_->setVolume(volume_);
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

void SoundPlayer::feed() {
    if (!output_)
        return;
    const qint64 frame = sink_->format().bytesPerFrame();
    qint64 room = qMin<qint64>(sink_->bytesFree(), playing_.size() - written_);
    room -= room % frame;
    if (room > 0) {
        const qint64 done = output_->write(playing_.constData() + written_, room);
        if (done > 0)
            written_ += done;
    }
    if (written_ >= playing_.size())
        feeder_.stop();
}

void SoundPlayer::stopSink() {
    feeder_.stop();
    output_ = nullptr;
    sink_->setBufferSize(sink_->format().bytesForDuration(kBufferMicroseconds));
    sink_->stop();
}

} // namespace bf
