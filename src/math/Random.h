/*
 * Produces repeatable pseudo-random numbers from a single 64-bit state. Bounded draws reduce the
 * output of the plain Next() by a remainder, and each such draw moves the state one step. Peers
 * therefore stay in step only if they make the same calls in the same order.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "math/LFloat.h"

namespace korvane::QMath {

/// The battle's seeded generator: a 64-bit linear congruential state whose bits 16 to 47 are drawn. Every
/// client seeded alike draws alike. Not the platform's generator.
class Random {
public:
    // This is the whole state, so saving and restoring it resumes the sequence.
    uint64_t randSeed = 1;

    constexpr Random() noexcept = default;
    constexpr explicit Random(uint32_t a_seed) noexcept : randSeed(a_seed) {}

    constexpr uint32_t Next() noexcept {
        // Unsigned arithmetic wraps modulo 2^64. From seed 1 the state becomes 1,103,551,398 and
        // the draw is 16,838.
        randSeed = randSeed * 1103515245ULL + 36153ULL;
        return static_cast<uint32_t>(randSeed >> 16);
    }
    constexpr uint32_t Next(uint32_t a_max) {
        // Tested before drawing, so a failed call leaves the state alone.
        if (a_max == 0) {
            wrap::ThrowDivideByZero();
        }
        return Next() % a_max;
    }
    /// In 0 … |max| − 1.
    constexpr int32_t Next(int32_t a_max) {
        if (a_max == 0) {
            wrap::ThrowDivideByZero();
        }
        // Widening keeps the draw non-negative, so the remainder is too, even for a negative max.
        return static_cast<int32_t>(static_cast<int64_t>(Next()) % a_max);
    }
    constexpr uint32_t Range(uint32_t a_min, uint32_t a_max) {
        if (a_max < a_min) {
            ThrowMinAboveMax(std::to_string(a_min), std::to_string(a_max));
        }
        if (a_max == a_min) {
            wrap::ThrowDivideByZero();
        }
        return a_min + Next() % (a_max - a_min);
    }
    /// max is exclusive; a range of one value returns min and draws nothing.
    constexpr int32_t Range(int32_t a_min, int32_t a_max) {
        // Also covers max below min: Range(5, 2) returns 5.
        if (wrap::Sub(a_max, 1) <= a_min) {
            return a_min;
        }
        const int64_t width = wrap::Sub(a_max, a_min);
        return wrap::Add(a_min, static_cast<int32_t>(wrap::Rem64(static_cast<int64_t>(Next()), width)));
    }
    LFloat Range(LFloat a_min, LFloat a_max) {
        if (a_min._val > a_max._val) {
            ThrowMinAboveMax(a_min.ToString(), a_max.ToString());
        }
        const uint32_t width = static_cast<uint32_t>(a_max._val) - static_cast<uint32_t>(a_min._val);
        if (width == 0) {
            wrap::ThrowDivideByZero();
        }
        // Works in thousandths with max excluded: 1.0 to 2.0 gives 1.000 to 1.999.
        return LFloat(true, static_cast<int64_t>(a_min._val) + Next() % width);
    }
    /// 0 … 0.999.
    constexpr LFloat GetValue() noexcept { return LFloat::FromRaw(static_cast<int32_t>(Next() % 1000)); }

private:
    [[noreturn]] static void ThrowMinAboveMax(const std::string& a_min, const std::string& a_max) {
        throw std::out_of_range("'" + a_min + "' cannot be greater than " + a_max + ". (Parameter 'minValue')");
    }
};

}  // namespace korvane::QMath
