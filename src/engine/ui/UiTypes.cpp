/*
 * Fills the type registry in one run: enumerations go in as tables of names and numbers,
 * components through TypeOf. The results of the TypeOf calls are dropped, as the calls are made
 * for their effect alone, so a component missing from the list is not registered by this function.
 * No state is kept here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VariableHeightList.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace korvane {

void RegisterUiTypes() {
    TypeRegistry& types = TypeRegistry::Get();
    // The numbers are written out by hand, not taken from the enumerators, so a change to an
    // enumeration has to be repeated in its table. With the ImageType table below, for example,
    // the name "Tiled" stands for 2 whatever the enumerator's own value is.
    types.RegisterEnum<ERenderMode>("RenderMode",
                                    {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    types.RegisterEnum<EScaleMode>("ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    types.RegisterEnum<EScreenMatchMode>("ScreenMatchMode", {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    types.RegisterEnum<EImageType>("ImageType", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    types.RegisterEnum<EFillMethod>(
        "FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    RegisterTextEnums();
    types.RegisterEnum<EGridCorner>("GridCorner",
                                    {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    types.RegisterEnum<EGridAxis>("GridAxis", {{"Horizontal", 0}, {"Vertical", 1}});
    types.RegisterEnum<EGridConstraint>("GridConstraint",
                                        {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    types.RegisterEnum<EFitMode>("FitMode", {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    types.RegisterEnum<ESelectionTransition>("SelectionTransition", {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}});
    types.RegisterEnum<ESliderDirection>(
        "SliderDirection", {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    types.RegisterEnum<EMovementType>("MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});

    // A new UI component needs a line in this list to be known by name before other code has used
    // its type.
    TypeOf<RectTransform>();
    TypeOf<Canvas>();
    TypeOf<CanvasScaler>();
    TypeOf<CanvasGroup>();
    TypeOf<GraphicRaycaster>();
    TypeOf<UiImage>();
    TypeOf<RawImage>();
    TypeOf<Text>();
    TypeOf<Mask>();
    TypeOf<RectMask2D>();
    TypeOf<Shadow>();
    TypeOf<Outline>();
    TypeOf<HorizontalLayoutGroup>();
    TypeOf<VerticalLayoutGroup>();
    TypeOf<GridLayoutGroup>();
    TypeOf<LayoutElement>();
    TypeOf<ContentSizeFitter>();
    TypeOf<Button>();
    TypeOf<Toggle>();
    TypeOf<ToggleGroup>();
    TypeOf<Slider>();
    TypeOf<Scrollbar>();
    TypeOf<ScrollRect>();
    // This table sits among the components, ahead of InputField, and not with the enumerations
    // above, so a look through the first block alone misses it.
    types.RegisterEnum<EContentType>("ContentType", {{"Standard", 0},
                                                     {"IntegerNumber", 1},
                                                     {"DecimalNumber", 2},
                                                     {"Alphanumeric", 3},
                                                     {"Password", 4},
                                                     {"Pin", 5}});
    // OptionData is registered in its own right, next to Dropdown, although the list otherwise
    // follows the UI's components.
    TypeOf<OptionData>();
    TypeOf<Dropdown>();
    TypeOf<InputCaret>();
    TypeOf<InputField>();
    TypeOf<VariableHeightList>();
}

}  // namespace korvane
