/*
 * Turns a curve number and a share of time into a share of the way. Evaluate settles unknown
 * numbers, linear and the flashes first, then splits the remaining numbers into a family and a
 * part (0 in, 1 out, 2 in-out) and picks the formula. Power, Elastic and Back take that same part
 * number. Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace korvane {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// Counts half-blinks, so 3 runs up, down, up. It has to stay odd: with an even count the last half
// would fall toward 0 and then jump to 1 at the end.
constexpr int kFlashes = 3;

float Power(float a_t, int a_power, int a_part) {
    switch (a_part) {
        case 0:
            return std::pow(a_t, static_cast<float>(a_power));
        case 1:
            return 1 - std::pow(1 - a_t, static_cast<float>(a_power));
        default:
            // The factor 2^(power - 1) brings the first half to exactly 0.5 in the middle, where
            // the second half takes over. For power 2, a time of 0.25 gives 0.125 and 0.75 gives
            // 0.875.
            return a_t < 0.5f
                       ? std::pow(2.f, static_cast<float>(a_power - 1)) * std::pow(a_t, static_cast<float>(a_power))
                       : 1 - std::pow(-2 * a_t + 2, static_cast<float>(a_power)) / 2;
    }
}

float OutBounce(float a_t) {
    // `n` is `d` squared, which makes neighbouring arcs meet at height 1: the first ends at 1 / d
    // with n / d² = 1, the second dips to 0.75 at 1.5 / d and is back at 1 at 2 / d. Changing one
    // constant alone breaks the joins.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (a_t < 1 / d)
        return n * a_t * a_t;
    if (a_t < 2 / d) {
        a_t -= 1.5f / d;
        return n * a_t * a_t + 0.75f;
    }
    if (a_t < 2.5f / d) {
        a_t -= 2.25f / d;
        return n * a_t * a_t + 0.9375f;
    }
    a_t -= 2.625f / d;
    return n * a_t * a_t + 0.984375f;
}

float Elastic(float a_t, int a_part) {
    // The formulas miss the ends by up to about 0.0005, so 0 and 1 are returned exactly.
    if (a_t <= 0 || a_t >= 1)
        return a_t <= 0 ? 0.f : 1.f;
    // Periods of 0.3 and, in-out, 0.45 of the time.
    constexpr float wave = 2 * kPi / 3;
    constexpr float waveInOut = 2 * kPi / 4.5f;
    switch (a_part) {
        case 0:
            return -std::pow(2.f, 10 * a_t - 10) * std::sin((a_t * 10 - 10.75f) * wave);
        case 1:
            return std::pow(2.f, -10 * a_t) * std::sin((a_t * 10 - 0.75f) * wave) + 1;
        default:
            return a_t < 0.5f ? -(std::pow(2.f, 20 * a_t - 10) * std::sin((20 * a_t - 11.125f) * waveInOut)) / 2
                              : std::pow(2.f, -20 * a_t + 10) * std::sin((20 * a_t - 11.125f) * waveInOut) / 2 + 1;
    }
}

float Back(float a_t, int a_part) {
    constexpr float s = kBackOvershoot;
    switch (a_part) {
        case 0:
            return a_t * a_t * ((s + 1) * a_t - s);
        case 1: {
            const float u = a_t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        default: {
            // The in-out halves are scaled by 1/2. The larger overshoot makes up for that and
            // keeps the dip near a tenth of the way, as in the plain in curve.
            constexpr float s2 = s * 1.525f;
            if (a_t < 0.5f)
                return (2 * a_t) * (2 * a_t) * ((s2 + 1) * 2 * a_t - s2) / 2;
            const float u = 2 * a_t - 2;
            return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
        }
    }
}

// A triangle wave over the (possibly warped) time that runs an odd number of half-blinks, so it
// ends on 1.
float Flash(float a_t) {
    const float phase = a_t * kFlashes;
    const float step = std::floor(phase);
    if (step >= kFlashes)
        return 1;
    const float share = phase - step;
    return static_cast<int>(step) % 2 == 0 ? share : 1 - share;
}

}  // namespace

float Evaluate(EEase a_ease, float a_t) {
    const int number = static_cast<int>(a_ease);
    // The recursion ends after one step because the default curve's own number is inside the
    // range.
    if (number < 1 || number > static_cast<int>(EEase::InOutFlash))
        return Evaluate(kDefaultEase, a_t);
    if (a_ease == EEase::Linear)
        return a_t;
    if (number >= static_cast<int>(EEase::Flash)) {
        const int part = number - static_cast<int>(EEase::Flash);
        return Flash(part == 0 ? a_t : Power(a_t, 2, part - 1));
    }
    // OutQuart is 12: (12 - 2) / 3 is family 3 and the remainder 1 is the out part, so it becomes
    // Power(a_t, 4, 1). The order of the enum is therefore part of this code.
    const int family = (number - 2) / 3;
    const int part = (number - 2) % 3;
    switch (family) {
        case 0:
            return part == 0   ? 1 - std::cos(a_t * kPi / 2)
                   : part == 1 ? std::sin(a_t * kPi / 2)
                               : -(std::cos(kPi * a_t) - 1) / 2;
        case 1:
        case 2:
        case 3:
        case 4:
            return Power(a_t, family + 1, part);
        case 5:
            if (a_t <= 0 || a_t >= 1)
                return a_t <= 0 ? 0.f : 1.f;
            return part == 0    ? std::pow(2.f, 10 * a_t - 10)
                   : part == 1  ? 1 - std::pow(2.f, -10 * a_t)
                   : a_t < 0.5f ? std::pow(2.f, 20 * a_t - 10) / 2
                                : (2 - std::pow(2.f, -20 * a_t + 10)) / 2;
        case 6:
            // The roots need a time within 0 to 1; above 1 the in curve would take the root of a
            // negative number.
            return part == 0    ? 1 - std::sqrt(1 - a_t * a_t)
                   : part == 1  ? std::sqrt(1 - (a_t - 1) * (a_t - 1))
                   : a_t < 0.5f ? (1 - std::sqrt(1 - 4 * a_t * a_t)) / 2
                                : (std::sqrt(1 - (-2 * a_t + 2) * (-2 * a_t + 2)) + 1) / 2;
        case 7:
            return Elastic(a_t, part);
        case 8:
            return Back(a_t, part);
        default:
            // In is the out curve turned around in both time and value; in-out plays the two at
            // half size.
            return part == 0    ? 1 - OutBounce(1 - a_t)
                   : part == 1  ? OutBounce(a_t)
                   : a_t < 0.5f ? (1 - OutBounce(1 - 2 * a_t)) / 2
                                : (1 + OutBounce(2 * a_t - 1)) / 2;
    }
}

}  // namespace korvane
