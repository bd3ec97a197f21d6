#include "ui/widgets/ColorGradient.h"

#include <algorithm>

namespace korvane {

Color ColorGradient::Evaluate(float a_t) const {
    if (colorKeys.empty())
        return Color::White();
    // Keys as authored may come in any order.
    const GradientColorKey* before = nullptr;
    const GradientColorKey* after = nullptr;
    for (const GradientColorKey& key : colorKeys) {
        if (key.time <= a_t && (!before || key.time >= before->time))
            before = &key;
        if (key.time >= a_t && (!after || key.time < after->time))
            after = &key;
    }
    if (!before)
        return after->color;
    if (!after || after->time == before->time)
        return before->color;
    return Color::Lerp(before->color, after->color, (a_t - before->time) / (after->time - before->time));
}

}  // namespace korvane
