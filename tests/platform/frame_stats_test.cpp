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
    stats.record(250);
    FrameStats::Summary s = stats.summary();
    EXPECT_DOUBLE_EQ(s.medianMs, 4);
    EXPECT_DOUBLE_EQ(s.p95Ms, 4);
    EXPECT_DOUBLE_EQ(s.maxMs, 250);
}

}  // namespace
