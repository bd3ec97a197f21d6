/*
 * Casts a generic control to either stick class by its run-time type, without changing it.
 */
#include "ui/widgets/JoystickCasts.h"

#include "ui/widgets/GuiJoy.h"
#include "ui/widgets/GuiJoystick.h"

namespace korvane {

GuiJoy* ToJoy(GuiControl* a_control) {
    return dynamic_cast<GuiJoy*>(a_control);
}

GuiJoystick* ToJoystick(GuiControl* a_control) {
    return dynamic_cast<GuiJoystick*>(a_control);
}

}  // namespace korvane
