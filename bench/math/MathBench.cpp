// The fixed-point operations against what they replace: the bare integer expression, the C library's
// float functions and the digit-by-digit square root. Inputs are varied and read from memory, so the
// compiler cannot fold them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "math/LMath.h"

namespace {
using korvane::QMath::LFloat;
namespace LMath = korvane::QMath::LMath;

// A power of two, so that & (kCount - 1) wraps an index without a division. It is even as well, so
// loops taking pairs end on 4094 and 4095 and go back to 0.
constexpr size_t kCount = 4096;

// Raw fixed-point values in thousandths, from -2000.000 to 2000.000. The seed is fixed, so every
// run works on the same inputs, and the list is built once, on first use.
const std::vector<int32_t>& Raws() {
    static const std::vector<int32_t> values = [] {
        std::mt19937 random(42);
        std::uniform_int_distribution<int32_t> raw(-2000000, 2000000);
        std::vector<int32_t> out(kCount);
        for (int32_t& v : out) {
            v = raw(random);
            // The same values serve as divisors in Div and DivBaseline, so zero is replaced by the
            // smallest positive step.
            v = v == 0 ? 1 : v;
        }
        return out;
    }();
    return values;
}

const std::vector<uint64_t>& Wides() {
    static const std::vector<uint64_t> values = [] {
        std::mt19937_64 random(43);
        std::vector<uint64_t> out(kCount);
        for (uint64_t& v : out) {
            // Shifting by a random 0 to 63 bits spreads the inputs over all magnitudes; unshifted
            // values would nearly all be close to the top of the range. A shift of 60, for
            // example, leaves a number below 16.
            v = random() >> (random() % 64);
        }
        return out;
    }();
    return values;
}

void Mul(benchmark::State& a_state) {
    const auto& raw = Raws();
    size_t i = 0;
    for (auto _ : a_state) {
        const LFloat product = LFloat::FromRaw(raw[i]) * LFloat::FromRaw(raw[i + 1]);
        benchmark::DoNotOptimize(product._val);
        i = (i + 2) & (kCount - 1);
    }
}
void MulBaseline(benchmark::State& a_state) {
    const auto& raw = Raws();
    size_t i = 0;
    for (auto _ : a_state) {
        // Widened before multiplying, because a product of two raws can reach 4,000,000,000,000.
        // Both factors carry a scale of 1000, so one is divided out: 1500 * 2500 / 1000 is 3750,
        // that is 1.5 * 2.5 = 3.75.
        const auto product = static_cast<int32_t>(static_cast<int64_t>(raw[i]) * raw[i + 1] / 1000);
        benchmark::DoNotOptimize(product);
        i = (i + 2) & (kCount - 1);
    }
}

void Div(benchmark::State& a_state) {
    const auto& raw = Raws();
    size_t i = 0;
    for (auto _ : a_state) {
        const LFloat quotient = LFloat::FromRaw(raw[i]) / LFloat::FromRaw(raw[i + 1]);
        benchmark::DoNotOptimize(quotient._val);
        i = (i + 2) & (kCount - 1);
    }
}
void DivBaseline(benchmark::State& a_state) {
    const auto& raw = Raws();
    size_t i = 0;
    for (auto _ : a_state) {
        // Scaling up comes before the division, or the fraction would be lost: 1500 * 1000 / 2500
        // is 600, that is 0.6, where 1500 / 2500 alone gives 0.
        const auto quotient = static_cast<int32_t>(static_cast<int64_t>(raw[i]) * 1000 / raw[i + 1]);
        benchmark::DoNotOptimize(quotient);
        i = (i + 2) & (kCount - 1);
    }
}

/// Angles within ±20 radians, as raw thousandths and as the same floats.
const std::vector<int32_t>& Angles() {
    static const std::vector<int32_t> values = [] {
        std::vector<int32_t> out(Raws());
        for (int32_t& v : out) {
            // The largest raw, 2,000,000, becomes 20,000, or 20.000 radians. Raws below 100 in
            // size truncate to zero, which is harmless because angles are never divisors.
            v /= 100;
        }
        return out;
    }();
    return values;
}
std::vector<float> AsFloats(const std::vector<int32_t>& a_values, float a_scale) {
    std::vector<float> out;
    for (const int32_t v : a_values) {
        out.push_back(static_cast<float>(v) * a_scale);
    }
    return out;
}

void Sin(benchmark::State& a_state) {
    const auto& angles = Angles();
    size_t i = 0;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(LMath::Sin(LFloat::FromRaw(angles[i]))._val);
        i = (i + 1) & (kCount - 1);
    }
}
void SinBaseline(benchmark::State& a_state) {
    // Converted before the loop, so the baseline times only std::sin and the load.
    const std::vector<float> radians = AsFloats(Angles(), 0.001f);
    size_t i = 0;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(std::sin(radians[i]));
        i = (i + 1) & (kCount - 1);
    }
}

void Atan2(benchmark::State& a_state) {
    const auto& raw = Raws();
    size_t i = 0;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(LMath::Atan2(raw[i], raw[i + 1])._val);
        i = (i + 2) & (kCount - 1);
    }
}
void Atan2Baseline(benchmark::State& a_state) {
    // No scaling is needed, since atan2 depends only on the signs and the ratio of its arguments,
    // and a common factor of 1000 cancels out.
    const std::vector<float> floats = AsFloats(Raws(), 1.0f);
    size_t i = 0;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(std::atan2(floats[i], floats[i + 1]));
        i = (i + 2) & (kCount - 1);
    }
}

void Sqrt(benchmark::State& a_state) {
    const auto& wide = Wides();
    size_t i = 0;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(LMath::Sqrt64(wide[i]));
        i = (i + 1) & (kCount - 1);
    }
}
// Takes the same wide inputs as Sqrt, in the same order, so the two results differ only by the
// root algorithm.
void SqrtBaseline(benchmark::State& a_state) {
    const auto& wide = Wides();
    size_t i = 0;
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(LMath::Sqrt64Digits(wide[i]));
        i = (i + 1) & (kCount - 1);
    }
}
}  // namespace

BENCHMARK(Mul)->Name("Math/Mul");
BENCHMARK(MulBaseline)->Name("Math/Mul/baseline");
BENCHMARK(Div)->Name("Math/Div");
BENCHMARK(DivBaseline)->Name("Math/Div/baseline");
BENCHMARK(Sin)->Name("Math/Sin");
BENCHMARK(SinBaseline)->Name("Math/Sin/baseline");
BENCHMARK(Atan2)->Name("Math/Atan2");
BENCHMARK(Atan2Baseline)->Name("Math/Atan2/baseline");
BENCHMARK(Sqrt)->Name("Math/Sqrt");
BENCHMARK(SqrtBaseline)->Name("Math/Sqrt/baseline");
