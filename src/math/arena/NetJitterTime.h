#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>

namespace korvane::QMath {

/// How uneven the network delays are: keeps the last 100 delays (seconds) and a sorted copy, and reads
/// the spread between the two ends of the sorted window, two extreme values skipped at each end.
class NetJitterTime {
public:
    static constexpr int32_t MAX_CALC_DELAY_LEN = 100;
    static constexpr int32_t AVERAGE_NUM = 5;
    static constexpr int32_t DISCARD_NUM = 2;

    std::array<float, MAX_CALC_DELAY_LEN> delayArr{};
    std::array<float, MAX_CALC_DELAY_LEN> sortedDelayArr{};
    bool isInitialed = false;
    int32_t oldestIndex = 0;
    float FrameIntervalL = 0.05f;

    /// A delay that is not a finite number is ignored.
    void Update(float a_delay);
    void Initial(float a_delay);
    void InsertOneDelay(float a_delay);
    /// Seconds; 0 until the window is full and below half a frame interval.
    [[nodiscard]] float GetJitterTime() const;
    /// The jitter in frame intervals, in thousandths, rounded up.
    [[nodiscard]] int32_t GetJitterLength() const;
    /// Index of an element equal to key in the sorted range low … high, or -1; also -1 when the range
    /// does not lie inside the array.
    [[nodiscard]] static int32_t BinarySearch(std::span<const float> a_arr, int32_t a_low, int32_t a_high, float a_key);
    /// Starts filling again; the stored values are overwritten by the next 100 samples.
    void Clear() {
        oldestIndex = 0;
        isInitialed = false;
    }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
};

}  // namespace korvane::QMath
