/*
 * Resizes a rectangle to the minimum or preferred size that LayoutUtility reports for it. Changing
 * a fit mode, enabling or disabling only marks the rectangle for rebuild; the resizing happens in
 * Fit, reached through the two layout setters, one axis at a time.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Type.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& a_type) {
    a_type.Property("horizontalFit", &ContentSizeFitter::GetHorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::GetVerticalFit, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::SetDirty() {
    // Without a RectTransform there is nothing to lay out, and the request is dropped.
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::SetHorizontalFit(EFitMode a_fit) {
    m_horizontal = a_fit;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(EFitMode a_fit) {
    m_vertical = a_fit;
    SetDirty();
}

void ContentSizeFitter::Fit(int a_axis) {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    const EFitMode fit = a_axis == 0 ? m_horizontal : m_vertical;
    // An unconstrained axis returns before any write, so its size stays as set elsewhere.
    if (!rect || fit == EFitMode::Unconstrained)
        return;
    const float size = fit == EFitMode::MinSize ? LayoutUtility::GetMinSize(*rect, a_axis)
                                                : LayoutUtility::GetPreferredSize(*rect, a_axis);
    rect->SetSizeWithCurrentAnchors(a_axis == 0 ? ERectAxis::Horizontal : ERectAxis::Vertical, size);
}

}  // namespace korvane
