/*
 * Forwards scroll position and enabling to the ScrollRect on the same object, and passes its value
 * changes to a callback as two floats. Initialize looks up the rect and adds the listener; without
 * a rect it still succeeds, and from then on setters do nothing while positions read 0.
 */
#include "ui/widgets/GuiScrollViewOriginal.h"

#include "engine/scene/Type.h"
#include "engine/ui/ScrollRect.h"

namespace korvane {

void GuiScrollViewOriginal::Describe(Type<GuiScrollViewOriginal>& a_type) {
    a_type.Base<GuiControl>();
}

bool GuiScrollViewOriginal::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    ScrollRect* scrollRect = GetComponent<ScrollRect>();
    m_scrollRect = Handle<ScrollRect>(scrollRect);
    if (scrollRect) {
        const Handle<GuiScrollViewOriginal> self(this);
        // The listener is held by the scroll rect, which may outlive this widget, so it goes
        // through a handle. m_onValueChanged is looked up at each event, so a callback set after
        // Initialize is used too.
        scrollRect->GetOnValueChanged().AddListener([self](Vector2 a_value) {
            if (GuiScrollViewOriginal* view = self.Get(); view && view->m_onValueChanged)
                view->m_onValueChanged(a_value.x, a_value.y);
        });
    }
    return true;
}

void GuiScrollViewOriginal::Clear() {
    GuiControl::Clear();
}

ScrollRect* GuiScrollViewOriginal::GetScollRect() const {
    return m_scrollRect.Get();
}

void GuiScrollViewOriginal::SetEnabledScroll(bool a_enabled) {
    if (ScrollRect* scrollRect = m_scrollRect.Get())
        scrollRect->SetEnabled(a_enabled);
}

// 0 is also a valid position; a caller that must tell a missing rect apart can test GetScollRect
// for null.
float GuiScrollViewOriginal::GetHorizontalNormalizedPosition() const {
    const ScrollRect* scrollRect = m_scrollRect.Get();
    return scrollRect ? scrollRect->GetHorizontalNormalizedPosition() : 0.0f;
}

void GuiScrollViewOriginal::SetHorizontalNormalizedPosition(float a_value) {
    if (ScrollRect* scrollRect = m_scrollRect.Get())
        scrollRect->SetHorizontalNormalizedPosition(a_value);
}

float GuiScrollViewOriginal::GetVerticalNormalizedPosition() const {
    const ScrollRect* scrollRect = m_scrollRect.Get();
    return scrollRect ? scrollRect->GetVerticalNormalizedPosition() : 0.0f;
}

void GuiScrollViewOriginal::SetVerticalNormalizedPosition(float a_value) {
    if (ScrollRect* scrollRect = m_scrollRect.Get())
        scrollRect->SetVerticalNormalizedPosition(a_value);
}

}  // namespace korvane
