#pragma once

namespace korvane {

class ChatScrollView;
class GuiBannerScrollView;
class GuiButton;
class GuiCircularButton;
class GuiControl;
class GuiDropDown;
class GuiImage;
class GuiInputFiled;
class GuiJoy;
class GuiJoystick;
class GuiPicLinkText;
class GuiRawImage;
class GuiTabPage;
class GuiText;
class GuiToggle;

/// The widget as the named class (or one derived from it), else null; null for a null widget.
GuiButton* ToButton(GuiControl* a_control);
GuiCircularButton* ToCircularButton(GuiControl* a_control);
GuiImage* ToImage(GuiControl* a_control);
GuiText* ToGuiText(GuiControl* a_control);
GuiRawImage* ToRawImage(GuiControl* a_control);
GuiPicLinkText* ToPicLinkText(GuiControl* a_control);
GuiToggle* ToToggle(GuiControl* a_control);
GuiDropDown* ToDropDown(GuiControl* a_control);
GuiInputFiled* ToInputFiled(GuiControl* a_control);
ChatScrollView* ToChatScrollView(GuiControl* a_control);
GuiJoy* ToJoy(GuiControl* a_control);
GuiJoystick* ToJoystick(GuiControl* a_control);
GuiBannerScrollView* ToBannerScrollView(GuiControl* a_control);
GuiTabPage* ToTabPage(GuiControl* a_control);

}  // namespace korvane
