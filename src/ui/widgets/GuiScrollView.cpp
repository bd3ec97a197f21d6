/*
 * Connects a recycling list to the widget system: the list reports an element that became visible,
 * OnItemVisible initializes its object for the owner's scene, and the listener then receives it
 * with its index. Initialize must run first, since it finds the list and hooks the callback. The
 * scrolling methods forward to the list or its scroll rect; without one, setters do nothing and
 * getters return zero, false, null, or -1 for the selection. The list gets its frame time from
 * this widget's Tick.
 */
#include "ui/widgets/GuiScrollView.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "ui/GuiObject.h"
#include "ui/widgets/ComUIListElementScript.h"

namespace korvane {

void GuiScrollView::Describe(Type<GuiScrollView>& a_type) {
    a_type.Base<GuiControl>();
}

bool GuiScrollView::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    // The layout is rebuilt ahead of list->Initialize, which already lays out items and reports
    // them.
    ForceRebuildLayoutImmediate();
    ComUIListScript* list = GetComponent<ComUIListScript>();
    m_scrollList = Handle<ComUIListScript>(list);
    // An object without a list still counts as initialized; later calls find an empty handle and
    // fall back to their defaults.
    if (!list)
        return true;
    // Set before the list lays itself out, so that the first items are reported too.
    const Handle<GuiScrollView> self(this);
    // The callback holds a handle instead of this, so a list that outlives the widget calls into
    // nothing.
    list->onItemVisiable = [self](ComUIListElementScript* a_element) {
        if (GuiScrollView* view = self.Get())
            view->OnItemVisible(a_element);
    };
    list->Initialize();
    if (ScrollRect* scrollRect = list->GetScrollRect())
        scrollRect->GetOnValueChanged().AddListener([](Vector2) {});
    return true;
}

void GuiScrollView::OnItemVisible(ComUIListElementScript* a_element) {
    GuiObject* item = a_element->GetGuiObject();
    // Read before the item is initialized, because a_element may be gone afterwards.
    const int index = a_element->m_index;
    // Setting the item up may destroy it, or this list, at once.
    const Handle<GuiScrollView> self(this);
    const Handle<GuiObject> made(item);
    if (item)
        if (GuiObject* owner = GetOwner())
            item->Initialize(owner->GetOwnerScene(), "", EGuiObjectType::Node, false);
    // The listener is a member, so self has to be tested first. If only the item was destroyed,
    // the listener is still called, with a null object and the right index.
    if (self && m_listener) {
        // A copy: the callback may replace itself.
        const VisibleCallback listener = m_listener;
        listener(made.Get(), index, userDataInt);
    }
}

void GuiScrollView::Clear() {
    GuiControl::Clear();
}

void GuiScrollView::Tick(float a_fElapsed) {
    // Guards against the base Tick destroying this widget: m_scrollList is a member and could not
    // be read afterwards.
    const Handle<GuiScrollView> self(this);
    GuiControl::Tick(a_fElapsed);
    if (!self)
        return;
    if (ComUIListScript* list = m_scrollList.Get())
        list->Tick(a_fElapsed);
}

void GuiScrollView::SetCount(int a_nCount, const std::optional<ComUIListScript::ElementsSize>& a_elementsSize) {
    if (ComUIListScript* list = m_scrollList.Get())
        list->SetElementAmount(a_nCount, a_elementsSize);
}

ScrollRect* GuiScrollView::GetScollRect() const {
    const ComUIListScript* list = m_scrollList.Get();
    return list ? list->GetScrollRect() : nullptr;
}

Vector2 GuiScrollView::GetContentSize() const {
    const ComUIListScript* list = m_scrollList.Get();
    return list ? list->GetContentSize() : Vector2{};
}

float GuiScrollView::GetVerticalNormalizedPosition() const {
    const ScrollRect* scrollRect = GetScollRect();
    return scrollRect ? scrollRect->GetVerticalNormalizedPosition() : 0.0f;
}

void GuiScrollView::SetVerticalNormalizedPosition(float a_value) {
    if (ScrollRect* scrollRect = GetScollRect())
        scrollRect->SetVerticalNormalizedPosition(a_value);
}

float GuiScrollView::GetHorizontalNormalizedPosition() const {
    const ScrollRect* scrollRect = GetScollRect();
    return scrollRect ? scrollRect->GetHorizontalNormalizedPosition() : 0.0f;
}

