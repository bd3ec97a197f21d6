#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Color.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

/// The class tables of the static helpers: nothing is ever made of them.
struct RectTransformUtilityStatics {};
struct LayoutRebuilderStatics {};
struct LayoutUtilityStatics {};

RectTransform& Required(RectTransform* a_rect) {
    if (!a_rect)
        throw std::runtime_error("argument 1: a rect transform expected, got nil");
    return *a_rect;
}

std::vector<Vector3> Corners(const std::array<Vector3, 4>& a_corners) {
    return {a_corners.begin(), a_corners.end()};
}

void BindEnums(ScriptDomain& a_domain) {
    a_domain.Enum<ERenderMode>("RenderMode")
        .Value("ScreenSpaceOverlay", ERenderMode::ScreenSpaceOverlay)
        .Value("ScreenSpaceCamera", ERenderMode::ScreenSpaceCamera)
        .Value("WorldSpace", ERenderMode::WorldSpace);
    a_domain.Enum<EScaleMode>("ScaleMode")
        .Value("ConstantPixelSize", EScaleMode::ConstantPixelSize)
        .Value("ScaleWithScreenSize", EScaleMode::ScaleWithScreenSize);
    a_domain.Enum<EScreenMatchMode>("ScreenMatchMode")
        .Value("MatchWidthOrHeight", EScreenMatchMode::MatchWidthOrHeight)
        .Value("Expand", EScreenMatchMode::Expand)
        .Value("Shrink", EScreenMatchMode::Shrink);
    a_domain.Enum<EImageType>("ImageType")
        .Value("Simple", EImageType::Simple)
        .Value("Sliced", EImageType::Sliced)
        .Value("Tiled", EImageType::Tiled)
        .Value("Filled", EImageType::Filled);
    a_domain.Enum<EFillMethod>("FillMethod")
        .Value("Horizontal", EFillMethod::Horizontal)
        .Value("Vertical", EFillMethod::Vertical)
        .Value("Radial90", EFillMethod::Radial90)
        .Value("Radial180", EFillMethod::Radial180)
        .Value("Radial360", EFillMethod::Radial360);
    a_domain.Enum<EFontStyle>("FontStyle")
        .Value("Normal", EFontStyle::Normal)
        .Value("Bold", EFontStyle::Bold)
        .Value("Italic", EFontStyle::Italic)
        .Value("BoldAndItalic", EFontStyle::BoldAndItalic);
    a_domain.Enum<EHorizontalWrapMode>("HorizontalWrapMode")
        .Value("Wrap", EHorizontalWrapMode::Wrap)
        .Value("Overflow", EHorizontalWrapMode::Overflow);
    a_domain.Enum<EVerticalWrapMode>("VerticalWrapMode")
        .Value("Truncate", EVerticalWrapMode::Truncate)
        .Value("Overflow", EVerticalWrapMode::Overflow);
    a_domain.Enum<ETextAnchor>("TextAnchor")
        .Value("UpperLeft", ETextAnchor::UpperLeft)
        .Value("UpperCenter", ETextAnchor::UpperCenter)
        .Value("UpperRight", ETextAnchor::UpperRight)
        .Value("MiddleLeft", ETextAnchor::MiddleLeft)
        .Value("MiddleCenter", ETextAnchor::MiddleCenter)
        .Value("MiddleRight", ETextAnchor::MiddleRight)
        .Value("LowerLeft", ETextAnchor::LowerLeft)
        .Value("LowerCenter", ETextAnchor::LowerCenter)
        .Value("LowerRight", ETextAnchor::LowerRight);
    a_domain.Enum<EGridCorner>("GridCorner")
        .Value("UpperLeft", EGridCorner::UpperLeft)
        .Value("UpperRight", EGridCorner::UpperRight)
        .Value("LowerLeft", EGridCorner::LowerLeft)
        .Value("LowerRight", EGridCorner::LowerRight);
    a_domain.Enum<EGridAxis>("GridAxis")
        .Value("Horizontal", EGridAxis::Horizontal)
        .Value("Vertical", EGridAxis::Vertical);
    a_domain.Enum<EGridConstraint>("GridConstraint")
        .Value("Flexible", EGridConstraint::Flexible)
        .Value("FixedColumnCount", EGridConstraint::FixedColumnCount)
        .Value("FixedRowCount", EGridConstraint::FixedRowCount);
    a_domain.Enum<EFitMode>("FitMode")
        .Value("Unconstrained", EFitMode::Unconstrained)
        .Value("MinSize", EFitMode::MinSize)
        .Value("PreferredSize", EFitMode::PreferredSize);
    a_domain.Enum<ESelectionTransition>("SelectionTransition")
        .Value("None", ESelectionTransition::None)
        .Value("ColorTint", ESelectionTransition::ColorTint)
        .Value("SpriteSwap", ESelectionTransition::SpriteSwap);
    a_domain.Enum<ESliderDirection>("SliderDirection")
        .Value("LeftToRight", ESliderDirection::LeftToRight)
        .Value("RightToLeft", ESliderDirection::RightToLeft)
        .Value("BottomToTop", ESliderDirection::BottomToTop)
        .Value("TopToBottom", ESliderDirection::TopToBottom);
    a_domain.Enum<EMovementType>("MovementType")
        .Value("Unrestricted", EMovementType::Unrestricted)
        .Value("Elastic", EMovementType::Elastic)
        .Value("Clamped", EMovementType::Clamped);
    a_domain.Enum<ERectAxis>("RectAxis")
        .Value("Horizontal", ERectAxis::Horizontal)
        .Value("Vertical", ERectAxis::Vertical);
    a_domain.Enum<ERectEdge>("RectEdge")
        .Value("Left", ERectEdge::Left)
        .Value("Right", ERectEdge::Right)
        .Value("Top", ERectEdge::Top)
        .Value("Bottom", ERectEdge::Bottom);
}

