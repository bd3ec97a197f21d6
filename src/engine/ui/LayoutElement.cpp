/*
 * Stores the sizes and asks for a new layout when they change. The size setters share `Set`, and
 * the rebuild request goes through `SetDirty`, which needs a `RectTransform` and does nothing on
 * an object without one.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/Type.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

void LayoutElement::Describe(Type<LayoutElement>& a_type) {
    using E = LayoutElement;
    a_type.Property("ignoreLayout", &E::GetIgnoreLayout, &E::SetIgnoreLayout)
        .Property("minWidth", &E::GetMinWidth, &E::SetMinWidth)
        .Property("minHeight", &E::GetMinHeight, &E::SetMinHeight)
        .Property("preferredWidth", &E::GetPreferredWidth, &E::SetPreferredWidth)
        .Property("preferredHeight", &E::GetPreferredHeight, &E::SetPreferredHeight)
        .Property("flexibleWidth", &E::GetFlexibleWidth, &E::SetFlexibleWidth)
        .Property("flexibleHeight", &E::GetFlexibleHeight, &E::SetFlexibleHeight)
        .Property("layoutPriority", &E::GetLayoutPriority, &E::SetLayoutPriority);
}

void LayoutElement::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::Set(float& a_field, float a_value) {
    // An equal value requests no rebuild, so code may set the same size repeatedly at little cost.
    // The other two setters request one even when their value stays the same.
    if (a_field == a_value)
        return;
    a_field = a_value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool a_ignore) {
    m_bIgnoreLayout = a_ignore;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int a_priority) {
    m_nLayoutPriority = a_priority;
    SetDirty();
}

}  // namespace korvane
