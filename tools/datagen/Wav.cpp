// RIFF/WAVE with a plain "fmt " chunk (format 1, PCM) and one "data" chunk.
#include "Wav.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace datagen {
namespace {

// Appends the four bytes of v low byte first on any host, the order RIFF uses for its sizes and
// rates.
void put32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

void put16(QByteArray& out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

} // namespace

void writeWav(const QString& path, std::vector<float> samples) {
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    // Silent or empty input has peak 0 and takes gain 0, which avoids the division. Otherwise the
    // loudest sample lands at 0.85: a peak of 0.5 gives gain 1.7.
    const float gain = peak > 0 ? 0.85f / peak : 0;
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the
    // data header, plus the samples.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (float s : samples) {
        // The cast through qint16 keeps the two's complement bits, so -1 is stored as 0xFFFF.
        put16(out, quint16(qint16(std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767))));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace datagen
