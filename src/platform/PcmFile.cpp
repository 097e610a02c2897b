// Decoding with libsndfile, which converts every sample encoding to 16-bit on reading.
#include "platform/PcmFile.h"

#include <QFile>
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
    // Floating-point samples beyond full scale are clipped instead of wrapping round.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    Pcm pcm;
    pcm.format.setSampleRate(info.samplerate);
    pcm.format.setChannelCount(info.channels);
    pcm.format.setSampleFormat(QAudioFormat::Int16);
    std::vector<short> chunk(std::size_t(kChunkFrames * info.channels));
    while (pcm.samples.size() < kMaxBytes) {
        const sf_count_t frames = sf_readf_short(file.get(), chunk.data(), kChunkFrames);
        if (frames <= 0)
            break;
        pcm.samples.append(reinterpret_cast<const char*>(chunk.data()),
                           qsizetype(frames) * info.channels * qsizetype(sizeof(short)));
    }
    return pcm;
}

} // namespace bf
