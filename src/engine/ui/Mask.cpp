/*
 * Tells whether a mask is cutting and whether a screen point gets past it. A mask that is not
 * cutting, or has no RectTransform, accepts every point, so it never blocks pointers by itself.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace korvane {

void Mask::Describe(Type<Mask>& a_type) {
    a_type.Property("showMaskGraphic", &Mask::GetShowMaskGraphic, &Mask::SetShowMaskGraphic);
}

Graphic* Mask::GetGraphic() const {
    return GetComponent<Graphic>();
}

// A disabled graphic switches the mask off as well, since it has no shape to cut by.
bool Mask::MaskEnabled() const {
    const Graphic* graphic = GetGraphic();
    return IsActiveAndEnabled() && graphic && graphic->IsActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 a_screenPoint, const Camera* a_eventCamera) const {
    const auto* rect = dynamic_cast<const RectTransform*>(GetTransform());
    return !MaskEnabled() || !rect ||
           RectTransformUtility::RectangleContainsScreenPoint(*rect, a_screenPoint, a_eventCamera);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 a_screenPoint, const Camera* a_eventCamera) const {
    const auto* rect = dynamic_cast<const RectTransform*>(GetTransform());
    // Unlike Mask, this needs no graphic; being enabled is enough.
    return !IsActiveAndEnabled() || !rect ||
           RectTransformUtility::RectangleContainsScreenPoint(*rect, a_screenPoint, a_eventCamera);
}

}  // namespace korvane
