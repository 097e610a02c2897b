// Sound files decode to 16-bit PCM whatever their sample encoding; what holds no sound is refused.
#include "platform/PcmFile.h"
#include "support/FixtureFile.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The tests build WAVE files in memory, write them to a temporary folder and pass the path to
// decodePcm. Integers are put together here with the low byte first, as RIFF requires, and the
// sample helpers and the header builder rely on that. Decoded bytes are turned back into 16-bit
// numbers for comparison. A file with a valid header but no samples still decodes, to an empty
// result, while unusable ones give no result.
QByteArray le(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// A RIFF WAVE file with one fmt chunk and the data given.
QByteArray wav(int format, int channels, int rate, int bits, const QByteArray& data) {
    // Bytes in one frame across the channels: 16-bit stereo gives 2 * 16 / 8 = 4.
    const int blockAlign = channels * bits / 8;
    // The fields add up to 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, the chunk size written below; adding
    // a field means changing that number too.
    QByteArray fmt = le(quint32(format), 2) + le(quint32(channels), 2) + le(quint32(rate), 4) +
                     le(quint32(rate * blockAlign), 4) + le(quint32(blockAlign), 2) +
                     le(quint32(bits), 2);
    // RIFF pads chunks of odd length; the cases here pass an even number of data bytes, so no
    // padding is written.
    const QByteArray body =
        "WAVEfmt " + le(16, 4) + fmt + "data" + le(quint32(data.size()), 4) + data;
    // The RIFF size leaves out its own eight-byte header: 36 bytes plus the data, so 46 for five
    // 16-bit samples.
    return "RIFF" + le(quint32(body.size()), 4) + body;
}

// Negative values keep their two's complement bits: -2 becomes 0xFFFE and is written as FE FF.
QByteArray samples16(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out += le(quint32(quint16(qint16(v))), 2);
    return out;
}
// Values are raw 24-bit patterns, so the lowest sample is given as 0x800000 and not as a negative
// number.
QByteArray samples24(std::initializer_list<quint32> values) {
    QByteArray out;
    for (quint32 v : values)
        out += le(v, 3);
    return out;
}
QByteArray floats(std::initializer_list<float> values) {
    QByteArray out;
    for (float v : values) {
        quint32 bits;
        // Copies the float's bit pattern; a cast would convert its value instead.
        std::memcpy(&bits, &v, 4);
        out += le(bits, 4);
    }
    return out;
}

std::vector<qint16> decoded(const bf::Pcm& pcm) {
    std::vector<qint16> out(std::size_t(pcm.samples.size()) / 2);
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!out.empty())
        std::memcpy(out.data(), pcm.samples.constData(), out.size() * 2);
    return out;
}

struct DecodeCase {
    const char* name;
    QByteArray file;
    int channels;
    int rate;
    std::vector<qint16> samples;
};

// Names the case in test names, the same from run to run.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesSixteenBitSamplesAtTheFilesRateAndChannels) {
    QTemporaryDir dir;
    const QString path =
        bf::test::writeFixtureFile(dir.filePath(QStringLiteral("sound.wav")), GetParam().file);

    const std::optional<bf::Pcm> pcm = bf::decodePcm(path);
    // The result is dereferenced below, so the test has to stop here without one.
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(pcm->format.channelCount(), GetParam().channels);
    EXPECT_EQ(pcm->format.sampleRate(), GetParam().rate);
    EXPECT_EQ(decoded(*pcm), GetParam().samples);
}

// Eight-bit samples are unsigned with silence at 0x80, so 0xff gives (255 - 128) * 256 = 32512 and
// 0xc0 gives 64 * 256 = 16384. From 24 bits the upper 16 are kept: 0x123456 becomes 0x1234. Floats
// scale by 32768, so 0.5 gives 16384, and 2.0 stops at 32767.
INSTANTIATE_TEST_SUITE_P(
    PcmFile, Decode,
    ::testing::Values(
        DecodeCase{"Pcm16",
                   wav(1, 1, 44100, 16, samples16({0, 1000, -1000, 32767, -32768})),
                   1,
                   44100,
                   {0, 1000, -1000, 32767, -32768}},
        DecodeCase{"Pcm16Stereo",
                   wav(1, 2, 22050, 16, samples16({1, -2, 3, -4})),
                   2,
                   22050,
                   {1, -2, 3, -4}},
        DecodeCase{"Unsigned8",
                   wav(1, 1, 11025, 8, QByteArray("\x80\xff\x00\xc0", 4)),
                   1,
                   11025,
                   {0, 32512, -32768, 16384}},
        DecodeCase{"Pcm24",
                   wav(1, 1, 48000, 24, samples24({0, 0x7fffff, 0x800000, 0x123456})),
                   1,
                   48000,
                   {0, 32767, -32768, 0x1234}},
        // Beyond full scale is clipped, not wrapped round; what is no number is silence.
        DecodeCase{
            "Float32",
            wav(3, 1, 44100, 32, floats({0.0f, 0.5f, -1.0f, 2.0f, -3.0f, INFINITY, float(NAN)})),
            1,
            44100,
            {0, 16384, -32768, 32767, -32768, 32767, 0}},
        DecodeCase{"NoSamples", wav(1, 1, 44100, 16, {}), 1, 44100, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PcmFile, RefusesWhatHoldsNoSound) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& bytes) {
        return bf::test::writeFixtureFile(dir.filePath(QLatin1String(name)), bytes);
    };
    EXPECT_FALSE(bf::decodePcm(dir.filePath(QStringLiteral("missing.wav"))));
    // The text starts with the RIFF mark, so matching the first four bytes must not be enough.
    EXPECT_FALSE(bf::decodePcm(write("text.wav", "RIFF this is no sound")));
    EXPECT_FALSE(bf::decodePcm(write("empty.wav", {})));
    // Here the header is well formed but zero channels make the frame size 0, so the data cannot
    // be divided into frames.
    EXPECT_FALSE(bf::decodePcm(write("nochannels.wav", wav(1, 0, 44100, 16, samples16({1})))));
    // The path exists but is a folder, which must be refused like a missing file.
    EXPECT_FALSE(bf::decodePcm(dir.path()));
}

} // namespace
