// Asynchronous sound by file name, behind a seam that tests record.
#pragma once

#include <QString>
#include <QThread>

namespace bf {

class SoundPlayer;

class Sound {
public:
    virtual ~Sound() = default;
    // Starts the WAV file and returns at once; a new sound cuts off the one playing. Nothing
    // is reported, whether the file plays or not.
    virtual void PlaySound(const QString& path) = 0;
    // The loudness of every sound from now on, the one playing included: 1 as recorded, 0
    // silent (then nothing is played at all).
    virtual void setVolume(qreal volume) = 0;
};

// Plays on a thread of its own, so sounds start while the GUI thread is busy (a walk runs inside
// one mouse event). A file that is missing or cannot be decoded plays the desktop's alert sound
// instead; a machine without an audio device stays silent. The thread and the audio output are
// set up at the first sound.
class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void PlaySound(const QString& path) override;
    void setVolume(qreal volume) override;

private:
    void start();

    QThread thread_;
    qreal volume_ = 1;
    SoundPlayer* player_ = nullptr; // lives on thread_ and is deleted there when it finishes
};

} // namespace bf
