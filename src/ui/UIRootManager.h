#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace korvane {

class RectTransform;
class RenderTexture;

/// The 3D light and camera inside the UI root, which show models on screens.
class UIRootManager final : public Component {
public:
    static constexpr const char* kTypeName = "UIRootManager";
    static void Describe(Type<UIRootManager>& a_type);

    /// The camera on; the light stays off, as the screens that show models expect.
    void Show();
    /// Both off.
    void Hide();

    /// Aims the camera at a screen's rectangle: it draws what hangs in front of the rectangle, at the
    /// canvas's own scale, into `a_target`, cleared to transparent. A raw image that covers the rectangle
    /// then shows the model in the screen's drawing order, with the screen around it. One rectangle at a
    /// time: the last call wins.
    void FrameRect(const RectTransform& a_rect, std::shared_ptr<RenderTexture> a_target);

    Handle<Light> light;
    Handle<Camera> camera;

protected:
    bool TakesSteps() const override { return false; }
};

}  // namespace korvane
