/*
 * Casts a generic control to one of four widget classes by its run-time type. The widget headers
 * are included because dynamic_cast needs complete classes; callers manage with forward
 * declarations.
 */
#include "ui/widgets/WidgetCasts.h"

#include "ui/widgets/GuiBannerScrollView.h"
#include "ui/widgets/GuiJoy.h"
#include "ui/widgets/GuiJoystick.h"
#include "ui/widgets/GuiTabPage.h"

namespace korvane {

GuiJoy* ToJoy(GuiControl* a_control) {
    return dynamic_cast<GuiJoy*>(a_control);
}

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
