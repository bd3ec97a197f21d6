#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace korvane {

/// A control that calls its `onClick` listeners when a pointer presses and releases on it without dragging,
/// while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Button";
    static void Describe(Type<Button>& a_type);

    UiEvent<>& GetOnClick() { return m_onClick; }
    void OnPointerClick(PointerEventData& a_event) override;
    /// Clicks it as a pointer would, when it is active and interactable.
    void Press();

private:
    UiEvent<> m_onClick;
};

}  // namespace korvane
