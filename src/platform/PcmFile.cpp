// Decoding with libsndfile, which reads every sample encoding as floating point.
#include "platform/PcmFile.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sndfile.h>
#include <vector>

namespace bf {

namespace {

constexpr int kMaxChannels = 8;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;
// Half an hour of stereo at 44.1 kHz; a header claiming more is not trusted with memory.
constexpr qsizetype kMaxBytes = qsizetype(30) * 60 * 44100 * 2 * 2;
constexpr sf_count_t kChunkFrames = 4096;

// libsndfile reads every encoding as floats of full scale ±1 (integers divided by 2^(bits-1)), so
// scaling by 2^15 gives 16-bit files back unchanged; louder floats are clipped, NaN is silence.
qint16 toInt16(float sample) {
    if (std::isnan(sample))
        return 0;
    return qint16(std::lrint(std::clamp(double(sample) * 32768.0, -32768.0, 32767.0)));
}

struct SndFileClose {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

std::optional<Pcm> decodePcm(const QString& path) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileClose> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file || info.channels < 1 || info.channels > kMaxChannels || info.samplerate < kMinRate ||
        info.samplerate > kMaxRate) {
        return std::nullopt;
    }
    Pcm pcm;
    pcm.format.setSampleRate(info.samplerate);
    pcm.format.setChannelCount(info.channels);
    pcm.format.setSampleFormat(QAudioFormat::Int16);
    std::vector<float> chunk(std::size_t(kChunkFrames * info.channels));
    std::vector<qint16> converted(chunk.size());
    while (pcm.samples.size() < kMaxBytes) {
        const sf_count_t frames = sf_readf_float(file.get(), chunk.data(), kChunkFrames);
        if (frames <= 0)
            break;
        const std::size_t count = std::size_t(frames) * std::size_t(info.channels);
        for (std::size_t i = 0; i < count; ++i)
            converted[i] = toInt16(chunk[i]);
        pcm.samples.append(reinterpret_cast<const char*>(converted.data()),
                           qsizetype(count * sizeof(qint16)));
    }
    return pcm;
}

} // namespace bf
