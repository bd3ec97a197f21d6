#pragma once

#include "base/Callback.h"
#include "ui/GuiControl.h"
#include "ui/widgets/Joystick.h"

namespace korvane {

class VariableJoystick;

/// The movement stick: each physics step it reports the stick's compass angle (0 up, 90 right) while
/// the stick is deflected, and once the last angle with the stop flag when it comes back to rest.
class GuiJoy : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiJoy";
    static void Describe(Type<GuiJoy>& a_type);

    using DragDeal = Callback<void(int, bool)>;

    /// Replaces the report callback.
    void SetOnDragDeal(DragDeal a_callback) { m_onDragDeal = std::move(a_callback); }
    const DragDeal& GetOnDragDeal() const { return m_onDragDeal; }
    void SetMode(JoystickType a_joystickType);
    /// Centres the stick and reports the last angle with the stop flag, even without a stick.
    void ResetJoyStick();

    VariableJoystick* GetJoystick() const;
    void SetJoystick(VariableJoystick* a_joystick);
    int GetLastAngle() const { return m_lastAngle; }

    void FixedUpdate() override;

private:
    Handle<VariableJoystick> m_joystick;
    DragDeal m_onDragDeal;
    int m_lastAngle = 0;
    bool m_bMove = false;
};

}  // namespace korvane
