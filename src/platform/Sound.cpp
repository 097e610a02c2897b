// The GUI thread only queues requests; the sound thread decodes and plays them in order.
#include "platform/Sound.h"

#include "platform/SoundPlayer.h"

namespace bf {

QtSound::QtSound() {
    thread_.setObjectName(QStringLiteral("sound"));
}

QtSound::~QtSound() {
    if (!player_)
        return;
    // Queued behind the requests already made, so that each is handled before the thread ends.
    QMetaObject::invokeMethod(
        player_, [thread = &thread_] { thread->quit(); }, Qt::QueuedConnection);
    thread_.wait();
}

void QtSound::PlaySound(const QString& path) {
    if (volume_ <= 0)
        return; // silent: not even the sound server is troubled
    if (!player_)
        start();
    QMetaObject::invokeMethod(
        player_, [player = player_, path] { player->play(path); }, Qt::QueuedConnection);
}

void QtSound::setVolume(qreal volume) {
    volume_ = volume;
    if (player_)
        QMetaObject::invokeMethod(
            player_, [player = player_, volume] { player->setVolume(volume); },
            Qt::QueuedConnection);
}

// Only at the first sound: the audio back end connects to the sound server and starts threads
// of its own, which the game's start and menu do without.
void QtSound::start() {
    player_ = new SoundPlayer;
    player_->setVolume(volume_);
    player_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, player_, &QObject::deleteLater);
    thread_.start();
}

} // namespace bf
