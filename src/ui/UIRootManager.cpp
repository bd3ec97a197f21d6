#include "ui/UIRootManager.h"

#include <algorithm>
#include <array>

#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

void UIRootManager::Describe(Type<UIRootManager>& a_type) {
    a_type.Field("light", &UIRootManager::light).Field("camera", &UIRootManager::camera);
}

void UIRootManager::Show() {
    if (Light* sun = light.Get())
        sun->SetEnabled(false);
    if (Camera* view = camera.Get())
        view->SetEnabled(true);
}

void UIRootManager::Hide() {
    if (Light* sun = light.Get())
        sun->SetEnabled(false);
    if (Camera* view = camera.Get())
        view->SetEnabled(false);
}

void UIRootManager::FrameRect(const RectTransform& a_rect, std::shared_ptr<RenderTexture> a_target) {
    Camera* view = camera.Get();
    if (!view)
        return;
    const std::array<Vector3, 4> corners = a_rect.GetWorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const float height = std::max((corners[1] - corners[0]).Magnitude(), 1e-4f);
    // Orthographic, so that a model keeps the size its scale gives it on the canvas. The camera stands ten
    // heights back, so a model reaching out of the canvas's plane, toward it or away, stays between its planes.
    const float distance = height * 10.0f;
    Transform* eye = view->GetTransform();
    eye->SetRotation(a_rect.GetRotation());
    eye->SetPosition(centre - a_rect.GetForward() * distance);
    view->SetOrthographic(true);
    view->SetOrthographicSize(height * 0.5f);
    view->SetNearClipPlane(distance * 0.01f);
    view->SetFarClipPlane(distance * 2.0f);
    view->SetRect(Rect{0.0f, 0.0f, 1.0f, 1.0f});
    view->SetClearFlags(ECameraClear::SolidColor);
    view->SetBackgroundColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    if (view->GetTargetTexture() != a_target)
        view->SetTargetTexture(std::move(a_target));
}

}  // namespace korvane
