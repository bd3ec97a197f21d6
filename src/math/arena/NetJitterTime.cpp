/*
 * Measures network jitter from a sliding window of delays kept both in arrival order and sorted.
 * Update sends samples to Initial until the window is full, then to InsertOneDelay, which replaces
 * the oldest one. The arrival order tells which value to drop, and the sorted copy lets
 * GetJitterTime read both extremes without sorting again.
 */
#include "math/arena/NetJitterTime.h"

#include <cmath>

#include "math/Wrap.h"

namespace korvane::QMath {

void NetJitterTime::Update(float a_delay) {
    // A NaN compares false with everything, so it would break both the sorted order and the binary
    // search.
    if (!std::isfinite(a_delay)) {
        return;
    }
    if (!isInitialed) {
        Initial(a_delay);
    } else {
        InsertOneDelay(a_delay);
    }
}

void NetJitterTime::Initial(float a_delay) {
    if (oldestIndex < 0 || oldestIndex >= MAX_CALC_DELAY_LEN) {
        oldestIndex = 0;
    }
    const auto at = static_cast<size_t>(oldestIndex);
    delayArr[at] = a_delay;
    sortedDelayArr[at] = a_delay;
    // Insertion sort over the filled prefix 0 to at. Values beyond it are not looked at, which is
    // why Clear can leave old ones behind.
    for (size_t i = at; i >= 1 && sortedDelayArr[i - 1] > sortedDelayArr[i]; --i) {
        Swap(sortedDelayArr[i - 1], sortedDelayArr[i]);
    }
    if (++oldestIndex == MAX_CALC_DELAY_LEN) {
        oldestIndex = 0;
        isInitialed = true;
    }
}

void NetJitterTime::InsertOneDelay(float a_delay) {
    oldestIndex %= MAX_CALC_DELAY_LEN;
    if (oldestIndex < 0) {
        oldestIndex += MAX_CALC_DELAY_LEN;
    }
    const auto slot = static_cast<size_t>(oldestIndex);
    const float old = delayArr[slot];
    delayArr[slot] = a_delay;
    ++oldestIndex;
    // The exact float comparison works because both arrays received the same value unchanged.
    // Among duplicates any match will do, since equal values are interchangeable.
    const int32_t found = BinarySearch(sortedDelayArr, 0, MAX_CALC_DELAY_LEN - 1, old);
    if (found < 0) {
        return;
    }
    auto i = static_cast<size_t>(found);
    sortedDelayArr[i] = a_delay;
    // One replaced value can be out of order in one direction at most, so a single pass up or down
    // restores the order.
    if (i >= 1 && sortedDelayArr[i - 1] > sortedDelayArr[i]) {
        for (; i >= 1 && sortedDelayArr[i - 1] > sortedDelayArr[i]; --i) {
            Swap(sortedDelayArr[i - 1], sortedDelayArr[i]);
        }
    } else if (i <= 98 && sortedDelayArr[i + 1] < sortedDelayArr[i]) {
        for (; i <= 98 && sortedDelayArr[i + 1] < sortedDelayArr[i]; ++i) {
            Swap(sortedDelayArr[i + 1], sortedDelayArr[i]);
        }
    }
}

float NetJitterTime::GetJitterTime() const {
    if (!isInitialed) {
        return 0;
    }
    const auto& s = sortedDelayArr;
    const float low = s[2] + s[3] + s[4] + s[5] + s[6];
    const float high = s[97] + s[96] + s[95] + s[94] + s[93];
    // Five low values averaging 0.04 and five high ones averaging 0.10 give 0.06, which
    // GetJitterLength turns into about 1200 at a 0.05 interval. A spread of 0.02 is under half the
    // interval and reads as 0.
    const float jitter = (high - low) / AVERAGE_NUM;
    return jitter < FrameIntervalL * 0.5f ? 0.0f : jitter;
}

int32_t NetJitterTime::GetJitterLength() const {
    const float frames = GetJitterTime() / FrameIntervalL * 1000.0f;
    return wrap::Truncate32(std::ceil(frames));
}

int32_t NetJitterTime::BinarySearch(std::span<const float> a_arr, int32_t a_low, int32_t a_high, float a_key) {
    // A negative a_high becomes a huge number in the cast and is rejected here too.
    if (a_low < 0 || static_cast<size_t>(a_high) >= a_arr.size() || a_high < a_low) {
        return -1;
    }
    while (true) {
        const int32_t mid = (a_low + a_high) / 2;
        const float value = a_arr[static_cast<size_t>(mid)];
        if (a_key == value) {
            return mid;
        }
        if (a_key < value) {
            // Stops before the range can become empty, so mid stays inside the bounds checked at
            // the start.
            if (a_low >= mid) {
                return -1;
            }
            a_high = mid - 1;
        } else {
            if (mid >= a_high) {
                return -1;
            }
            a_low = mid + 1;
        }
    }
}

}  // namespace korvane::QMath
