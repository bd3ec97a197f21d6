#pragma once

#include <array>
#include <cstdint>

/// The lookup tables behind the battle's trigonometry and hashing. They are data, not computed on the
/// running machine, so that no client's C library can move an entry by one.
namespace korvane::QMath {

namespace lutdata {
#include "math/LUTData.inc"
}

/// round(sin(2πi / 4096) × 10000) and the same for the cosine.
struct LUTSinCos {
    static constexpr int32_t BITS = 12;
    static constexpr int32_t MASK = 4095;
    static constexpr int32_t COUNT = 4096;
    static constexpr int32_t FACTOR = 10000;
    static constexpr int32_t NOM_MUL = COUNT * FACTOR;
    static constexpr const std::array<int32_t, 4096>& sin_table = lutdata::kSinTable;
    static constexpr const std::array<int32_t, 4096>& cos_table = lutdata::kCosTable;
};

/// round(acos((i − 512) / 512) × 10000).
struct LUTAcos {
    static constexpr int32_t COUNT = 1024;
    static constexpr int32_t HALF_COUNT = 512;
    static constexpr const std::array<int32_t, 1025>& table = lutdata::kAcosTable;
};

/// asin((i − 512) / 512) × 10000, truncated toward zero rather than rounded.
struct LUTAsin {
    static constexpr int32_t COUNT = 1024;
    static constexpr int32_t HALF_COUNT = 512;
    static constexpr const std::array<int32_t, 1025>& table = lutdata::kAsinTable;
};

/// round(atan2(y, x) × 10000) at index y × 128 + x, for 0 ≤ x, y ≤ 127.
struct LUTAtan2 {
    static constexpr int32_t BITS = 7;
    static constexpr int32_t BITS2 = 14;
    static constexpr int32_t MASK = 16383;
    static constexpr int32_t COUNT = 16384;
    static constexpr int32_t DIM = 128;
    static constexpr const std::array<int32_t, 16384>& table = lutdata::kAtan2Table;
};

namespace detail {
constexpr std::array<int32_t, 1229> SievePrimes() {
    std::array<bool, 10000> composite{};
    std::array<int32_t, 1229> primes{};
    size_t count = 0;
    for (int32_t n = 2; n < 10000; ++n) {
        if (composite[n]) {
            continue;
        }
        primes[count++] = n;
        for (int32_t k = n * n; k < 10000; k += n) {
            composite[k] = true;
        }
    }
    return primes;
}
}  // namespace detail

/// The 1229 primes below 10000, in ascending order.
class PrimerLUT {
public:
    static constexpr std::array<int32_t, 1229> primers = detail::SievePrimes();

    /// The prime at idx, counted around the table in both directions: -1 gives 9973.
    [[nodiscard]] static constexpr int32_t GetPrimer(int32_t a_idx) noexcept {
        int32_t r = a_idx % 1229;
        if (r < 0) {
            r += 1229;
        }
        return primers[static_cast<size_t>(r)];
    }
};

}  // namespace korvane::QMath
