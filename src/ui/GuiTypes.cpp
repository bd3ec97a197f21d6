/*
 * Registers the UI's enums and components with the one type registry, after the toolkit's own
 * types. Each enum is given as pairs of name and number, written here as literals and not taken
 * from the enumerators, so a change to an enum has to be repeated here by hand.
 */
#include "ui/GuiTypes.h"

#include "core/UserData.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "ui/GuiCanvasAdaptation.h"
#include "ui/GuiControl.h"
#include "ui/GuiEffector.h"
#include "ui/GuiObject.h"
#include "ui/UIRootManager.h"
#include "ui/widgets/ChatScrollView.h"
#include "ui/widgets/CircularImage.h"
#include "ui/widgets/CustomGradient.h"
#include "ui/widgets/DynamicJoystick.h"
#include "ui/widgets/FixedJoystick.h"
#include "ui/widgets/FloatingJoystick.h"
#include "ui/widgets/Gui3DModel.h"
#include "ui/widgets/GuiBannerScrollView.h"
#include "ui/widgets/GuiButton.h"
#include "ui/widgets/GuiCircularButton.h"
#include "ui/widgets/GuiDropDown.h"
#include "ui/widgets/GuiImage.h"
#include "ui/widgets/GuiInputFiled.h"
#include "ui/widgets/GuiJoy.h"
#include "ui/widgets/GuiJoystick.h"
#include "ui/widgets/GuiParticleSystem.h"
#include "ui/widgets/GuiPicLinkText.h"
#include "ui/widgets/GuiRawImage.h"
#include "ui/widgets/GuiSlider.h"
#include "ui/widgets/GuiSliderButton.h"
#include "ui/widgets/GuiSpine.h"
#include "ui/widgets/GuiTabPage.h"
#include "ui/widgets/GuiText.h"
#include "ui/widgets/GuiToggle.h"
#include "ui/widgets/VariableJoystick.h"

namespace korvane {

void RegisterGuiTypes() {
    // Screens are authored with the toolkit's components.
    RegisterUiTypes();
    TypeRegistry& types = TypeRegistry::Get();
    // `Invalid` is -1, which leaves 0 to mean `Closed`; a `GuiObject` starts as `Invalid` until it
    // is set up.
    types.RegisterEnum<EGuiState>("EGuiState",
                                  {{"Invalid", -1}, {"Closed", 0}, {"FadeIn", 1}, {"Opened", 2}, {"FadeOut", 3}});
    // The number also scales the drawing order: `Middle` is 3, so a screen there with open order 5
    // draws at 3 * 1000 + 5 = 3005. Renumbering a layer moves its whole band.
    types.RegisterEnum<EGuiLayer>(
        "EGuiLayer", {{"Bottom", 1}, {"Low", 2}, {"Middle", 3}, {"High", 4}, {"Top", 5}, {"TopMost", 6}, {"Debug", 7}});
    // Numbering starts at 1, so 0 names no object type.
    types.RegisterEnum<EGuiObjectType>("EGuiObjectType", {{"UI", 1}, {"Node", 2}, {"SceneUI", 3}});
    // This one comes from core, not from the UI, yet it is registered along with the components.
    types.Register<UserData>();
    types.Register<GuiObject>();
    types.Register<GuiControl>();
    types.Register<GuiEffector>();
    types.Register<GuiCanvasAdaptation>();
    types.Register<UIRootManager>();
    types.Register<GuiButton>();
    types.Register<GuiImage>();
    types.Register<CircularImage>();
    types.Register<GuiCircularButton>();
    types.Register<GuiText>();
    types.Register<GuiRawImage>();
    types.Register<GuiPicLinkText>();
    types.RegisterEnum<GradientType>("GradientType", {{"Horizontal", 0}, {"Vertical", 1}});
    types.RegisterEnum<GradientBlend>("GradientBlend", {{"Override", 0}, {"Add", 1}, {"Multiply", 2}});
    types.Register<CustomGradient>();
    // These value names are lower case, unlike those of the other enums here; the spelling is part
    // of what is registered.
    types.RegisterEnum<handlerState>("handlerState", {{"left", 0}, {"right", 1}});
    types.Register<GuiSpine>();
    types.Register<GuiParticleSystem>();
    types.Register<Gui3DModel>();
    types.Register<GuiSlider>();
    // No include above carries this type's name, nor that of `GuideInfoCollect`, `Joystick` or
    // `ChatBrenlo`; they arrive through other headers, so an include that looks spare may be
    // needed.
    types.Register<BloodImage>();
    types.Register<GuiSliderButton>();
    types.Register<GuideInfoCollect>();
    // `Horizontal` is 1 here because `Both` takes 0, while in `GradientType`, `ScrollDir_Plorvin`
    // and `ELayout` it is 0, so a stored number cannot be carried from one enum to another.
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
    // A single value, so 0 is the one number with a name.
    types.RegisterEnum<ImageType_Plorvin>("ImageType_Plorvin", {{"Image", 0}});
    types.Register<GuiBannerScrollView>();
    types.RegisterEnum<ELayout>("ELayout", {{"Horizontal", 0}, {"Vertical", 1}});
    types.Register<GuiTabPage>();
    types.Register<ChatBrenlo>();
    types.Register<ChatScrollView>();
    types.Register<GuiToggle>();
    types.Register<GuiDropDown>();
    types.Register<GuiInputFiled>();
}

}  // namespace korvane
