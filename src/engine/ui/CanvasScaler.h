#pragma once

#include <glm/vec2.hpp>
#include "engine/scene/Component.h"

#include "engine/scene/Vector2.h"

namespace korvane {

enum class EScaleMode {
    /// UI units are pixels times `scaleFactor`, whatever the screen.
    ConstantPixelSize,
    /// The UI is laid out for `referenceResolution` and scaled to the screen.
    ScaleWithScreenSize,
};

enum class EScreenMatchMode {
    /// Between fitting the width (0) and fitting the height (1), by `matchWidthOrHeight`, on a log scale.
    MatchWidthOrHeight,
    /// The whole reference area stays on screen.
    Expand,
    /// The screen stays filled by the reference area.
    Shrink,
};

/// Sets the scale factor of the root canvas on its object from the screen's size, each layout phase.
class CanvasScaler : public Component {
public:
    static constexpr const char* kTypeName = "CanvasScaler";
    static void Describe(Type<CanvasScaler>& a_type);

    EScaleMode GetUiScaleMode() const { return m_scaleMode; }
    void SetUiScaleMode(EScaleMode a_mode) { m_scaleMode = a_mode; }
    float GetScaleFactor() const { return m_fScaleFactor; }
    void SetScaleFactor(float a_factor);
    Vector2 GetReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(const Vector2& a_resolution) { m_referenceResolution = a_resolution; }
    EScreenMatchMode GetScreenMatchMode() const { return m_matchMode; }
    void SetScreenMatchMode(EScreenMatchMode a_mode) { m_matchMode = a_mode; }
    float GetMatchWidthOrHeight() const { return m_fMatch; }
    /// Kept between 0 and 1.
    void SetMatchWidthOrHeight(float a_match);
    float GetReferencePixelsPerUnit() const { return m_fReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float a_pixels) { m_fReferencePixelsPerUnit = a_pixels; }

    /// The scale for a screen of this size; a screen or reference without area keeps the canvas as it is.
    float ComputeScale(glm::ivec2 a_screen, float a_current) const;
    /// Applies the scale to the canvas on its object.
    void Handle(glm::ivec2 a_screen);

protected:
    bool TakesSteps() const override { return false; }

private:
    EScaleMode m_scaleMode = EScaleMode::ConstantPixelSize;
    float m_fScaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    EScreenMatchMode m_matchMode = EScreenMatchMode::MatchWidthOrHeight;
    float m_fMatch = 0.0f;
    float m_fReferencePixelsPerUnit = 100.0f;
};

}  // namespace korvane
