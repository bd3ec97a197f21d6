#pragma once

namespace korvane {

class GuiBannerScrollView;
class GuiControl;
class GuiJoy;
class GuiJoystick;
class GuiTabPage;

/// The widget as the named class, else null; null for a null widget.
GuiJoy* ToJoy(GuiControl* a_control);
GuiJoystick* ToJoystick(GuiControl* a_control);
GuiBannerScrollView* ToBannerScrollView(GuiControl* a_control);
GuiTabPage* ToTabPage(GuiControl* a_control);

}  // namespace korvane
