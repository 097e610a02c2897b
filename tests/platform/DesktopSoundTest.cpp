// The game's own sounds, 16 kHz and 22.05 kHz mono, heard through a 48 kHz stereo null sink as
// desktop sound servers run, from a player that has played a score of sounds before them.
#include "platform/PcmFile.h"
#include "platform/Sound.h"
#include "support/PulseRecorder.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace {

using namespace bf::test;
using namespace std::chrono_literals;
using std::chrono::duration_cast;
using std::chrono::microseconds;

constexpr microseconds kMaxLatency = 100ms;
// The null sink renders a few milliseconds ahead of the clock (see SoundOutputTest).
constexpr microseconds kRenderAhead = 10ms;
// Resampling to the sink's rate smooths the edges of a sound by a sample or two of its own.
constexpr microseconds kLengthSlack = 5ms;

QString dataFile(const char* name) {
    return QStringLiteral(BF_SOURCE_DIR "/data/") + QString::fromLatin1(name);
}

// Where a sound file is loud, in its own time: the first loud sample and one past the last,
// measured as the recorder measures the sink.
struct Extent {
    microseconds first, end;
};

std::optional<Extent> loudExtent(const QString& path) {
    const std::optional<bf::Pcm> pcm = bf::decodePcm(path);
    if (!pcm)
        return std::nullopt;
    const int channels = pcm->format.channelCount();
    const int rate = pcm->format.sampleRate();
    const auto* frames = reinterpret_cast<const qint16*>(pcm->samples.constData());
    std::vector<qint16> first(std::size_t(pcm->samples.size() / 2 / channels));
    for (std::size_t i = 0; i < first.size(); ++i)
        first[i] = frames[i * std::size_t(channels)];
    const auto spans = loudSpans(first, 1000, rate / 50);
    if (spans.empty())
        return std::nullopt;
    const auto time = [rate](qsizetype n) { return microseconds(n * 1'000'000 / rate); };
    return Extent{time(spans.front().first), time(spans.back().end)};
}

double ms(SteadyClock::duration d) {
    return double(duration_cast<microseconds>(d).count()) / 1000.0;
}

struct Call {
    const char* name;
    Extent extent;
    SteadyClock::time_point at;
};

TEST(DesktopSound, TheGamesOwnSoundsAreEachHeardAtOnceAndWhole) {
    const PulseServer& server = PulseServer::shared(kDesktopSink);
    if (!server.running())
        GTEST_SKIP() << "no PulseAudio daemon to listen to: " << server.failure().toStdString();
    // Nineteen steps of a walk, then voices of both kinds of file and a step once more.
    std::vector<const char*> names(19, "sounds/step_sound.wav");
    for (const char* name :
         {"gop.wav", "strannik.wav", "uchilka.wav", "sounds/nahui.wav", "sounds/step_sound.wav"})
        names.push_back(name);
    std::vector<Call> calls;
    for (const char* name : names) {
        const auto extent = loudExtent(dataFile(name));
        ASSERT_TRUE(extent) << name << " holds no sound";
        calls.push_back({name, *extent, {}});
    }

    bf::QtSound sound;
    PulseRecorder recorder(server);
    ASSERT_TRUE(recorder.running()) << recorder.failure().toStdString();
    auto next = SteadyClock::now() + 100ms;
    for (Call& call : calls) {
        std::this_thread::sleep_until(next); // the GUI thread stays busy, as during a walk
        call.at = SteadyClock::now();
        sound.PlaySound(dataFile(call.name));
        // Room for the whole sound and its latency before the next one cuts it off.
        next = call.at + call.extent.end + 200ms;
    }
    std::this_thread::sleep_until(next);
    const std::vector<HeardSound> heard = recorder.stop();

    // What was heard from each call until the next one: where the file's first sample was
    // heard, and how long from its first loud sample to its last.
    std::ostringstream report;
    for (std::size_t i = 0, h = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        const auto until = i + 1 < calls.size() ? calls[i + 1].at : SteadyClock::time_point::max();
        std::vector<HeardSound> group;
        for (; h < heard.size() && heard[h].start < until - kRenderAhead; ++h)
            group.push_back(heard[h]);
        report << "  " << i + 1 << " " << call.name << ": ";
        if (group.empty()) {
            report << "not heard\n";
            ADD_FAILURE() << "call " << i + 1 << " (" << call.name << ") was not heard";
            continue;
        }
        const auto latency = group.front().start - call.extent.first - call.at;
        const auto length = group.back().start + group.back().length - group.front().start;
        const auto expected = call.extent.end - call.extent.first;
        report << "starts " << ms(latency) << " ms after its call, lasts " << ms(length)
               << " ms of " << ms(expected) << "\n";
        EXPECT_GE(latency, -kRenderAhead) << "call " << i + 1;
        EXPECT_LE(latency, kMaxLatency) << "call " << i + 1;
        EXPECT_NEAR(ms(length), ms(expected), ms(kLengthSlack)) << "call " << i + 1;
    }
    std::cout << report.str();
    if (HasFailure())
        std::cout << "heard " << heard.size() << " stretches of sound\n";
}

} // namespace
