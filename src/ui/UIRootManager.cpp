#include "ui/UIRootManager.h"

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

}  // namespace korvane
