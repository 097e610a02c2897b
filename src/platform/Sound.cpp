// The GUI thread only queues requests; the sound thread decodes and plays them in order.
#include "platform/Sound.h"

#include "platform/SoundPlayer.h"

namespace bf {

QtSound::QtSound() : player_(new SoundPlayer) {
    thread_.setObjectName(QStringLiteral("sound"));
    player_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, player_, &QObject::deleteLater);
    thread_.start();
    QMetaObject::invokeMethod(
        player_, [player = player_] { player->prepare(); }, Qt::QueuedConnection);
}

QtSound::~QtSound() {
    // Queued behind the requests already made, so that each is handled before the thread ends.
    QMetaObject::invokeMethod(
        player_, [thread = &thread_] { thread->quit(); }, Qt::QueuedConnection);
    thread_.wait();
}

void QtSound::PlaySound(const QString& path) {
    QMetaObject::invokeMethod(
        player_, [player = player_, path] { player->play(path); }, Qt::QueuedConnection);
}

} // namespace bf
