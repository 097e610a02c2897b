// Looks the alert up as the XDG sound theme lays it out: <data
// dir>/sounds/<theme>/stereo/<name>.<ext>.
#include "platform/AlertSound.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtMath>

namespace bf {

namespace {

// Every sound theme falls back to "freedesktop"; "bell" is its generic alert.
const char* const kNames[] = {"bell", "dialog-warning"};
const char* const kExtensions[] = {"oga", "ogg", "wav"};

Pcm generatedBeep() {
    constexpr int kRate = 44100;
    constexpr int kFrames = kRate / 8; // 125 ms
    constexpr double kHertz = 880.0;
    Pcm pcm;
    pcm.format.setSampleRate(kRate);
    pcm.format.setChannelCount(1);
    pcm.format.setSampleFormat(QAudioFormat::Int16);
    pcm.samples.resize(kFrames * qsizetype(sizeof(qint16)));
    auto* out = reinterpret_cast<qint16*>(pcm.samples.data());
    constexpr int kFadeFrames = kRate / 200; // 5 ms each end, so the beep does not click
    for (int i = 0; i < kFrames; ++i) {
        const double fade = qMin(1.0, double(qMin(i, kFrames - 1 - i)) / kFadeFrames);
        out[i] = qint16(qRound(12000.0 * fade * qSin(2.0 * M_PI * kHertz * i / kRate)));
    }
    return pcm;
}

} // namespace

Pcm alertSound() {
    const QStringList dataDirs =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const char* name : kNames) {
        for (const QString& dir : dataDirs) {
            for (const char* extension : kExtensions) {
                const QString path = QStringLiteral("%1/sounds/freedesktop/stereo/%2.%3")
                                         .arg(dir, QLatin1String(name), QLatin1String(extension));
                if (!QFileInfo::exists(path))
                    continue;
                if (std::optional<Pcm> pcm = decodePcm(path))
                    return *std::move(pcm);
            }
        }
    }
    return generatedBeep();
}

} // namespace bf
