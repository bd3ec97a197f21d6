#pragma once

namespace korvane {

class GuiButton;
class GuiCircularButton;
class GuiControl;
class GuiImage;
class GuiPicLinkText;
class GuiRawImage;
class GuiText;

/// The widget as the named class (or one derived from it), else null; null for a null widget.
GuiButton* ToButton(GuiControl* a_control);
GuiCircularButton* ToCircularButton(GuiControl* a_control);
GuiImage* ToImage(GuiControl* a_control);
GuiText* ToGuiText(GuiControl* a_control);
GuiRawImage* ToRawImage(GuiControl* a_control);
GuiPicLinkText* ToPicLinkText(GuiControl* a_control);

}  // namespace korvane