template <class... A>
void BindEvent(ScriptDomain& a_domain, const std::string& a_name) {
    using E = UiEvent<A...>;
    a_domain.Class<E>(a_name)
        .Method("AddListener", &E::AddListener)
        .Method("RemoveListener", &E::RemoveListener)
        .Method("RemoveAllListeners", &E::RemoveAllListeners)
        .Method("GetListenerCount", &E::GetListenerCount)
        .Method("Invoke", &E::Invoke);
}

void BindValues(ScriptDomain& a_domain) {
    a_domain.Value<RectOffset>("RectOffset")
        .Constructor<>()
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom)
        .Property("horizontal", &RectOffset::GetHorizontal)
        .Property("vertical", &RectOffset::GetVertical);
    // A copy of the pointer as a handler saw it: what a script holds stays as it was, while the
    // event system goes on moving the pointer.
    using P = PointerEventData;
    a_domain.Value<P>("PointerEventData")
        .Constructor<>()
        .Field("pointerId", &P::pointerId)
        .Field("position", &P::position)
        .Field("delta", &P::delta)
        .Field("pressPosition", &P::pressPosition)
        .Field("scrollDelta", &P::scrollDelta)
        .Field("pointerPress", &P::pointerPress)
        .Field("rawPointerPress", &P::rawPointerPress)
        .Field("pointerDrag", &P::pointerDrag)
        .Field("pointerEnter", &P::pointerEnter)
        .Field("pressed", &P::pressed)
        .Field("eligibleForClick", &P::eligibleForClick)
        .Field("dragging", &P::dragging)
        .Field("useDragThreshold", &P::useDragThreshold)
        .Field("clickCount", &P::clickCount)
        .Field("clickTime", &P::clickTime)
        .Field("used", &P::used)
        .Method("Use", &P::Use);
    BindEvent<>(a_domain, "UiEvent");
    BindEvent<bool>(a_domain, "UiEventBool");
    BindEvent<float>(a_domain, "UiEventFloat");
    BindEvent<Vector2>(a_domain, "UiEventVector2");
}

