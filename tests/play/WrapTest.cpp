// The records' sums wrap as 32-bit two's complement.
#include "play/Wrap.h"

#include <gtest/gtest.h>
#include <limits>

using namespace bf;

// Checks wrapAdd and wrapSub mostly through static_assert, so a broken wrap stops the build; max +
// max, which gives -2, is compared at run time.
TEST(Wrap, SumsWrapAroundTheEndsOfTheRange) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    static_assert(wrapAdd(max, 1) == min);
    static_assert(wrapSub(min, 1) == max);
    static_assert(wrapSub(0, min) == min);
    static_assert(wrapAdd(-15, 20) == 5 && wrapSub(5, 20) == -15);
    EXPECT_EQ(wrapAdd(max, max), -2);
}
