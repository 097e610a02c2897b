// The canonical 44-byte RIFF header followed by the samples.
#include "support/ToneWav.h"

#include <QtEndian>
#include <QtMath>

namespace bf::test {

namespace {

void append32(QByteArray& out, quint32 value) {
    // WAV number fields are little-endian, so the value is converted before its raw bytes go out;
    // append16 does the same.
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 4);
}
void append16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

} // namespace

QByteArray toneWav(std::chrono::milliseconds length, double hertz, int rate) {
    // Part frames are cut off: 15 ms at 44100 Hz is 661.5, so 661 frames.
    const quint32 frames = quint32(qint64(rate) * length.count() / 1000);
    QByteArray out;
    out.append("RIFF");
    // The size leaves out "RIFF" and itself: 44 - 8 = 36, plus two bytes a frame.
    append32(out, 36 + frames * 2);
    out.append("WAVEfmt ");
    append32(out, 16);
    append16(out, 1); // PCM
    append16(out, 1); // mono
    append32(out, quint32(rate));
    append32(out, quint32(rate) * 2);
    append16(out, 2);
    append16(out, 16);
    out.append("data");
    append32(out, frames * 2);
    for (quint32 i = 0; i < frames; ++i) {
        const double phase = 2.0 * M_PI * hertz * i / rate;
        // Through qint16 first, so a negative sample keeps its two's complement bits: -16000 goes
        // out as 0xC180.
        append16(out, quint16(qint16(qRound(16000.0 * qCos(phase)))));
    }
    return out;
}

} // namespace bf::test
