/*
 * Turns a screen size into a scale factor and writes it to the root canvas on the same object.
 * Handle fetches the canvas and passes its current factor to ComputeScale, which hands that factor
 * back when it cannot work out a new one.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"

namespace korvane {

void CanvasScaler::Describe(Type<CanvasScaler>& a_type) {
    a_type.Property("uiScaleMode", &CanvasScaler::GetUiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("scaleFactor", &CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::GetReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::GetMatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::GetReferencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit);
}

void CanvasScaler::SetScaleFactor(float a_factor) {
    // Zero, negative and non-finite factors are dropped and the former one stays.
    if (std::isfinite(a_factor) && a_factor > 0.0f)
        m_fScaleFactor = a_factor;
}

void CanvasScaler::SetMatchWidthOrHeight(float a_match) {
    m_fMatch = std::isfinite(a_match) ? std::clamp(a_match, 0.0f, 1.0f) : 0.0f;
}

float CanvasScaler::ComputeScale(glm::ivec2 a_screen, float a_current) const {
    if (m_scaleMode == EScaleMode::ConstantPixelSize)
        return m_fScaleFactor;
    const Vector2 reference = m_referenceResolution;
    // The negated comparisons also catch a NaN reference. The divisions and logarithms below need
    // positive sizes.
    if (a_screen.x <= 0 || a_screen.y <= 0 || !(reference.x > 0.0f) || !(reference.y > 0.0f))
        return a_current;
    const float across = static_cast<float>(a_screen.x) / reference.x;
    const float down = static_cast<float>(a_screen.y) / reference.y;
    switch (m_matchMode) {
        case EScreenMatchMode::MatchWidthOrHeight: {
            // A 1600x600 screen with an 800x600 reference has ratios 2 and 1. At match 0.5 the
            // logarithms 1 and 0 blend to 0.5, which gives a scale of about 1.41.
            const float logWeighted = std::log2(across) + (std::log2(down) - std::log2(across)) * m_fMatch;
            return std::exp2(logWeighted);
        }
        case EScreenMatchMode::Expand:
            // The same screen gives 1 here and 2 under Shrink.
            return std::min(across, down);
        case EScreenMatchMode::Shrink:
            return std::max(across, down);
    }
    // Reached only if the mode holds a value outside the enumerators.
    return a_current;
}

void CanvasScaler::Handle(glm::ivec2 a_screen) {
    Canvas* canvas = GetComponent<Canvas>();
    // A nested canvas is left untouched.
    if (!canvas || !canvas->IsRootCanvas())
        return;
    canvas->SetScaleFactor(ComputeScale(a_screen, canvas->GetScaleFactor()));
    canvas->SetReferencePixelsPerUnit(m_fReferencePixelsPerUnit);
}

}  // namespace korvane
