/*
 * Feeds delay samples into a jitter window that holds 100 of them and checks what it derives.
 * Update writes the newest sample over the oldest in delayArr and keeps a second, sorted copy in
 * step with it; the jitter is read from that sorted copy. The two arrays therefore have to hold
 * the same values at all times, which the last test checks after many replacements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "math/arena/NetJitterTime.h"

using korvane::QMath::NetJitterTime;

TEST(NetJitterTime, ReportsNothingUntilTheWindowIsFull) {
    NetJitterTime jitter;
    for (int i = 0; i < 99; ++i) {
        jitter.Update(i * 0.01f);
    }
    EXPECT_EQ(jitter.GetJitterTime(), 0.0f);
    EXPECT_EQ(jitter.GetJitterLength(), 0);
    // The window is one sample short here, so counting either of these values would fill it and
    // set isInitialed.
    jitter.Update(std::numeric_limits<float>::quiet_NaN());
    jitter.Update(std::numeric_limits<float>::infinity());
    EXPECT_FALSE(jitter.isInitialed) << "samples that are not numbers are ignored";
    jitter.Update(0.99f);
    EXPECT_GT(jitter.GetJitterLength(), 0);
    jitter.Clear();
    // Fifty samples fill only half the window. A positive length here would mean that Clear had
    // kept old samples.
    for (int i = 0; i < 50; ++i) {
        jitter.Update(i * 0.01f);
    }
    EXPECT_EQ(jitter.GetJitterLength(), 0);
}

TEST(NetJitterTime, SpreadOfTheTrimmedEndsInAnyArrivalOrder) {
    std::vector<int> order(100);
    for (int i = 0; i < 100; ++i) {
        order[static_cast<size_t>(i)] = i;
    }
    std::mt19937 random(3);
    for (int round = 0; round < 3; ++round) {
        NetJitterTime jitter;
        for (const int i : order) {
            jitter.Update(i * 0.01f);
        }
        ASSERT_TRUE(std::is_sorted(jitter.sortedDelayArr.begin(), jitter.sortedDelayArr.end()));
        // The full range is 0.99, so 0.91 shows that the extremes are trimmed.
        EXPECT_NEAR(jitter.GetJitterTime(), 0.91f, 1e-5f);
        EXPECT_EQ(jitter.GetJitterLength(), 18200);
        std::shuffle(order.begin(), order.end(), random);
    }
    NetJitterTime flat;
    for (int i = 0; i < 100; ++i) {
        flat.Update(0.2f);
    }
    EXPECT_EQ(flat.GetJitterLength(), 0);
}

TEST(NetJitterTime, ThresholdIsHalfAFrameAndStrict) {
    const auto spread = [](float a_high, float a_interval) {
        NetJitterTime jitter;
        jitter.FrameIntervalL = a_interval;
        for (int i = 0; i < 100; ++i) {
            // Half the samples sit at each value, so trimming a few from both ends leaves the
            // spread at a_high.
            jitter.Update(i < 50 ? 0.0f : a_high);
        }
        return jitter.GetJitterTime();
    };
    EXPECT_EQ(spread(0.024f, 0.05f), 0.0f);
    EXPECT_GT(spread(0.026f, 0.05f), 0.0f);
    // Exact binary values: a jitter of exactly half the interval is kept.
    EXPECT_EQ(spread(0.5f, 1.0f), 0.5f);
}

TEST(NetJitterTime, SlidingKeepsTheSortedCopyInOrder) {
    NetJitterTime jitter;
    for (int i = 0; i < 100; ++i) {
        jitter.Update(1.0f + i);
    }
    // The oldest sample, 1.0, is the smallest; replace it, then the second-smallest, 2.0.
    jitter.Update(0.5f);
    jitter.Update(0.25f);
    EXPECT_EQ(jitter.sortedDelayArr[0], 0.25f);
    EXPECT_EQ(jitter.sortedDelayArr[1], 0.5f);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> delay(0.0f, 0.3f);
    for (int i = 0; i < 1000; ++i) {
        jitter.Update(delay(random));
        ASSERT_TRUE(std::is_sorted(jitter.sortedDelayArr.begin(), jitter.sortedDelayArr.end()));
    }
    std::vector<float> ring(jitter.delayArr.begin(), jitter.delayArr.end());
    std::sort(ring.begin(), ring.end());
    EXPECT_TRUE(std::equal(ring.begin(), ring.end(), jitter.sortedDelayArr.begin()));
    // The start index 5 lies past the end index 4, so there is nothing to search and the answer is
    // -1.
    EXPECT_EQ(NetJitterTime::BinarySearch(jitter.sortedDelayArr, 5, 4, 1.0f), -1);
}
