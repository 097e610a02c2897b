// One sound effect object, so that each new sound replaces the one playing.
#include "platform/Sound.h"

#include <QSoundEffect>
#include <QUrl>

namespace bf {

QtSound::QtSound() : effect_(std::make_unique<QSoundEffect>()) {
    // Start as soon as the new file has been decoded; play() before that would be lost.
    QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] {
        if (pending_ && effect_->status() == QSoundEffect::Ready) {
            pending_ = false;
            effect_->play();
        }
    });
}

QtSound::~QtSound() = default;

void QtSound::PlaySound(const QString& path) {
    effect_->stop();
    const QUrl source = QUrl::fromLocalFile(path);
    if (effect_->source() == source && effect_->status() == QSoundEffect::Ready) {
        effect_->play();
        return;
    }
    pending_ = true;
    effect_->setSource(source);
}

} // namespace bf
