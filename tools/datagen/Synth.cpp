// A footstep from filtered noise; the fight music as a short kick, snare, hat and bass loop.
#include "Synth.h"

#include "Random.h"
#include "Wav.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace datagen {
namespace {

using Samples = std::vector<float>;
constexpr double kTwoPi = 2 * std::numbers::pi;

double seconds(std::size_t i) {
    return double(i) / kSampleRate;
}

// Dull scuff of a sole on gravel: low-passed noise with a fast decay and a soft thump.
Samples footstep() {
    Samples out(std::size_t(0.1 * kSampleRate));
    Random rng(3);
    double low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        low += 0.25 * (rng.real(-1, 1) - low);
        const double thump = std::sin(kTwoPi * 85 * t) * std::exp(-t * 60);
        out[i] = float((low * 1.6 + thump * 0.7) * std::exp(-t * 38) * std::min(1.0, t * 400));
    }
    return out;
}

void addKick(Samples& s, std::size_t at) {
    double phase = 0;
    for (std::size_t i = 0; i < std::size_t(0.25 * kSampleRate) && at + i < s.size(); ++i) {
        const double t = seconds(i);
        phase += kTwoPi * (50 + 110 * std::exp(-t * 30)) / kSampleRate;
        s[at + i] += float(std::sin(phase) * std::exp(-t * 14));
    }
}

void addNoise(Samples& s, std::size_t at, double length, double decay, double level, Random& rng) {
    double prev = 0;
    for (std::size_t i = 0; i < std::size_t(length * kSampleRate) && at + i < s.size(); ++i) {
        const double n = rng.real(-1, 1);
        const double bright = n - prev; // a crude high-pass keeps hats and snare crisp
        prev = n;
        s[at + i] += float(bright * level * std::exp(-seconds(i) * decay));
    }
}

void addTone(Samples& s, std::size_t at, double length, double freq, double level) {
    for (std::size_t i = 0; i < std::size_t(length * kSampleRate) && at + i < s.size(); ++i) {
        const double t = seconds(i);
        const double saw = 2 * std::fmod(t * freq, 1.0) - 1;
        const double env = std::min(1.0, t * 200) * std::exp(-t * 6);
        s[at + i] += float(saw * level * env);
    }
}

// Two bars at 140 beats a minute in A minor, the kind of beat that plays from a phone in the yard.
Samples fightMusic() {
    constexpr double kBeat = 60.0 / 140;
    constexpr int kEighths = 16;
    Samples out(std::size_t((kEighths * kBeat / 2 + 0.3) * kSampleRate));
    Random rng(5);
    const double bass[kEighths] = {55, 55, 65.4, 55, 49,   49,   73.4, 65.4,
                                   55, 55, 65.4, 55, 82.4, 73.4, 65.4, 49};
    const double lead[kEighths] = {440, 0, 523.3, 440,   392,   0,     329.6, 0,
                                   440, 0, 523.3, 587.3, 659.3, 587.3, 523.3, 0};
    for (int e = 0; e < kEighths; ++e) {
        const auto at = std::size_t(e * kBeat / 2 * kSampleRate);
        if (e % 2 == 0) {
            addKick(out, at);
        }
        if (e % 4 == 2) {
            addNoise(out, at, 0.18, 22, 0.55, rng);
        }
        addNoise(out, at, 0.05, 90, 0.18, rng);
        addTone(out, at, kBeat / 2, bass[e], 0.35);
        if (lead[e] > 0) {
            addTone(out, at, kBeat / 2, lead[e], 0.12);
        }
    }
    return out;
}

} // namespace

void writeSynthSounds(const QString& dataDir) {
    writeWav(dataDir + "/sounds/step_sound.wav", footstep());
    writeWav(dataDir + "/soundtracks/gop-mochim.wav", fightMusic());
}

} // namespace datagen
