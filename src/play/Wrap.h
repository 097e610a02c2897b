// Arithmetic on the records' 32-bit values: sums wrap as two's complement, the way the game's
// values have always overflowed, with no undefined behaviour and no clamping.
#pragma once

#include <cstdint>

namespace bf {

constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace bf
