#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace korvane {

/// Fits the root canvas to the screen: the design size is the reference, and the canvas matches the
/// screen's height when the screen is wider than the design, else its width, so that nothing of
/// the design is cut away.
class GuiCanvasAdaptation final : public Component {
public:
    static constexpr const char* kTypeName = "GuiCanvasAdaptation";
    static void Describe(Type<GuiCanvasAdaptation>& a_type);

    /// 1 (match height) when the design is narrower than the screen, else 0 (match width).
    static float MatchFor(int a_designWidth, int a_designHeight, int a_screenWidth, int a_screenHeight);

    void Start() override;
    void _Setup();

    int designWidth = 768;
    int designHeight = 1366;

private:
    int m_nLastWidth = 0;
    int m_nLastHeight = 0;
    Handle<CanvasScaler> m_canvasScaler;
};

}  // namespace korvane
