/*
 * Narrows a GuiControl pointer to one concrete widget class through dynamic_cast, so a mismatch
 * shows up as null and not as a wrongly typed pointer. The widget headers are needed because
 * dynamic_cast demands a complete target class; forward declarations would not compile. The result
 * refers to the same object, so the caller gains no ownership and must test it before use.
 */
#include "ui/widgets/GuiControlCasts.h"

#include "ui/widgets/ChatScrollView.h"
#include "ui/widgets/GuiBannerScrollView.h"
#include "ui/widgets/GuiButton.h"
#include "ui/widgets/GuiCircularButton.h"
#include "ui/widgets/GuiDropDown.h"
#include "ui/widgets/GuiImage.h"
#include "ui/widgets/GuiInputFiled.h"
#include "ui/widgets/GuiJoy.h"
#include "ui/widgets/GuiJoystick.h"
#include "ui/widgets/GuiPicLinkText.h"
#include "ui/widgets/GuiRawImage.h"
#include "ui/widgets/GuiTabPage.h"
#include "ui/widgets/GuiText.h"
#include "ui/widgets/GuiToggle.h"

namespace korvane {

GuiButton* ToButton(GuiControl* a_control) {
    return dynamic_cast<GuiButton*>(a_control);
}

// A round button and a GuiButton derive from different ButtonWidget instantiations, so neither
// passes the other's cast.
GuiCircularButton* ToCircularButton(GuiControl* a_control) {
    return dynamic_cast<GuiCircularButton*>(a_control);
}

GuiImage* ToImage(GuiControl* a_control) {
    return dynamic_cast<GuiImage*>(a_control);
}

GuiText* ToGuiText(GuiControl* a_control) {
    return dynamic_cast<GuiText*>(a_control);
}

GuiRawImage* ToRawImage(GuiControl* a_control) {
    return dynamic_cast<GuiRawImage*>(a_control);
}

GuiPicLinkText* ToPicLinkText(GuiControl* a_control) {
    return dynamic_cast<GuiPicLinkText*>(a_control);
}

GuiToggle* ToToggle(GuiControl* a_control) {
    return dynamic_cast<GuiToggle*>(a_control);
}

GuiDropDown* ToDropDown(GuiControl* a_control) {
    return dynamic_cast<GuiDropDown*>(a_control);
}

GuiInputFiled* ToInputFiled(GuiControl* a_control) {
    return dynamic_cast<GuiInputFiled*>(a_control);
}

ChatScrollView* ToChatScrollView(GuiControl* a_control) {
    return dynamic_cast<ChatScrollView*>(a_control);
}

GuiJoy* ToJoy(GuiControl* a_control) {
    return dynamic_cast<GuiJoy*>(a_control);
}

// GuiJoystick and GuiJoy are separate classes below GuiControl: a widget accepted by ToJoy gives
// null here.
GuiJoystick* ToJoystick(GuiControl* a_control) {
    return dynamic_cast<GuiJoystick*>(a_control);
}

GuiBannerScrollView* ToBannerScrollView(GuiControl* a_control) {
    return dynamic_cast<GuiBannerScrollView*>(a_control);
}

GuiTabPage* ToTabPage(GuiControl* a_control) {
    return dynamic_cast<GuiTabPage*>(a_control);
}

}  // namespace korvane
