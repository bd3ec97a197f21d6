/*
 * Polls a VariableJoystick at each physics step and turns its two axes into angle reports. m_bMove
 * remembers that the stick was deflected, so a return to rest is reported once and further steps
 * at rest stay silent.
 */
#include "ui/widgets/GuiJoy.h"

#include "core/Utility.h"
#include "engine/scene/Type.h"
#include "ui/widgets/VariableJoystick.h"

namespace korvane {

void GuiJoy::Describe(Type<GuiJoy>& a_type) {
    a_type.Base<GuiControl>().Field("m_joystick", &GuiJoy::m_joystick);
}

VariableJoystick* GuiJoy::GetJoystick() const {
    return m_joystick.Get();
}

void GuiJoy::SetJoystick(VariableJoystick* a_joystick) {
    m_joystick = a_joystick;
}

void GuiJoy::SetMode(JoystickType a_joystickType) {
    if (VariableJoystick* joystick = m_joystick.Get())
        joystick->SetMode(a_joystickType);
}

void GuiJoy::ResetJoyStick() {
    // Clearing the flag first keeps FixedUpdate from reporting the same stop again once the stick
    // reads zero.
    m_bMove = false;
    if (VariableJoystick* joystick = m_joystick.Get())
        joystick->ResetHandle();
    if (m_onDragDeal)
        m_onDragDeal(m_lastAngle, true);
}

void GuiJoy::FixedUpdate() {
    VariableJoystick* joystick = m_joystick.Get();
    if (!joystick)
        return;
    const float horizontal = joystick->GetHorizontal();
    const float vertical = joystick->GetVertical();
    if (horizontal != 0 || vertical != 0) {
        m_bMove = true;
        if (m_onDragDeal) {
            // The cast drops the fraction, so 89.9 is reported as 89.
            m_lastAngle = static_cast<int>(Utility::GetAngle(horizontal, vertical));
            m_onDragDeal(m_lastAngle, false);
        }
    } else if (m_bMove) {
        m_bMove = false;
        if (m_onDragDeal)
            m_onDragDeal(m_lastAngle, true);
    }
}

}  // namespace korvane
