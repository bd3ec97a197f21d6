/*
 * Hands the canvas scaler the design size as its reference resolution when the component starts,
 * and compares the aspect ratios of design and screen to choose which side to match.
 */
#include "ui/GuiCanvasAdaptation.h"

#include "engine/render/Camera.h"

namespace korvane {

void GuiCanvasAdaptation::Describe(Type<GuiCanvasAdaptation>& a_type) {
    a_type.Field("designWidth", &GuiCanvasAdaptation::designWidth)
        .Field("designHeight", &GuiCanvasAdaptation::designHeight);
}

float GuiCanvasAdaptation::MatchFor(int a_designWidth, int a_designHeight, int a_screenWidth, int a_screenHeight) {
    if (a_designHeight <= 0 || a_screenHeight <= 0)
        return 0;
    // The casts keep the fraction. A 768 x 1366 design gives about 0.562, so a 1536 x 2048 screen
    // (0.75) returns 1 and a 1080 x 2400 screen (0.45) returns 0; equal ratios return 0 too.
    const float design = static_cast<float>(a_designWidth) / static_cast<float>(a_designHeight);
    const float screen = static_cast<float>(a_screenWidth) / static_cast<float>(a_screenHeight);
    return design < screen ? 1.0f : 0.0f;
}

void GuiCanvasAdaptation::Start() {
    const glm::ivec2 screen = Camera::GetScreenSize();
    m_nLastWidth = screen.x;
    m_nLastHeight = screen.y;
    _Setup();
}

void GuiCanvasAdaptation::_Setup() {
    if (!m_canvasScaler)
        m_canvasScaler = GetComponent<CanvasScaler>();
    CanvasScaler* scaler = m_canvasScaler.Get();
    if (!scaler)
        return;
    scaler->SetReferenceResolution({static_cast<float>(designWidth), static_cast<float>(designHeight)});
    const glm::ivec2 screen = Camera::GetScreenSize();
    scaler->SetMatchWidthOrHeight(MatchFor(designWidth, designHeight, screen.x, screen.y));
}

}  // namespace korvane