void GuiScrollView::SetHorizontalNormalizedPosition(float a_value) {
    if (ScrollRect* scrollRect = GetScollRect())
        scrollRect->SetHorizontalNormalizedPosition(a_value);
}

// Reads the enabled flag of the whole scroll rect, not a setting for coasting after a drag.
// SetInertia writes the same flag, so passing false switches the component off.
bool GuiScrollView::GetInertia() const {
    const ScrollRect* scrollRect = GetScollRect();
    return scrollRect && scrollRect->GetEnabled();
}

void GuiScrollView::SetInertia(bool a_enabled) {
    if (ScrollRect* scrollRect = GetScollRect())
        scrollRect->SetEnabled(a_enabled);
}

float GuiScrollView::GetVelocityX() const {
    const ScrollRect* scrollRect = GetScollRect();
    return scrollRect ? scrollRect->GetVelocity().x : 0.0f;
}

float GuiScrollView::GetVelocityY() const {
    const ScrollRect* scrollRect = GetScollRect();
    return scrollRect ? scrollRect->GetVelocity().y : 0.0f;
}

// Three lookups can come up empty: the scroll rect, its viewport, and an image on the viewport.
// Each passes null on to the next, and then nothing changes.
void GuiScrollView::SetViewPortRaycast(bool b_status) {
    const ScrollRect* scrollRect = GetScollRect();
    RectTransform* viewport = scrollRect ? scrollRect->GetViewport() : nullptr;
    if (UiImage* image = viewport ? viewport->GetComponent<UiImage>() : nullptr)
        image->SetRaycastTarget(b_status);
}

void GuiScrollView::SetSrollAreaSize(float a_x, float a_y) {
    if (ComUIListScript* list = m_scrollList.Get())
        list->SetSrollAreaSize(a_x, a_y);
}

void GuiScrollView::MoveElementInScrollArea(int a_index, float a_normalizedOffset, bool a_moveImmediately) {
    if (ComUIListScript* list = m_scrollList.Get())
        list->MoveElementInScrollArea(a_index, a_normalizedOffset, a_moveImmediately);
}

int GuiScrollView::GetSelectedIndex() const {
    const ComUIListScript* list = m_scrollList.Get();
    return list ? list->GetSelectedIndex() : -1;
}

stRect GuiScrollView::GetElementRect(int a_index) const {
    const ComUIListScript* list = m_scrollList.Get();
    return list ? list->GetElementRect(a_index) : stRect{};
}

void GuiScrollView::AutoScroll2Bottom() {
    if (ComUIListScript* list = m_scrollList.Get())
        list->AutoScroll2Bottom();
}

void GuiScrollView::SetRollEnable(bool a_enable) {
    if (ComUIListScript* list = m_scrollList.Get())
        list->SetRollEnable(a_enable);
}

void GuiScrollView::SetScrollContent(int nWidth, int nHeight) {
    if (ComUIListScript* list = m_scrollList.Get())
        list->SetContentSize({static_cast<float>(nWidth), static_cast<float>(nHeight)});
}

void GuiScrollView::SetScrollPosition(int nIndex, float fWidth, float fHeight) {
    if (ComUIListScript* list = m_scrollList.Get())
        list->SetScrollPosition(nIndex, {fWidth, fHeight});
}

void GuiScrollView::SetScrollPositionForLerp(int nIndex, float, float fHeight, float fduration) {
    // The tween's steps can run after this call has returned, so they hold the list by handle and
    // skip one that is gone.
    const Handle<ComUIListScript> list = m_scrollList;
    // With fHeight 120 the shift handed to the list goes from {0, 0} to {0, 120}; each call starts
    // from 0 again.
    m_lerp = Tweens::Get().Float(
        0.0f, fHeight, fduration,
        [list, nIndex](float a_value) {
            if (ComUIListScript* alive = list.Get())
                alive->SetScrollPosition(nIndex, {0, a_value});
        },
        this);
}

// Null covers three cases: no list, no element for the index, or an element without a screen
// object.
GuiObject* GuiScrollView::GetElemenetByIndex(int a_index) const {
    const ComUIListScript* list = m_scrollList.Get();
    const ComUIListElementScript* element = list ? list->GetElemenet(a_index) : nullptr;
    return element ? element->GetGuiObject() : nullptr;
}

}  // namespace korvane
