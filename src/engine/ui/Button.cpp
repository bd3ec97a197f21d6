/*
 * Sends pointer clicks and direct calls through one check of the button's state before its
 * listeners run.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Type.h"

namespace korvane {

void Button::Describe(Type<Button>& a_type) {
    a_type.Base<Selectable>();
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable())
        m_onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace korvane
