/*
 * Reports clicks on an object's toggle to one listener and gives access to its state. Initialize
 * must find the toggle first; without one, reading or setting the state throws, while a click is
 * ignored.
 */
#include "ui/widgets/GuiToggle.h"

#include <stdexcept>

#include "engine/ui/Toggle.h"

namespace korvane {

bool GuiToggle::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_tg = GetComponent<Toggle>();
    return m_tg != nullptr;
}

void GuiToggle::Clear() {
    GuiControl::Clear();
    // From here on clicks go unreported and GetIsOn throws until Initialize finds a toggle again;
    // m_listener is not reset here.
    m_tg = nullptr;
}

Toggle* GuiToggle::GetToggle() const {
    return m_tg.Get();
}

Toggle& GuiToggle::RequireToggle() const {
    Toggle* toggle = m_tg.Get();
    if (!toggle)
        throw std::runtime_error("GuiToggle " + GetGameObject()->GetName() + " has no toggle");
    return *toggle;
}

void GuiToggle::OnPointerClick(PointerEventData&) {
    // A widget that failed to initialise has no toggle to read and stays silent.
    Toggle* toggle = m_tg.Get();
    if (toggle && m_listener)
        m_listener(toggle->GetIsOn());
}

bool GuiToggle::GetIsOn() const {
    return RequireToggle().GetIsOn();
}

void GuiToggle::SetIsOn(bool a_on) {
    RequireToggle().SetIsOn(a_on);
}

}  // namespace korvane
