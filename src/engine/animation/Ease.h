#pragma once

namespace korvane {

/// Easing curves by the numbers that scripts pass: 0 unset (the default curve, out-quad), 1 linear,
/// then in, out and in-out of sine, quad, cubic, quart, quint, expo, circ, elastic, back and bounce
/// as 2 to 31, then the flashes as 32 to 35.
enum class EEase : int {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr EEase kDefaultEase = EEase::OutQuad;

/// The eased share of the way at `a_t` (0 to 1) of the way through the time. Every curve gives 0 at 0
/// and 1 at 1; elastic and back overshoot between. A flash blinks between 0 and 1 three times and
/// ends on 1; in-flash blinks faster toward the end, out-flash slower, in-out-flash fast in the
/// middle. A number outside the list eases as the default.
float Evaluate(EEase a_ease, float a_t);

}  // namespace korvane
