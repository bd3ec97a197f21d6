/*
 * Registers the on-screen stick widgets with the script domain. BindJoystick runs two helpers: the
 * first binds the Joystick hierarchy and its enums, the second binds the two sticks built on
 * GuiControl and the casts that lead from a plain control to them. Members are bound by pointer
 * wherever possible, so a script call lands directly on the C++ widget. No state is held here.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/widgets/DynamicJoystick.h"
#include "ui/widgets/FixedJoystick.h"
#include "ui/widgets/FloatingJoystick.h"
#include "ui/widgets/GuiControlCasts.h"
#include "ui/widgets/GuiJoy.h"
#include "ui/widgets/GuiJoystick.h"
#include "ui/widgets/VariableJoystick.h"

namespace korvane {
namespace {

void BindJoystickFamily(ScriptDomain& a_domain) {
    a_domain.Enum<AxisOptions>("AxisOptions")
        .Value("Both", AxisOptions::Both)
        .Value("Horizontal", AxisOptions::Horizontal)
        .Value("Vertical", AxisOptions::Vertical);
    a_domain.Enum<JoystickType>("JoystickType")
        .Value("Fixed", JoystickType::Fixed)
        .Value("Floating", JoystickType::Floating)
        .Value("Dynamic", JoystickType::Dynamic);
    using J = Joystick;
    // The shared members are listed once, on the base; the four concrete joysticks below name
    // Joystick as their base and list just what they add. Horizontal, Vertical, Direction,
    // background, handle and input have no setter, so scripts can read them but not replace them.
    a_domain.Class<Joystick, Component>("Joystick")
        .Property("Horizontal", &J::GetHorizontal)
        .Property("Vertical", &J::GetVertical)
        .Property("Direction", &J::GetDirection)
        .Property("HandleRange", &J::GetHandleRange, &J::SetHandleRange)
        .Property("DeadZone", &J::GetDeadZone, &J::SetDeadZone)
        .Property("AxisOptions", &J::GetAxisOptions, &J::SetAxisOptions)
        .Property("SnapX", &J::GetSnapX, &J::SetSnapX)
        .Property("SnapY", &J::GetSnapY, &J::SetSnapY)
        .Property("background", &J::GetBackground)
        .Property("handle", &J::GetHandle)
        .Property("input", &J::GetInput)
        .Method("ResetHandle", &J::ResetHandle)
        .Method("SnapFloat", &J::SnapFloat)
        .Method("FormatInput", &J::FormatInput)
        .Method("ScreenPointToAnchoredPosition", &J::ScreenPointToAnchoredPosition);
    using V = VariableJoystick;
    // Writing fixedPosition stores straight into the member and runs no code, whereas a write to
    // MoveThreshold goes through SetMoveThreshold. The type is readable as joystickType but has no
    // setter.
    a_domain.Class<VariableJoystick, Joystick>("VariableJoystick")
        .Property("MoveThreshold", &V::GetMoveThreshold, &V::SetMoveThreshold)
        .Property("joystickType", &V::GetJoystickType)
        .Field("fixedPosition", &V::fixedPosition)
        .Method("SetMode", &V::SetMode);
    a_domain.Class<DynamicJoystick, Joystick>("DynamicJoystick")
        .Property("MoveThreshold", &DynamicJoystick::GetMoveThreshold, &DynamicJoystick::SetMoveThreshold);
    // This class and FixedJoystick add no members of their own; they are registered so that
    // scripts know them as distinct types derived from Joystick.
    a_domain.Class<FloatingJoystick, Joystick>("FloatingJoystick");
    a_domain.Class<FixedJoystick, Joystick>("FixedJoystick");
}

void BindSticks(ScriptDomain& a_domain) {
    a_domain.Class<GuiJoy, GuiControl>("GuiJoy")
        .Property("OnDragDeal", &GuiJoy::GetOnDragDeal, &GuiJoy::SetOnDragDeal)
        .Property("joystick", &GuiJoy::GetJoystick, &GuiJoy::SetJoystick)
        .Property("lastAngle", &GuiJoy::GetLastAngle)
        .Method("SetMode", &GuiJoy::SetMode)
        .Method("ResetJoyStick", &GuiJoy::ResetJoyStick);
    using S = GuiJoystick;
    // The two m_ members are raw fields that a script overwrites without running any widget code;
    // the other state is reached through getters, and OnDragDeal has a setter as well.
    a_domain.Class<GuiJoystick, GuiControl>("GuiJoystick")
        .Property("OnDragDeal", &S::GetOnDragDeal, &S::SetOnDragDeal)
        .Property("IsDown", &S::IsDown)
        .Property("JoyActive", &S::GetJoyActive)
        .Property("panel", &S::GetPanel)
        .Property("touch", &S::GetTouch)
        .Field("m_radius", &S::m_radius)
        .Field("m_bHidePanel", &S::m_bHidePanel)
        .Method("ResetJoyStick", &S::ResetJoyStick)
        .Method("SetJoyActive", &S::SetJoyActive)
        .Method("SetSkillDetail", &S::SetSkillDetail)
        .Method("SetPanelActive", &S::SetPanelActive)
        .Method("SetMoveActive", &S::SetMoveActive)
        .Method("RefreshLocalPosition", &S::RefreshLocalPosition);
    // The leaf widget bindings open GuiControl under the same name to add further casts, so the
    // class name must stay identical in both places. Each lambda takes the control by reference
    // and passes on its address, so the helper is not handed a null pointer.
    a_domain.Class<GuiControl>("GuiControl")
        .Method("ToJoy", [](GuiControl& a_control) { return ToJoy(&a_control); })
        .Method("ToJoystick", [](GuiControl& a_control) { return ToJoystick(&a_control); });
}

}  // namespace

void BindJoystick(ScriptDomain& a_domain) {
    BindJoystickFamily(a_domain);
    BindSticks(a_domain);
}

}  // namespace korvane
