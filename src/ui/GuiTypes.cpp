#include "ui/GuiTypes.h"

#include "core/UserData.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/GuiCanvasAdaptation.h"
#include "ui/GuiControl.h"
#include "ui/GuiEffector.h"
#include "ui/GuiObject.h"
#include "ui/UIRootManager.h"
#include "ui/widgets/DynamicJoystick.h"
#include "ui/widgets/FixedJoystick.h"
#include "ui/widgets/FloatingJoystick.h"
#include "ui/widgets/GuiBannerScrollView.h"
#include "ui/widgets/GuiJoy.h"
#include "ui/widgets/GuiJoystick.h"
#include "ui/widgets/GuiTabPage.h"
#include "ui/widgets/VariableJoystick.h"

namespace korvane {

void RegisterGuiTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    types.RegisterEnum<EGuiState>("EGuiState",
                                  {{"Invalid", -1}, {"Closed", 0}, {"FadeIn", 1}, {"Opened", 2}, {"FadeOut", 3}});
    types.RegisterEnum<EGuiLayer>(
        "EGuiLayer", {{"Bottom", 1}, {"Low", 2}, {"Middle", 3}, {"High", 4}, {"Top", 5}, {"TopMost", 6}, {"Debug", 7}});
    types.RegisterEnum<EGuiObjectType>("EGuiObjectType", {{"UI", 1}, {"Node", 2}, {"SceneUI", 3}});
    types.Register<UserData>();
    types.Register<GuiObject>();
    types.Register<GuiControl>();
    types.Register<GuiEffector>();
    types.Register<GuiCanvasAdaptation>();
    types.Register<UIRootManager>();
    types.RegisterEnum<AxisOptions>("AxisOptions", {{"Both", 0}, {"Horizontal", 1}, {"Vertical", 2}});
    types.RegisterEnum<JoystickType>("JoystickType", {{"Fixed", 0}, {"Floating", 1}, {"Dynamic", 2}});
    types.Register<Joystick>();
    types.Register<VariableJoystick>();
    types.Register<DynamicJoystick>();
    types.Register<FloatingJoystick>();
    types.Register<FixedJoystick>();
    types.Register<GuiJoy>();
    types.Register<GuiJoystick>();
    types.RegisterEnum<ScrollDir_Plorvin>("ScrollDir_Plorvin", {{"Horizontal", 0}, {"Vertical", 1}});
    types.RegisterEnum<ImageType_Plorvin>("ImageType_Plorvin", {{"Image", 0}});
    types.Register<GuiBannerScrollView>();
    types.RegisterEnum<ELayout>("ELayout", {{"Horizontal", 0}, {"Vertical", 1}});
    types.Register<GuiTabPage>();
}

}  // namespace korvane
