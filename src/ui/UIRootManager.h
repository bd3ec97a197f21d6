#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace korvane {

/// The 3D light and camera inside the UI root, which show models on screens.
class UIRootManager final : public Component {
public:
    static constexpr const char* kTypeName = "UIRootManager";
    static void Describe(Type<UIRootManager>& a_type);

    /// The camera on; the light stays off, as the screens that show models expect.
    void Show();
    /// Both off.
    void Hide();

    Handle<Light> light;
    Handle<Camera> camera;

protected:
    bool TakesSteps() const override { return false; }
};

}  // namespace korvane
