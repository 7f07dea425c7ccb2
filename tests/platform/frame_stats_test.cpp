/*
 * Checks how recorded frame times become a median, a 95th percentile and a maximum. Each test
 * records into a fresh FrameStats and reads one summary at the end, from no frames at all up to a
 * million. The maximum must come back exactly, while percentiles over many different times need
 * only be close.
 */
#include "platform/frame_stats.hpp"

#include <gtest/gtest.h>

namespace {

using engine::FrameStats;

TEST(FrameStats, NoFramesGiveAnEmptySummary) {
    FrameStats stats;
    FrameStats::Summary s = stats.summary();
    EXPECT_EQ(s.frames, 0u);
    EXPECT_EQ(s.medianMs, 0);
    EXPECT_EQ(s.maxMs, 0);
}

TEST(FrameStats, PercentilesAreNearestRankWhateverTheOrder) {
    FrameStats stats;
    // 1..20 ms recorded out of order: median is the 10th value, p95 the 19th.
    for (double ms : {7, 3, 20, 1, 12, 5, 18, 9, 14, 2, 16, 11, 4, 19, 6, 13, 8, 17, 10, 15})
        stats.record(ms);
    FrameStats::Summary s = stats.summary();
    EXPECT_EQ(s.frames, 20u);
    EXPECT_DOUBLE_EQ(s.medianMs, 10);
    EXPECT_DOUBLE_EQ(s.p95Ms, 19);
    EXPECT_DOUBLE_EQ(s.maxMs, 20);
}

TEST(FrameStats, OneSlowFrameShowsInTheMaximumNotTheMedian) {
    FrameStats stats;
    for (int i = 0; i < 99; ++i)
        stats.record(4);
    // Of 100 sorted times the median is the 50th and p95 the 95th, both among the 99 quick ones;
    // only the 100th is 250.
    stats.record(250);
    FrameStats::Summary s = stats.summary();
    EXPECT_DOUBLE_EQ(s.medianMs, 4);
    EXPECT_DOUBLE_EQ(s.p95Ms, 4);
    EXPECT_DOUBLE_EQ(s.maxMs, 250);
}

TEST(FrameStats, ManyDifferentTimesGivePercentilesWithinOnePercent) {
    FrameStats stats;
    // 0.01 ms to 100 ms in even steps, a million frames: the histogram does not grow with them.
    constexpr int kFrames = 1'000'000;
    for (int i = 1; i <= kFrames; ++i)
        stats.record(100.0 * i / kFrames);
    FrameStats::Summary s = stats.summary();
    EXPECT_EQ(s.frames, static_cast<std::size_t>(kFrames));
    EXPECT_NEAR(s.medianMs, 50, 0.5);
    EXPECT_NEAR(s.p95Ms, 95, 0.95);
    EXPECT_DOUBLE_EQ(s.maxMs, 100);
    EXPECT_GE(s.medianMs, 50) << "a bin answers with the largest time it holds";
}

TEST(FrameStats, OddTimesLandAtTheEnds) {
    FrameStats stats;
    stats.record(-3);
    stats.record(1e9);
    FrameStats::Summary s = stats.summary();
    // Neither time is dropped. With two frames the median is the lower one, so -3 answers as 0.
    EXPECT_EQ(s.frames, 2u);
    EXPECT_DOUBLE_EQ(s.medianMs, 0);
    EXPECT_DOUBLE_EQ(s.maxMs, 1e9);
}

}  // namespace