void BindRects(ScriptDomain& a_domain) {
    a_domain.Class<Transform, Component>("Transform");
    a_domain.Class<Camera, Component>("Camera");
    a_domain.Class<Texture, Object>("Texture");
    using R = RectTransform;
    a_domain.Class<R, Transform>("RectTransform")
        .Property("anchorMin", &R::GetAnchorMin, &R::SetAnchorMin)
        .Property("anchorMax", &R::GetAnchorMax, &R::SetAnchorMax)
        .Property("pivot", &R::GetPivot, &R::SetPivot)
        .Property("sizeDelta", &R::GetSizeDelta, &R::SetSizeDelta)
        .Property("anchoredPosition", &R::GetAnchoredPosition, &R::SetAnchoredPosition)
        .Property("offsetMin", &R::GetOffsetMin, &R::SetOffsetMin)
        .Property("offsetMax", &R::GetOffsetMax, &R::SetOffsetMax)
        .Property("rect", &R::GetRect)
        .Method("GetLocalCorners", [](const R& a_self) { return Corners(a_self.GetLocalCorners()); })
        .Method("GetWorldCorners", [](const R& a_self) { return Corners(a_self.GetWorldCorners()); })
        .Method("SetSizeWithCurrentAnchors", &R::SetSizeWithCurrentAnchors)
        .Method("SetInsetAndSizeFromParentEdge", &R::SetInsetAndSizeFromParentEdge);

    a_domain.Class<RectTransformUtilityStatics>("RectTransformUtility")
        .Static("ScreenPointToLocalPointInRectangle",
                [](RectTransform* a_rect, Vector2 a_point, Camera* a_camera) {
                    const auto local =
                        RectTransformUtility::ScreenPointToLocalPointInRectangle(Required(a_rect), a_point, a_camera);
                    return std::tuple<bool, Vector2>(local.has_value(), local.value_or(Vector2{}));
                })
        .Static("ScreenPointToWorldPointInRectangle",
                [](RectTransform* a_rect, Vector2 a_point, Camera* a_camera) {
                    const auto world =
                        RectTransformUtility::ScreenPointToWorldPointInRectangle(Required(a_rect), a_point, a_camera);
                    return std::tuple<bool, Vector3>(world.has_value(), world.value_or(Vector3{}));
                })
        .Static("RectangleContainsScreenPoint",
                [](RectTransform* a_rect, Vector2 a_point, Camera* a_camera) {
                    return RectTransformUtility::RectangleContainsScreenPoint(Required(a_rect), a_point, a_camera);
                })
        .Static("WorldToScreenPoint", [](Camera* a_camera, const Vector3& a_world) {
            return RectTransformUtility::WorldToScreenPoint(a_camera, a_world);
        });
}

