// A small seeded generator: the same seed gives the same pictures and maps on every machine.
#pragma once

#include <cstdint>

namespace datagen {

// splitmix64; the standard distributions differ between library vendors, so none is used.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 … n − 1.
    int below(int n) { return int(next() % std::uint64_t(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    double real(double lo, double hi) { return lo + (hi - lo) * double(next() >> 11) * 0x1p-53; }
    bool chance(double p) { return real(0, 1) < p; }

private:
    std::uint64_t state_;
};

} // namespace datagen
