#include "ui/GuiTypes.h"

#include "core/UserData.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "ui/GuiCanvasAdaptation.h"
#include "ui/GuiControl.h"
#include "ui/GuiEffector.h"
#include "ui/GuiObject.h"
#include "ui/UIRootManager.h"
#include "ui/widgets/CircularImage.h"
#include "ui/widgets/CustomGradient.h"
#include "ui/widgets/GuiButton.h"
#include "ui/widgets/GuiCircularButton.h"
#include "ui/widgets/GuiDropDown.h"
#include "ui/widgets/GuiImage.h"
#include "ui/widgets/GuiInputFiled.h"
#include "ui/widgets/GuiPicLinkText.h"
#include "ui/widgets/GuiRawImage.h"
#include "ui/widgets/GuiText.h"
#include "ui/widgets/GuiToggle.h"

namespace korvane {

void RegisterGuiTypes() {
    // Screens are authored with the toolkit's components.
    RegisterUiTypes();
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
    types.Register<GuiToggle>();
    types.Register<GuiDropDown>();
    types.Register<GuiInputFiled>();
}

}  // namespace korvane