void BindCanvases(ScriptDomain& a_domain) {
    a_domain.Class<Canvas, Component>("Canvas")
        .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
        .Property("worldCamera", &Canvas::GetWorldCamera, &Canvas::SetWorldCamera)
        .Property("planeDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance)
        .Property("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
        .Property("scaleFactor", &Canvas::GetScaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::GetReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit)
        .Property("isRootCanvas", &Canvas::IsRootCanvas)
        .Property("rootCanvas", &Canvas::GetRootCanvas)
        .Property("renderOrder", &Canvas::GetEffectiveSortingOrder);

    using S = CanvasScaler;
    a_domain.Class<S, Component>("CanvasScaler")
        .Property("uiScaleMode", &S::GetUiScaleMode, &S::SetUiScaleMode)
        .Property("scaleFactor", &S::GetScaleFactor, &S::SetScaleFactor)
        .Property("referenceResolution", &S::GetReferenceResolution, &S::SetReferenceResolution)
        .Property("screenMatchMode", &S::GetScreenMatchMode, &S::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &S::GetMatchWidthOrHeight, &S::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &S::GetReferencePixelsPerUnit, &S::SetReferencePixelsPerUnit);

    using G = CanvasGroup;
    a_domain.Class<G, Component>("CanvasGroup")
        .Property("alpha", &G::GetAlpha, &G::SetAlpha)
        .Property("interactable", &G::GetInteractable, &G::SetInteractable)
        .Property("blocksRaycasts", &G::GetBlocksRaycasts, &G::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &G::GetIgnoreParentGroups, &G::SetIgnoreParentGroups);

    a_domain.Class<GraphicRaycaster, Component>("GraphicRaycaster")
        .Property("ignoreReversedGraphics", &GraphicRaycaster::GetIgnoreReversedGraphics,
                  &GraphicRaycaster::SetIgnoreReversedGraphics);
}

void BindGraphics(ScriptDomain& a_domain) {
    a_domain.Class<Graphic, Component>("Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("material", &Graphic::GetMaterialPath, &Graphic::SetMaterialPath)
        .Property("raycastTarget", &Graphic::GetRaycastTarget, &Graphic::SetRaycastTarget)
        .Property("maskable", &Graphic::GetMaskable, &Graphic::SetMaskable)
        .Property("canvas", &Graphic::GetCanvas)
        .Property("rectTransform", &Graphic::GetRectTransform)
        .Property("mainTexture", [](const Graphic& a_self) { return a_self.GetMainTexture().get(); })
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetAllDirty", &Graphic::SetAllDirty);

    a_domain.Class<UiImage, Graphic>("Image")
        .Property("sprite", &UiImage::GetSpritePath, &UiImage::SetSpritePath)
        .Property("type", &UiImage::GetType, &UiImage::SetType)
        .Property("preserveAspect", &UiImage::GetPreserveAspect, &UiImage::SetPreserveAspect)
        .Property("fillCenter", &UiImage::GetFillCenter, &UiImage::SetFillCenter)
        .Property("fillMethod", &UiImage::GetFillMethod, &UiImage::SetFillMethod)
        .Property("fillAmount", &UiImage::GetFillAmount, &UiImage::SetFillAmount)
        .Property("fillClockwise", &UiImage::GetFillClockwise, &UiImage::SetFillClockwise)
        .Property("fillOrigin", &UiImage::GetFillOrigin, &UiImage::SetFillOrigin)
        .Property("pixelsPerUnit", &UiImage::GetPixelsPerUnit)
        .Property("preferredWidth", &UiImage::GetPreferredWidth)
        .Property("preferredHeight", &UiImage::GetPreferredHeight)
        .Method("SetNativeSize", &UiImage::SetNativeSize);

    a_domain.Class<Text, Graphic>("Text")
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::GetFontPath, &Text::SetFontPath)
        .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText)
        .Property("alignment", &Text::GetAlignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
        .Property("pixelsPerUnit", &Text::GetPixelsPerUnit)
        .Property("preferredWidth", &Text::GetPreferredWidth)
        .Property("preferredHeight", &Text::GetPreferredHeight);

    a_domain.Class<RawImage, Graphic>("RawImage")
        .Property("texture", &RawImage::GetTexturePath, &RawImage::SetTexturePath)
        .Property("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect)
        .Method("SetNativeSize", &RawImage::SetNativeSize);

    a_domain.Class<Mask, Component>("Mask")
        .Property("showMaskGraphic", &Mask::GetShowMaskGraphic, &Mask::SetShowMaskGraphic)
        .Property("graphic", &Mask::GetGraphic)
        .Method("MaskEnabled", &Mask::MaskEnabled);
    a_domain.Class<RectMask2D, Component>("RectMask2D");

    a_domain.Class<BaseMeshEffect, Component>("BaseMeshEffect").Property("graphic", &BaseMeshEffect::GetGraphic);
    a_domain.Class<Shadow, BaseMeshEffect>("Shadow")
        .Property("effectColor", &Shadow::GetEffectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::GetEffectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::GetUseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
    a_domain.Class<Outline, Shadow>("Outline");
}

void BindLayout(ScriptDomain& a_domain) {
    a_domain.Class<LayoutGroup, Component>("LayoutGroup")
        .Property("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment)
        .Property("minWidth", &LayoutGroup::GetMinWidth)
        .Property("preferredWidth", &LayoutGroup::GetPreferredWidth)
        .Property("minHeight", &LayoutGroup::GetMinHeight)
        .Property("preferredHeight", &LayoutGroup::GetPreferredHeight);

    using HV = HorizontalOrVerticalLayoutGroup;
    a_domain.Class<HV, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Property("spacing", &HV::GetSpacing, &HV::SetSpacing)
        .Property("childForceExpandWidth", &HV::GetChildForceExpandWidth, &HV::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HV::GetChildForceExpandHeight, &HV::SetChildForceExpandHeight)
        .Property("childControlWidth", &HV::GetChildControlWidth, &HV::SetChildControlWidth)
        .Property("childControlHeight", &HV::GetChildControlHeight, &HV::SetChildControlHeight);
    a_domain.Class<HorizontalLayoutGroup, HV>("HorizontalLayoutGroup");
    a_domain.Class<VerticalLayoutGroup, HV>("VerticalLayoutGroup");

    using Grid = GridLayoutGroup;
    a_domain.Class<Grid, LayoutGroup>("GridLayoutGroup")
        .Property("cellSize", &Grid::GetCellSize, &Grid::SetCellSize)
        .Property("spacing", &Grid::GetSpacing, &Grid::SetSpacing)
        .Property("startCorner", &Grid::GetStartCorner, &Grid::SetStartCorner)
        .Property("startAxis", &Grid::GetStartAxis, &Grid::SetStartAxis)
        .Property("constraint", &Grid::GetConstraint, &Grid::SetConstraint)
        .Property("constraintCount", &Grid::GetConstraintCount, &Grid::SetConstraintCount);

    using E = LayoutElement;
    a_domain.Class<E, Component>("LayoutElement")
        .Property("ignoreLayout", &E::GetIgnoreLayout, &E::SetIgnoreLayout)
        .Property("minWidth", &E::GetMinWidth, &E::SetMinWidth)
        .Property("minHeight", &E::GetMinHeight, &E::SetMinHeight)
        .Property("preferredWidth", &E::GetPreferredWidth, &E::SetPreferredWidth)
        .Property("preferredHeight", &E::GetPreferredHeight, &E::SetPreferredHeight)
        .Property("flexibleWidth", &E::GetFlexibleWidth, &E::SetFlexibleWidth)
        .Property("flexibleHeight", &E::GetFlexibleHeight, &E::SetFlexibleHeight)
        .Property("layoutPriority", &E::GetLayoutPriority, &E::SetLayoutPriority);

    a_domain.Class<ContentSizeFitter, Component>("ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::GetHorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::GetVerticalFit, &ContentSizeFitter::SetVerticalFit);

    a_domain.Class<LayoutRebuilderStatics>("LayoutRebuilder")
        .Static("ForceRebuildLayoutImmediate",
                [](RectTransform* a_rect) { LayoutRebuilder::ForceRebuildLayoutImmediate(Required(a_rect)); })
        .Static("MarkLayoutForRebuild",
                [](RectTransform* a_rect) { LayoutRebuilder::MarkLayoutForRebuild(Required(a_rect)); });
    a_domain.Class<LayoutUtilityStatics>("LayoutUtility")
        .Static("GetMinWidth", [](RectTransform* a_rect) { return LayoutUtility::GetMinWidth(Required(a_rect)); })
        .Static("GetPreferredWidth",
                [](RectTransform* a_rect) { return LayoutUtility::GetPreferredWidth(Required(a_rect)); })
        .Static("GetFlexibleWidth",
                [](RectTransform* a_rect) { return LayoutUtility::GetFlexibleWidth(Required(a_rect)); })
        .Static("GetMinHeight", [](RectTransform* a_rect) { return LayoutUtility::GetMinHeight(Required(a_rect)); })
        .Static("GetPreferredHeight",
                [](RectTransform* a_rect) { return LayoutUtility::GetPreferredHeight(Required(a_rect)); })
        .Static("GetFlexibleHeight",
                [](RectTransform* a_rect) { return LayoutUtility::GetFlexibleHeight(Required(a_rect)); });
}

void BindControls(ScriptDomain& a_domain) {
    a_domain.Value<ColorBlock>("ColorBlock")
        .Constructor<>()
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);

    a_domain.Class<Selectable, Component>("Selectable")
        .Property("interactable", &Selectable::GetInteractable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
        .Property("colors", &Selectable::GetColors, &Selectable::SetColors)
        .Property("targetGraphic", &Selectable::GetTargetGraphic, &Selectable::SetTargetGraphic)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select);

    a_domain.Class<Button, Selectable>("Button")
        .Property("onClick", &Button::GetOnClick)
        .Method("Press", &Button::Press);

    a_domain.Class<Toggle, Selectable>("Toggle")
        .Property("isOn", &Toggle::GetIsOn, &Toggle::SetIsOn)
        .Property("graphic", &Toggle::GetGraphic, &Toggle::SetGraphic)
        .Property("group", &Toggle::GetGroup, &Toggle::SetGroup)
        .Property("onValueChanged", &Toggle::GetOnValueChanged)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
    a_domain.Class<ToggleGroup, Component>("ToggleGroup")
        .Property("allowSwitchOff", &ToggleGroup::GetAllowSwitchOff, &ToggleGroup::SetAllowSwitchOff)
        .Method("NotifyToggleOn",
                [](ToggleGroup& a_self, Toggle* a_toggle) {
                    if (!a_toggle)
                        throw std::runtime_error("argument 1: a toggle expected, got nil");
                    a_self.NotifyToggleOn(*a_toggle);
                })
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
        .Method("SetAllTogglesOff", [](ToggleGroup& a_self) { a_self.SetAllTogglesOff(); })
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);

    a_domain.Class<Slider, Selectable>("Slider")
        .Property("fillRect", &Slider::GetFillRect, &Slider::SetFillRect)
        .Property("handleRect", &Slider::GetHandleRect, &Slider::SetHandleRect)
        .Property("direction", &Slider::GetDirection, &Slider::SetDirection)
        .Property("minValue", &Slider::GetMinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::GetWholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::GetValue, &Slider::SetValue)
        .Property("normalizedValue", &Slider::GetNormalizedValue, &Slider::SetNormalizedValue)
        .Property("onValueChanged", &Slider::GetOnValueChanged)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);

    a_domain.Class<Scrollbar, Selectable>("Scrollbar")
        .Property("handleRect", &Scrollbar::GetHandleRect, &Scrollbar::SetHandleRect)
        .Property("direction", &Scrollbar::GetDirection, &Scrollbar::SetDirection)
        .Property("value", &Scrollbar::GetValue, &Scrollbar::SetValue)
        .Property("size", &Scrollbar::GetSize, &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::GetNumberOfSteps, &Scrollbar::SetNumberOfSteps)
        .Property("onValueChanged", &Scrollbar::GetOnValueChanged)
        .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);

    using SR = ScrollRect;
    a_domain.Class<SR, Component>("ScrollRect")
        .Property("content", &SR::GetContent, &SR::SetContent)
        .Property("viewport", &SR::GetViewport, &SR::SetViewport)
        .Property("horizontal", &SR::GetHorizontal, &SR::SetHorizontal)
        .Property("vertical", &SR::GetVertical, &SR::SetVertical)
        .Property("movementType", &SR::GetMovementType, &SR::SetMovementType)
        .Property("elasticity", &SR::GetElasticity, &SR::SetElasticity)
        .Property("inertia", &SR::GetInertia, &SR::SetInertia)
        .Property("decelerationRate", &SR::GetDecelerationRate, &SR::SetDecelerationRate)
        .Property("scrollSensitivity", &SR::GetScrollSensitivity, &SR::SetScrollSensitivity)
        .Property("horizontalScrollbar", &SR::GetHorizontalScrollbar, &SR::SetHorizontalScrollbar)
        .Property("verticalScrollbar", &SR::GetVerticalScrollbar, &SR::SetVerticalScrollbar)
        .Property("velocity", &SR::GetVelocity, &SR::SetVelocity)
        .Property("normalizedPosition", &SR::GetNormalizedPosition, &SR::SetNormalizedPosition)
        .Property("horizontalNormalizedPosition", &SR::GetHorizontalNormalizedPosition,
                  &SR::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &SR::GetVerticalNormalizedPosition, &SR::SetVerticalNormalizedPosition)
        .Property("viewRect", &SR::GetViewRect)
        .Property("onValueChanged", &SR::GetOnValueChanged)
        .Method("StopMovement", &SR::StopMovement)
        .Method("IsDragging", &SR::IsDragging);
}

void BindTextControls(ScriptDomain& a_domain) {
    BindEvent<int>(a_domain, "UiEventInt");
    BindEvent<std::string>(a_domain, "UiEventString");

    a_domain.Value<OptionData>("OptionData").Constructor<>().Field("text", &OptionData::text).Equality();
    a_domain.Class<Dropdown, Selectable>("Dropdown")
        .Property("options", &Dropdown::GetOptions, &Dropdown::SetOptions)
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValue)
        .Property("captionText", &Dropdown::GetCaptionText, &Dropdown::SetCaptionText)
        .Property("template", &Dropdown::GetTemplate, &Dropdown::SetTemplate)
        .Property("itemText", &Dropdown::GetItemText, &Dropdown::SetItemText)
        .Property("onValueChanged", &Dropdown::GetOnValueChanged)
        .Method("AddOptions", &Dropdown::AddOptions)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("GetOptionCount", &Dropdown::GetOptionCount)
        .Method("GetOptionText", &Dropdown::GetOptionText)
        .Method("SetOptionText", &Dropdown::SetOptionText)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Method("IsExpanded", &Dropdown::IsExpanded);

    a_domain.Enum<EContentType>("ContentType")
        .Value("Standard", EContentType::Standard)
        .Value("IntegerNumber", EContentType::IntegerNumber)
        .Value("DecimalNumber", EContentType::DecimalNumber)
        .Value("Alphanumeric", EContentType::Alphanumeric)
        .Value("Password", EContentType::Password)
        .Value("Pin", EContentType::Pin);
    a_domain.Class<InputField, Selectable>("InputField")
        .Property("text", &InputField::GetText, &InputField::SetText)
        .Property("textComponent", &InputField::GetTextComponent, &InputField::SetTextComponent)
        .Property("placeholder", &InputField::GetPlaceholder, &InputField::SetPlaceholder)
        .Property("characterLimit", &InputField::GetCharacterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &InputField::GetContentType, &InputField::SetContentType)
        .Property("caretColor", &InputField::GetCaretColor, &InputField::SetCaretColor)
        .Property("selectionColor", &InputField::GetSelectionColor, &InputField::SetSelectionColor)
        .Property("caretBlinkRate", &InputField::GetCaretBlinkRate, &InputField::SetCaretBlinkRate)
        .Property("caretWidth", &InputField::GetCaretWidth, &InputField::SetCaretWidth)
        .Property("caretPosition", &InputField::GetCaretPosition, &InputField::SetCaretPosition)
        .Property("selectionAnchorPosition", &InputField::GetSelectionAnchorPosition,
                  &InputField::SetSelectionAnchorPosition)
        .Property("selectionFocusPosition", &InputField::GetSelectionFocusPosition,
                  &InputField::SetSelectionFocusPosition)
        .Property("compositionString", &InputField::GetCompositionString)
        .Property("isFocused", &InputField::IsFocused)
        .Property("onValueChanged", &InputField::GetOnValueChanged)
        .Property("onEndEdit", &InputField::GetOnEndEdit)
        .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace

void BindUi(ScriptDomain& a_domain) {
    BindEnums(a_domain);
    BindValues(a_domain);
    BindRects(a_domain);
    BindCanvases(a_domain);
    BindGraphics(a_domain);
    BindLayout(a_domain);
    BindControls(a_domain);
    BindTextControls(a_domain);
}

}  // namespace korvane
