/*
 * Finds which widget, screen object or scroll view owns a transform, and converts screen and world
 * points for the UI. The owner lookups share one template. The conversions keep no state and look
 * their camera up on each call: the rectangle one searches from the UI root, the others take the
 * manager's UI camera and give a zero vector without it.
 */
#include "ui/UtilityGui.h"

#include "core/UtilityLookup.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "ui/GuiControl.h"
#include "ui/GuiManager.h"
#include "ui/GuiObject.h"
#include "ui/widgets/GuiScrollView.h"

namespace korvane::Utility {

namespace {

Camera* UiCamera() {
    const GuiManager* manager = GuiManager::Find();
    return manager ? manager->GetUiCamera() : nullptr;
}

// The camera that the screens under the UI root are seen through, looked up as the widgets need it.
Camera* CameraUnderUIRoot() {
    const GuiManager* manager = GuiManager::Find();
    const GameObject* root = manager ? manager->GetUIRoot() : nullptr;
    return root ? root->GetComponentInChildren<Camera>(false) : nullptr;
}

}  // namespace

GuiControl* FindGuiCtrlOwner(const Transform* a_trans) {
    return FindComponentOwner<GuiControl>(a_trans);
}

GuiObject* FindGuiObjectOwner(const Transform* a_trans, int) {
    return FindComponentOwner<GuiObject>(a_trans);
}

GuiScrollView* FindGuiScrollOwner(const Transform* a_trans) {
    return FindComponentOwner<GuiScrollView>(a_trans);
}

Vector2 ScreenPointToLocalPointInRectangleForInput(const GuiControl* a_guiControl, float a_x, float a_y) {
    const RectTransform* rect = a_guiControl ? a_guiControl->GetRectTransform() : nullptr;
    if (!rect)
        return {};
    // A missing camera is passed on as null rather than caught here. An empty result becomes (0,
    // 0), the same value as a hit at the rectangle's local origin.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {a_x, a_y}, CameraUnderUIRoot())
        .value_or(Vector2{});
}

Vector2 ScreenPointToLocalPointInRectangleForInput(const GuiControl* a_guiControl) {
    UiSystem* ui = UiSystem::Find();
    const PointerEventData* pointer = ui ? ui->GetEventSystem().GetPointer(kMousePointerId) : nullptr;
    if (!pointer)
        return {};
    // The pointer's position is already in screen space, so the other overload does the rest, its
    // null check on the widget included.
    return ScreenPointToLocalPointInRectangleForInput(a_guiControl, pointer->position.x, pointer->position.y);
}

Vector2 GetClickToLocalPosition(Vector2 a_pos, const Transform* a_transform) {
    const Camera* camera = UiCamera();
    if (!camera || !a_transform)
        return {};
    const Vector3 world = camera->ScreenToWorldPoint({a_pos.x, a_pos.y, 0});
    const Vector3 local = a_transform->InverseTransformPoint(world);
    // The local z is dropped, which leaves the point's offset along the transform's own x and y
    // axes.
    return {local.x, local.y};
}

Vector3 GetPositionForWorldToUIWorld(float a_x, float a_y, float a_z) {
    const Camera* camera = UiCamera();
    return camera ? camera->WorldToViewportPoint({a_x, a_y, a_z}) : Vector3{};
}

}  // namespace korvane::Utility
