#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace korvane {

class ComUIListScript;
class ComUIListElementScript;

/// Pointer input on a list item: a tap selects the item, a drag scrolls the list instead. It sits on
/// the item object or anywhere below it.
class ComUIListElementSelectionScript : public Component,
                                        public IPointerDownHandler,
                                        public IPointerClickHandler,
                                        public IBeginDragHandler,
                                        public IDragHandler,
                                        public IEndDragHandler,
                                        public IDropHandler,
                                        public IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "ComUIListElementSelectionScript";
    static void Describe(Type<ComUIListElementSelectionScript>& a_type);

    void SetBelongedList(ComUIListScript* a_list, int a_indexInList);
    /// Whether the pointer is down; the input flags are cleared after this frame.
    bool ClearInputStatus();
    void ExecuteInputStatus();

    void OnPointerDown(PointerEventData& a_event) override;
    void OnPointerClick(PointerEventData& a_event) override;
    void OnBeginDrag(PointerEventData& a_event) override;
    void OnDrag(PointerEventData& a_event) override;
    void OnEndDrag(PointerEventData& a_event) override;
    void OnDrop(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;

    Handle<ComUIListScript> m_belongedList;
    int m_indexInList = -1;
    bool m_canClick = false;
    bool m_isDown = false;
    bool m_needClearInputStatus = false;

protected:
    void LateUpdate() override;

private:
    ComUIListElementScript* Element() const;
};

}  // namespace korvane
