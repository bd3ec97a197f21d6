/*
 * Answers what size a rectangle asks for by letting its enabled layout elements compete by
 * priority. The named getters pass a reader for one property to GetLayoutProperty, and the ones
 * with an axis pick between width and height. Nothing is cached: each call walks the components
 * again and reads what the elements report at that moment, so the elements must have calculated
 * their input before.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace korvane::LayoutUtility {
namespace {

// The highest priority with a valid answer wins, even with a smaller value; among equals the
// largest value wins. With 80 at priority 0 and 50 at priority 1 the result is 50, in either
// component order.
template <class Read>
float GetLayoutProperty(const RectTransform& a_rect, Read a_read) {
    float value = 0.0f;
    int priority = INT_MIN;
    for (Component* component : a_rect.GetGameObject()->GetComponents()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (!element || !component->IsActiveAndEnabled())
            continue;
        const int elementPriority = element->GetLayoutPriority();
        if (elementPriority < priority)
            continue;
        const float said = a_read(*element);
        // Negative values mean no answer, and this form turns away NaN too. Skipping before the
        // priority is raised lets a lower element still count: 80 at priority 0 and -1 at priority
        // 1 give 80.
        if (!(said >= 0.0f))
            continue;
        if (elementPriority > priority) {
            value = said;
            priority = elementPriority;
        } else if (said > value) {
            value = said;
        }
    }
    return value;
}

}  // namespace

float GetMinWidth(const RectTransform& a_rect) {
    return GetLayoutProperty(a_rect, [](const ILayoutElement& a_e) { return a_e.GetMinWidth(); });
}
float GetPreferredWidth(const RectTransform& a_rect) {
    // The two are resolved separately and may come from different components, so a minimum of 100
    // beside a preferred 60 yields 100.
    return std::max(GetMinWidth(a_rect),
                    GetLayoutProperty(a_rect, [](const ILayoutElement& a_e) { return a_e.GetPreferredWidth(); }));
}
float GetFlexibleWidth(const RectTransform& a_rect) {
    return GetLayoutProperty(a_rect, [](const ILayoutElement& a_e) { return a_e.GetFlexibleWidth(); });
}
float GetMinHeight(const RectTransform& a_rect) {
    return GetLayoutProperty(a_rect, [](const ILayoutElement& a_e) { return a_e.GetMinHeight(); });
}
float GetPreferredHeight(const RectTransform& a_rect) {
    return std::max(GetMinHeight(a_rect),
                    GetLayoutProperty(a_rect, [](const ILayoutElement& a_e) { return a_e.GetPreferredHeight(); }));
}
float GetFlexibleHeight(const RectTransform& a_rect) {
    return GetLayoutProperty(a_rect, [](const ILayoutElement& a_e) { return a_e.GetFlexibleHeight(); });
}
float GetMinSize(const RectTransform& a_rect, int a_axis) {
    return a_axis == 0 ? GetMinWidth(a_rect) : GetMinHeight(a_rect);
}
float GetPreferredSize(const RectTransform& a_rect, int a_axis) {
    return a_axis == 0 ? GetPreferredWidth(a_rect) : GetPreferredHeight(a_rect);
}
float GetFlexibleSize(const RectTransform& a_rect, int a_axis) {
    return a_axis == 0 ? GetFlexibleWidth(a_rect) : GetFlexibleHeight(a_rect);
}

}  // namespace korvane::LayoutUtility
