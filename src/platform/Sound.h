// Asynchronous sound by file name, behind a seam that tests record.
#pragma once

#include <QString>
#include <memory>

class QSoundEffect;

namespace bf {

class Sound {
public:
    virtual ~Sound() = default;
    // Starts the WAV file and returns at once; a new sound cuts off the one playing. Nothing
    // is reported, whether the file plays or not.
    virtual void PlaySound(const QString& path) = 0;
};

// Qt Multimedia's sound effect; a machine without an audio device stays silent.
class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void PlaySound(const QString& path) override;

private:
    std::unique_ptr<QSoundEffect> effect_;
    bool pending_ = false; // play once the new source has been decoded
};

} // namespace bf
