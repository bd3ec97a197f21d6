/*
 * Answers which drawn graphics of one canvas lie under a screen point. Raycast walks the canvas's
 * draw list from last to first, drops candidates with tests on the graphic and its rectangle, and
 * hands the rest to PassesFilters, which climbs the parents asking masks and canvas groups. The
 * canvas's event camera is passed through these steps; when it is null, the viewport, facing and
 * distance steps are skipped.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace korvane {

void GraphicRaycaster::Describe(Type<GraphicRaycaster>& a_type) {
    a_type.Property("ignoreReversedGraphics", &GraphicRaycaster::GetIgnoreReversedGraphics,
                    &GraphicRaycaster::SetIgnoreReversedGraphics);
}

Canvas* GraphicRaycaster::GetCanvas() const {
    return GetComponent<Canvas>();
}

const Camera* GraphicRaycaster::GetEventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetEventCamera() : nullptr;
}

bool GraphicRaycaster::PassesFilters(const Graphic& a_graphic, Vector2 a_screenPoint, const Camera* a_camera) {
    if (!a_graphic.IsRaycastLocationValid(a_screenPoint, a_camera))
        return false;
    // Cleared once a group ignores the groups above it. Masks further up are still asked.
    bool groupsCount = true;
    for (const Transform* node = a_graphic.GetTransform(); node; node = node->GetParent()) {
        const GameObject& object = *node->GetGameObject();
        for (const Mask* mask : object.GetComponents<Mask>())
            if (!mask->IsRaycastLocationValid(a_screenPoint, a_camera))
                return false;
        for (const RectMask2D* mask : object.GetComponents<RectMask2D>())
            if (!mask->IsRaycastLocationValid(a_screenPoint, a_camera))
                return false;
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            // A disabled group is passed over entirely, so its ignore flag does not cut off the
            // groups above it either.
            if (!groupsCount || !group->GetEnabled())
                continue;
            // Read before the ignore flag: a group that ignores its parents still has its own say.
            if (!group->GetBlocksRaycasts())
                return false;
            if (group->GetIgnoreParentGroups())
                groupsCount = false;
        }
        // A canvas that sorts on its own ends what the graphic belongs to.
        const Canvas* canvas = object.GetComponent<Canvas>();
        // Tested after the masks and groups of the same object, so those on the sorting canvas
        // itself still count and only what lies above it is left out.
        if (canvas && canvas->GetEnabled() && canvas->GetOverrideSorting())
            break;
    }
    return true;
}

void GraphicRaycaster::Raycast(Vector2 a_screenPoint, std::vector<RaycastResult>& a_out) const {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled() || !IsActiveAndEnabled())
        return;
    const Camera* camera = canvas->GetEventCamera();
    if (camera) {
        // Holds x, y, width and height, edges included: with (100, 0, 800, 600) an x from 100 to
        // 900 passes.
        const glm::vec4 area = camera->GetView().GetPixelRect();
        if (a_screenPoint.x < area.x || a_screenPoint.y < area.y || a_screenPoint.x > area.x + area.z ||
            a_screenPoint.y > area.y + area.w)
            return;
    }
    const std::vector<Handle<Graphic>>& graphics = canvas->GetDrawnGraphics();
    const int order = canvas->GetEffectiveSortingOrder();
    // Later entries are drawn over earlier ones, so going backwards appends the topmost hit first.
    // The index doubles as the hit's depth.
    for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
        Graphic* graphic = graphics[static_cast<std::size_t>(depth)].Get();
        if (!graphic || !graphic->GetRaycastTarget() || !graphic->IsActiveAndEnabled())
            continue;
        const RectTransform* rect = graphic->GetRectTransform();
        if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, a_screenPoint, camera))
            continue;
        // A dot product of zero is a rectangle seen edge-on, skipped along with those turned away.
        if (camera && m_bIgnoreReversedGraphics &&
            Vector3::Dot(camera->GetTransform()->GetForward(), rect->GetForward()) <= 0.0f)
            continue;
        if (!PassesFilters(*graphic, a_screenPoint, camera))
            continue;
        RaycastResult hit;
        hit.gameObject = Handle<GameObject>(graphic->GetGameObject());
        hit.module = Handle<GraphicRaycaster>(const_cast<GraphicRaycaster*>(this));
        hit.sortingOrder = order;
        hit.depth = depth;
        hit.screenPosition = a_screenPoint;
        if (auto world = RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, a_screenPoint, camera)) {
            hit.worldPosition = *world;
            // Measured along the camera's forward direction, not as a straight line: from the
            // origin looking along z, a hit at (3, 0, 4) gets 4, not 5.
            if (camera)
                hit.distance =
                    Vector3::Dot(*world - camera->GetTransform()->GetPosition(), camera->GetTransform()->GetForward());
        }
        a_out.push_back(hit);
    }
}

}  // namespace korvane
