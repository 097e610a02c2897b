// The recorder's reading of a recording: loud stretches, joined across a tone's zero crossings.
#include "support/PulseRecorder.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using bf::test::LoudSpan;
using bf::test::loudSpans;

// Each case gives loudSpans a short run of samples and the spans it must return, as a start index
// and an end index one past the last loud sample. The test passes the threshold and the gap
// length, so the expected spans hold for those two values only.
struct SpanCase {
    const char* name;
    std::vector<qint16> samples;
    std::vector<LoudSpan> spans; // threshold 10, gaps of 3 samples split
};

void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.name;
}

class Spans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Spans, AreFoundWhereTheSamplesAreLoud) {
    EXPECT_EQ(loudSpans(GetParam().samples, 10, 3), GetParam().spans);
}

// A sample of -10 is not loud, since the magnitude must exceed 10. Two quiet samples between loud
// ones are bridged, giving {0, 4}, while three split the sound into {0, 1} and {4, 5}. FullScale
// needs a magnitude wider than 16 bits, as 32768 does not fit in qint16.
INSTANTIATE_TEST_SUITE_P(
    PulseRecorder, Spans,
    ::testing::Values(SpanCase{"Silence", {0, 0, 0, 5, -10, 0}, {}},
                      SpanCase{"OneLoudSample", {0, 11, 0}, {{1, 2}}},
                      SpanCase{"NegativeCounts", {0, -11, -20, 0}, {{1, 3}}},
                      SpanCase{"ShortGapJoins", {20, 0, 0, -20, 0}, {{0, 4}}},
                      SpanCase{"LongGapSplits", {20, 0, 0, 0, -20}, {{0, 1}, {4, 5}}},
                      SpanCase{"LoudToTheEnd", {0, 0, 30, 30}, {{2, 4}}},
                      SpanCase{"FullScale", {-32768, 32767}, {{0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
