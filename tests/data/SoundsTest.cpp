// Every sound is a short 16-bit PCM WAV that any player, and the game's, can play.
#include "data/DataFolder.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace bf::test;

struct Wav {
    quint16 format = 0, channels = 0, bits = 0, blockAlign = 0;
    quint32 rate = 0, byteRate = 0, dataBytes = 0;
};

quint32 le32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Walks the RIFF chunks; nullopt when the file is no RIFF/WAVE or a chunk runs past the end.
std::optional<Wav> parseWav(const QByteArray& b) {
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE" ||
        le32(b, 4) != quint32(b.size() - 8)) {
        return std::nullopt;
    }
    Wav wav;
    bool haveFmt = false, haveData = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = le32(b, at + 4);
        if (at + 8 + qsizetype(size) > b.size()) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            wav.format = le16(b, at + 8);
            wav.channels = le16(b, at + 10);
            wav.rate = le32(b, at + 12);
            wav.byteRate = le32(b, at + 16);
            wav.blockAlign = le16(b, at + 20);
            wav.bits = le16(b, at + 22);
            haveFmt = true;
        } else if (id == "data") {
            wav.dataBytes = size;
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    return haveFmt && haveData ? std::optional(wav) : std::nullopt;
}

class Sound : public ::testing::TestWithParam<QString> {};

TEST_P(Sound, IsAShortMonoPcmWav) {
    QFile file(dataFile(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto wav = parseWav(file.readAll());
    ASSERT_TRUE(wav) << "not a well-formed RIFF/WAVE file";
    EXPECT_EQ(wav->format, 1) << "PCM";
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_GE(wav->rate, 8000u);
    EXPECT_LE(wav->rate, 48000u);
    EXPECT_EQ(wav->blockAlign, 2);
    EXPECT_EQ(wav->byteRate, wav->rate * 2);
    EXPECT_EQ(wav->dataBytes % 2, 0u);
    const double seconds = double(wav->dataBytes) / wav->byteRate;
    EXPECT_GT(seconds, 0.05);
    // A step sound longer than a step would pile up during a walk.
    EXPECT_LE(seconds, GetParam().contains("step") ? 0.25 : 5.0);
}

INSTANTIATE_TEST_SUITE_P(All, Sound, ::testing::ValuesIn(kSounds), fileTestName);

} // namespace
