#pragma once

namespace korvane {

class GuiControl;
class GuiJoy;
class GuiJoystick;

/// The widget as the named stick, else null; null for a null widget.
GuiJoy* ToJoy(GuiControl* a_control);
GuiJoystick* ToJoystick(GuiControl* a_control);

}  // namespace korvane
