/*
 * Drives baked mesh clips by writing shader properties into a block and handing that block to a
 * renderer. The animator finds a clip by name and passes its frame numbers to the controller,
 * which gathers values until Apply sends them. Setup, or the template's fields, must supply the
 * clips and the controller before Play has an effect.
 */
#include "battle/AnimatedMeshAnimator.h"

#include <algorithm>

namespace korvane {

Renderer* MaterialPropertyBlockController::GetRenderer() {
    if (!_renderer)
        _renderer = GetComponent<Renderer>();
    return _renderer.Get();
}

void MaterialPropertyBlockController::SetFloat(const std::string& a_propertyName, float a_value) {
    _materialPropertyBlock.SetFloat(a_propertyName, a_value);
}

void MaterialPropertyBlockController::SetColor(const std::string& a_propertyName, const Color& a_color) {
    _materialPropertyBlock.SetColor(a_propertyName, {a_color.r, a_color.g, a_color.b, a_color.a});
}

void MaterialPropertyBlockController::Apply() {
    if (Renderer* renderer = GetRenderer())
        renderer->SetPropertyBlock(_materialPropertyBlock);
}

void AnimatedMeshAnimator::Setup(std::vector<AnimationFrameInfo> a_frameInformations,
                                 MaterialPropertyBlockController* a_controller) {
    FrameInformations = std::move(a_frameInformations);
    PropertyBlockController = a_controller;
}

// Without a controller or a matching clip it returns before any write, so the previous clip and
// the playing flag stay as they were.
void AnimatedMeshAnimator::Play(const std::string& a_animationName, float a_offsetSeconds) {
    MaterialPropertyBlockController* controller = PropertyBlockController.Get();
    const auto found = std::find_if(FrameInformations.begin(), FrameInformations.end(),
                                    [&](const AnimationFrameInfo& a_info) { return a_info.Name == a_animationName; });
    if (!controller || found == FrameInformations.end())
        return;
    controller->SetFloat("_StartFrame", static_cast<float>(found->StartFrame));
    controller->SetFloat("_EndFrame", static_cast<float>(found->EndFrame));
    controller->SetFloat("_FrameCount", static_cast<float>(found->FrameCount));
    controller->SetFloat("_OffsetSeconds", a_offsetSeconds);
    controller->Apply();
    m_isPlaying = true;
}

// The frame values from the last Play stay in the block and are sent again with the new
// transparency.
void AnimatedMeshAnimator::Alpha(float a_alpha) {
    if (MaterialPropertyBlockController* controller = PropertyBlockController.Get()) {
        controller->SetFloat("_Transparency", a_alpha);
        controller->Apply();
    }
}

void AnimatedMeshAnimator::Stop() {
    if (MaterialPropertyBlockController* controller = PropertyBlockController.Get()) {
        // Start and end are the same frame and the count is 1, so the range holds a single frame;
        // the offset keeps its last value.
        controller->SetFloat("_StartFrame", 29);
        controller->SetFloat("_EndFrame", 29);
        controller->SetFloat("_FrameCount", 1);
        controller->Apply();
    }
    m_isPlaying = false;
}

}  // namespace korvane
