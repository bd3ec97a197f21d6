#include "ui/widgets/ComUIListElementSelectionScript.h"

#include "engine/scene/Type.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/ComUIListElementScript.h"
#include "ui/widgets/ComUIListScript.h"

namespace korvane {

void ComUIListElementSelectionScript::Describe(Type<ComUIListElementSelectionScript>&) {}

void ComUIListElementSelectionScript::SetBelongedList(ComUIListScript* a_list, int a_indexInList) {
    m_belongedList = Handle<ComUIListScript>(a_list);
    m_indexInList = a_indexInList;
}

bool ComUIListElementSelectionScript::ClearInputStatus() {
    m_needClearInputStatus = true;
    return m_isDown;
}

void ComUIListElementSelectionScript::ExecuteInputStatus() {
    m_canClick = false;
    m_isDown = false;
}

ComUIListElementScript* ComUIListElementSelectionScript::Element() const {
    return GetComponent<ComUIListElementScript>();
}

void ComUIListElementSelectionScript::OnPointerDown(PointerEventData&) {
    m_canClick = true;
    m_isDown = true;
}

void ComUIListElementSelectionScript::OnPointerClick(PointerEventData&) {
    m_needClearInputStatus = true;
    // A click after a drag is the end of a scroll, not a choice. Selecting is last: its callbacks
    // may destroy the list and this item with it.
    if (m_canClick && m_indexInList >= 0)
        if (ComUIListScript* list = m_belongedList.Get())
            list->SelectElement(m_indexInList, true);
}

void ComUIListElementSelectionScript::OnBeginDrag(PointerEventData& a_event) {
    m_canClick = false;
    ComUIListScript* list = m_belongedList.Get();
    ScrollRect* scrollRect = list ? list->GetScrollRect() : nullptr;
    if (!scrollRect)
        return;
    const Handle<ComUIListScript> owner(list);
    scrollRect->OnBeginDrag(a_event);
    if (owner && owner->OnItemBeginDrag)
        owner->OnItemBeginDrag(Element());
}

void ComUIListElementSelectionScript::OnDrag(PointerEventData& a_event) {
    m_canClick = false;
    ComUIListScript* list = m_belongedList.Get();
    if (ScrollRect* scrollRect = list ? list->GetScrollRect() : nullptr)
        scrollRect->OnDrag(a_event);
}

void ComUIListElementSelectionScript::OnEndDrag(PointerEventData& a_event) {
    m_canClick = false;
    m_needClearInputStatus = true;
    ComUIListScript* list = m_belongedList.Get();
    ScrollRect* scrollRect = list ? list->GetScrollRect() : nullptr;
    if (!scrollRect)
        return;
    const Handle<ComUIListScript> owner(list);
    scrollRect->OnEndDrag(a_event);
    if (owner && owner->OnItemEndDrag)
        owner->OnItemEndDrag(Element());
}

void ComUIListElementSelectionScript::OnDrop(PointerEventData&) {}

void ComUIListElementSelectionScript::OnPointerUp(PointerEventData&) {
    m_needClearInputStatus = true;
}

void ComUIListElementSelectionScript::LateUpdate() {
    if (!m_needClearInputStatus)
        return;
    m_needClearInputStatus = false;
    m_canClick = false;
    m_isDown = false;
}

}  // namespace korvane
