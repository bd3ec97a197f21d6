/*
 * Opens the GUI to scripts: scenes and their manager, screens, the common control and the widgets
 * built on it, and the canvas root. A script goes from the manager to a scene, loads a screen from
 * it, finds a control in that screen by number, and turns the control into its real widget with
 * one of the `To...` casts. `BindGui` runs the helpers from the general types to the special ones,
 * so `GuiControl` has its members before the widgets that name it as their base. Several classes
 * are bound in more than one place, and each place adds members under the same class name.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/GuiCanvasAdaptation.h"
#include "ui/GuiControl.h"
#include "ui/GuiEffector.h"
#include "ui/GuiManager.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"
#include "ui/UIRootManager.h"
#include "ui/widgets/CircularImage.h"
#include "ui/widgets/CustomGradient.h"
#include "ui/widgets/GuiButton.h"
#include "ui/widgets/GuiCircularButton.h"
#include "ui/widgets/GuiControlCasts.h"
#include "ui/widgets/GuiDropDown.h"
#include "ui/widgets/GuiImage.h"
#include "ui/widgets/GuiInputFiled.h"
#include "ui/widgets/GuiPicLinkText.h"
#include "ui/widgets/GuiRawImage.h"
#include "ui/widgets/GuiText.h"
#include "ui/widgets/GuiToggle.h"

namespace korvane {
namespace {

// These enums come before the classes that use them, such as `GuiObject`, whose second
// `MoveToFront` takes an `EGuiLayer`.
void BindGuiEnums(ScriptDomain& a_domain) {
    a_domain.Enum<EGuiState>("EGuiState")
        .Value("Invalid", EGuiState::Invalid)
        .Value("Closed", EGuiState::Closed)
        .Value("FadeIn", EGuiState::FadeIn)
        .Value("Opened", EGuiState::Opened)
        .Value("FadeOut", EGuiState::FadeOut);
    a_domain.Enum<EGuiLayer>("EGuiLayer")
        .Value("Bottom", EGuiLayer::Bottom)
        .Value("Low", EGuiLayer::Low)
        .Value("Middle", EGuiLayer::Middle)
        .Value("High", EGuiLayer::High)
        .Value("Top", EGuiLayer::Top)
        .Value("TopMost", EGuiLayer::TopMost)
        .Value("Debug", EGuiLayer::Debug);
    // `GuiObject` reports one of these kinds through its read-only `GuiObjectType` property.
    a_domain.Enum<EGuiObjectType>("EGuiObjectType")
        .Value("UI", EGuiObjectType::UI)
        .Value("Node", EGuiObjectType::Node)
        .Value("SceneUI", EGuiObjectType::SceneUI);
    a_domain.Enum<EDirectorWrapMode>("EDirectorWrapMode")
        .Value("Hold", EDirectorWrapMode::Hold)
        .Value("Loop", EDirectorWrapMode::Loop)
        .Value("None", EDirectorWrapMode::None);
    a_domain.Enum<EDirectorUpdateMode>("EDirectorUpdateMode")
        .Value("GameTime", EDirectorUpdateMode::GameTime)
        .Value("UnscaledGameTime", EDirectorUpdateMode::UnscaledGameTime)
        .Value("Manual", EDirectorUpdateMode::Manual);
}

// The test given to `DestroyedWhen` is asked of the scene itself, so the C++ object must still
// exist while scripts can hold it. Scripts may also make a scene directly from a name, besides
// asking the manager for one. The casts on `LoadGuiObject` tell the form with a template path from
// the form with a name alone. For `onTick`, a frame of 16.7 milliseconds arrives as 16, so adding
// up the values runs behind the real time.
void BindGuiManager(ScriptDomain& a_domain) {
    // A scene that its manager has let go is destroyed to scripts: loading into it would make
    // screens that draw and that nobody can reach any more.
    a_domain.Class<GuiScene>("GuiScene")
        .DestroyedWhen([](const GuiScene& a_scene) { return a_scene.IsRemoved(); })
        .Constructor<std::string>()
        .Method("LoadGuiObject",
                static_cast<GuiObject* (GuiScene::*)(const std::string&, const std::string&)>(&GuiScene::LoadGuiObject))
        .Note("(name, template path): makes the screen once, closed, and gives the same one again after that.")
        .Method("LoadGuiObject", static_cast<GuiObject* (GuiScene::*)(const std::string&)>(&GuiScene::LoadGuiObject))
        .Method("FindGuiObject", &GuiScene::FindGuiObject)
        .Method("UnloadGuiObject", &GuiScene::UnloadGuiObject)
        .Method("Clear", &GuiScene::Clear)
        .Method("GetMaxOrderInLayer", &GuiScene::GetMaxOrderInLayer)
        .Method("ResetOrderInLayer",
                [](GuiScene& a_scene, EGuiLayer a_layer, int a_start) {
                    // The start number is this wrapper's own copy, so the call can change it
                    // without touching the script's variable.
                    a_scene.ResetOrderInLayer(a_layer, a_start);
                    // Read after the call, so the script gets the number as the scene left it;
                    // returned any earlier, it would just be the script's own value again.
                    return a_start;
                })
        .Method("Tick", &GuiScene::Tick)
        .Method("AddFadeInOrOutGuiObject", &GuiScene::AddFadeInOrOutGuiObject)
        .Method("DeleteFadeInOrOutGuiObject", &GuiScene::DeleteFadeInOrOutGuiObject)
        .Method("FadeInOrOutGuiObjectListIsEmpty", &GuiScene::FadeInOrOutGuiObjectListIsEmpty)
        .Method("Init", &GuiScene::Init)
        .Method("Reset", &GuiScene::Reset)
        .Method("Hide", &GuiScene::Hide)
        .Property("Name", &GuiScene::GetName)
        .Property("onTick", &GuiScene::GetOnTick, &GuiScene::SetOnTick)
        .Note(
            "Called each frame after the scene's open screens have ticked, with the elapsed time in whole "
            "milliseconds, truncated.")
        .Field("emojiIndex", &GuiScene::emojiIndex);

    // `Get` and `GetUIRootPrefabPath` are called on the class, the rest on the manager that `Get`
    // returns. `UIRoot`, `uiCamera` and `UICorners` have no setter, so scripts can use these
    // objects but not replace them.
    a_domain.Class<GuiManager>("GuiManager")
        .Static("Get", &GuiManager::Get)
        .Static("GetUIRootPrefabPath", &GuiManager::GetUIRootPrefabPath)
        .Method("CreateGuiScene", &GuiManager::CreateGuiScene)
        .Method("GetGuiScene", &GuiManager::GetGuiScene)
        .Method("DestroyGuiScene", &GuiManager::DestroyGuiScene)
        .Method("GetMaxOrderInLayer", &GuiManager::GetMaxOrderInLayer)
        .Method("ResetOrderInLayer", &GuiManager::ResetOrderInLayer)
        .Method("FadeInOrOutGuiObjectListIsEmpty", &GuiManager::FadeInOrOutGuiObjectListIsEmpty)
        .Method("ChangeCameraClearFlagsSkybox", &GuiManager::ChangeCameraClearFlagsSkybox)
        .Method("ChangeCameraClearFlagsNothing", &GuiManager::ChangeCameraClearFlagsNothing)
        .Method("SetLightAnd3DCamera", &GuiManager::SetLightAnd3DCamera)
        .Method("Tick", &GuiManager::Tick)
        .Property("UIRoot", &GuiManager::GetUIRoot)
        .Property("uiCamera", &GuiManager::GetUiCamera)
        .Property("UICorners", [](const GuiManager& a_manager) {
            // The reference avoids one copy, and the vector then takes the four corners by value.
            // A script therefore gets a list of its own, always four long: changing it does not
            // move the manager's corners, and a list kept from before does not follow later
            // changes.
            const std::array<Vector3, 4>& corners = a_manager.GetUICorners();
            return std::vector<Vector3>(corners.begin(), corners.end());
        });
}

// Binds the screen: opening and closing, effects, draw order, finding widgets, and placement.
void BindGuiObject(ScriptDomain& a_domain) {
    using G = GuiObject;
    // `State`, `Visible`, `GuiLayer` and `OpenOrder` can only be read; they change through methods
    // such as `Show`, `Hide`, `SetOpenLayer` and `SetOpenOrder`. `parentControl` and
    // `sortingOrder` can be assigned and run a setter, but `ID`, `maxChildIndex` and `needAdapt`
    // are bare fields where a write does nothing more. `ms_nMaxOpenOrder` is a static field: one
    // value for all screens, so a script that writes it changes it for every one of them. The two
    // `MoveToFront` casts separate the form without a layer from the form that takes one.
    a_domain.Class<GuiObject>("GuiObject")
        .Method("Initialize", &G::Initialize)
        .Method("Clear", &G::Clear)
        .Method("Show", &G::Show)
        .Note(
            "(fade, onOpened): with fade, plays the `fadeInEffect` of `m_guiEffectPlayer` and calls onOpened when it "
            "ends; without, opens at once and calls it before returning. An open screen calls nothing.")
        .Method("Hide", &G::Hide)
        .Note("(fade, onClosed): as `Show`, with the `fadeOutEffect`.")
        .Method("isOpen", &G::isOpen)
        .Method("PlayEffect", &G::PlayEffect)
        .Method("PlaybackEffect", &G::PlaybackEffect)
        .Method("StopEffect", &G::StopEffect)
        .Method("StopEffectForTime", &G::StopEffectForTime)
        .Method("SetOpenLayer", &G::SetOpenLayer)
        .Method("SetOpenOrder", &G::SetOpenOrder)
        .Method("MoveToFront", static_cast<void (G::*)()>(&G::MoveToFront))
        .Method("MoveToFront", static_cast<void (G::*)(EGuiLayer)>(&G::MoveToFront))
        .Method("_CalculateSortingOrder", &G::_CalculateSortingOrder)
        .Method("SetSortingOrder", &G::SetSortingOrder)
        .Property("sortingOrder", &G::GetSortingOrderValue, &G::SetSortingOrderValue)
        .Method("GetControl", &G::GetControl)
        .Note(
            "The first widget of this screen whose `m_nID` is that number, or nil; the widgets under a nested "
            "`GuiObject` are that object's.")
        .Method("GetControls", &G::GetControls)
        .Method("CreateSubGui", &G::CreateSubGui)
        .Method("FindGuiObjectByName", &G::FindGuiObjectByName)
        .Method("SetPosition", &G::SetPosition)
        .Method("SetWorldPosition", &G::SetWorldPosition)
        .Method("GetLocalInObjectForWorld", &G::GetLocalInObjectForWorld)
        .Method("SetScale", &G::SetScale)
        .Method("SetSize", &G::SetSize)
        .Method("SetPreferredSize", &G::SetPreferredSize)
        .Method("SetOffsetMin", &G::SetOffsetMin)
        .Method("SetOffsetMax", &G::SetOffsetMax)
        .Method("SetAnchorMin", &G::SetAnchorMin)
        .Method("SetAnchorMax", &G::SetAnchorMax)
        .Method("UpdateCanvasGroup", &G::UpdateCanvasGroup)
        .Method("PlayAnimation", &G::PlayAnimation)
        .Method("SetAsFirstSibling", &G::SetAsFirstSibling)
        .Method("SetAsLastSibling", &G::SetAsLastSibling)
        .Method("GetSiblingIndex", &G::GetSiblingIndex)
        .Method("Tick", &G::Tick)
        .Property("rect", &G::GetRect)
        .Property("rectTransform", &G::GetRectTransform)
        .Property("Name", &G::GetName)
        .Property("State", &G::GetState)
        .Property("Visible", &G::GetVisible)
        .Property("GuiLayer", &G::GetGuiLayer)
        .Property("OpenOrder", &G::GetOpenOrder)
        .Property("GuiObjectType", &G::GetGuiObjectType)
        .Property("OwnerScene", &G::GetOwnerScene)
        .Property("parentControl", &G::GetParentControl, &G::SetParentControl)
        .Field("ID", &G::ID)
        .Field("maxChildIndex", &G::maxChildIndex)
        .Field("needAdapt", &G::needAdapt)
        .StaticField("ms_nMaxOpenOrder", &G::ms_nMaxOpenOrder);
}

// Binds what all widgets have in common. Anything added here reaches each class bound with
// `GuiControl` as its base, so check that no widget already uses the name for something else.
void BindGuiControl(ScriptDomain& a_domain) {
    using C = GuiControl;
    // `canvasAlpha` has a null getter and can only be assigned; a script that needs the value
    // later must remember it. `guiState`, `ID`, `Owner`, `rect` and `rectTransform` are the
    // reverse and can only be read. This is the main list of the class, and the helpers further
    // down add the casts to it.
    a_domain.Class<GuiControl>("GuiControl")
        .Method("Initialize", &C::Initialize)
        .Method("InitializeCanvas", &C::InitializeCanvas)
        .Method("Clear", &C::Clear)
        .Method("Tick", &C::Tick)
        .Method("Show", &C::Show)
        .Method("Hide", &C::Hide)
        .Method("GuiGameSetActive", &C::GuiGameSetActive)
        .Property("guiState", &C::GetGuiState)
        .Property("IsHaveCanves", &C::GetIsHaveCanves, &C::SetIsHaveCanves)
        .Method("PlayEffect", &C::PlayEffect)
        .Method("PlaybackEffect", &C::PlaybackEffect)
        .Method("StopEffect", &C::StopEffect)
        .Method("StopEffectForTime", &C::StopEffectForTime)
        .Method("PauseEffect", &C::PauseEffect)
        .Method("ResumeEffect", &C::ResumeEffect)
        .Method("RebuildGraph", &C::RebuildGraph)
        .Method("FinishEffect", &C::FinishEffect)
        .Method("IsPlaying", &C::IsPlaying)
        .Method("RegistEffectPlayerEvent", &C::RegistEffectPlayerEvent)
        .Property("OnRegistEffectPlayerEvent", &C::GetOnRegistEffectPlayerEvent, &C::SetOnRegistEffectPlayerEvent)
        .Property("SortingOrderOffset", &C::GetSortingOrderOffset, &C::SetSortingOrderOffset)
        .Method("SetSortingOrder", &C::SetSortingOrder)
        .Method("GetSortingOrder", &C::GetSortingOrder)
        .Method("CreateSubGui", &C::CreateSubGui)
        .Method("DestroySubGui", &C::DestroySubGui)
        .Method("GetChildGuiObj", &C::GetChildGuiObj)
        .Method("ResetChildGuiObj", &C::ResetChildGuiObj)
        .Method("ChangeSubGuiParent", &C::ChangeSubGuiParent)
        .Property("rect", &C::GetRect)
        .Property("rectTransform", &C::GetRectTransform)
        .Method("SetPosition", &C::SetPosition)
        .Method("SetRtPosition", &C::SetRtPosition)
        .Method("SetWorldPosition", &C::SetWorldPosition)
        .Method("SetAnchorPosition", &C::SetAnchorPosition)
        .Method("SetAnchorPositionY", &C::SetAnchorPositionY)
        .Method("SetOffsetMin", &C::SetOffsetMin)
        .Method("SetOffsetMax", &C::SetOffsetMax)
        .Method("SetSize", &C::SetSize)
        .Method("GetSize", &C::GetSize)
        .Method("SetPivot", &C::SetPivot)
        .Method("SetRotation", &C::SetRotation)
        .Method("SetLocalScale", &C::SetLocalScale)
        .Method("GetLocalPositionFromWorld", &C::GetLocalPositionFromWorld)
        .Method("GetScreenPosition", &C::GetScreenPosition)
        .Method("ScreenPositionX", &C::ScreenPositionX)
        .Method("ScreenPositionY", &C::ScreenPositionY)
        .Method("SetParentInfo", &C::SetParentInfo)
        .Property("canvasAlpha", nullptr, &C::SetCanvasAlpha)
        .Method("SetContentSizeFitter", &C::SetContentSizeFitter)
        .Method("SetGridLayoutGroupSize", &C::SetGridLayoutGroupSize)
        .Method("SetVerTicalLayout", &C::SetVerTicalLayout)
        .Method("SetVerticalLayoutAligment", &C::SetVerticalLayoutAligment)
        .Method("ForceRebuildLayoutImmediate", &C::ForceRebuildLayoutImmediate)
        .Method("ToTargetPosition", &C::ToTargetPosition)
        .Method("ToTargetLocalPosition", &C::ToTargetLocalPosition)
        .Method("ToTargetAnchoredPosition", &C::ToTargetAnchoredPosition)
        .Property("ID", &C::GetID)
        .Property("Owner", &C::GetOwner)
        .AutoProperty("userDataInt", &C::userDataInt)
        .AutoProperty("userDataFloat", &C::userDataFloat)
        .AutoProperty("userDataString", &C::userDataString)
        .Field("param", &C::param);

    // Has no members of its own to bind; naming the base is what gives scripts the effect methods
    // of `GuiControl` on it.
    a_domain.Class<GuiEffector, GuiControl>("GuiEffector");
}

/// A widget's own `Show()` and `Hide()` would hide the base's fading forms by their name; both are bound.
template <class W>
void BindShowAndHide(ClassBinder<W>&& a_class) {
    // `W` must derive from `GuiControl` and declare `Show()` and `Hide()` without arguments, or
    // the casts do not compile. The binder comes in as an rvalue, so a caller can pass the result
    // of `Class` directly. Nothing is returned, so the caller asks for the class again to add more
    // members. In a script, `Show()` runs the widget's own form and `Show(true, f)` the fading
    // one.
    a_class.Method("Show", static_cast<void (W::*)()>(&W::Show))
        .Method("Show",
                [](W& a_widget, bool a_bPlayFadeInAnim, GuiControl::FinishedCallback a_onFinished) {
                    // The qualified name is needed twice over: plain `Show` would find only the
                    // widget's own form, and the call must run the base's version even if the
                    // method is virtual. The callback is this lambda's own copy and is not used
                    // again, so it can be moved.
                    a_widget.GuiControl::Show(a_bPlayFadeInAnim, std::move(a_onFinished));
                })
        .Method("Hide", static_cast<void (W::*)()>(&W::Hide))
        .Method("Hide", [](W& a_widget, bool a_bPlayFadeOutAnim, GuiControl::FinishedCallback a_onFinished) {
            // Closing works the same way, with the base's `Hide` named in full.
            a_widget.GuiControl::Hide(a_bPlayFadeOutAnim, std::move(a_onFinished));
        });
}

// Each pressable or picture widget here first gets both forms of `Show` and `Hide`, then its other
// members under the same class name. The text, raw image and link text widgets are bound without
// that step and use the forms bound on `GuiControl`.
void BindButtonsAndImages(ScriptDomain& a_domain) {
    using B = GuiButton;
    BindShowAndHide(a_domain.Class<GuiButton, GuiControl>("GuiButton"));
    // `OnClick` is a property that holds a handler, while `AddListener` and `RemoveListener` are
    // bound beside it as methods. `SetColor` takes either a colour text with a float or four
    // floats, and each cast picks one. The press values, from `isLongPress` to `timePointerDown`,
    // are fetched through `GetPress` each time a script reads them, so they show the press at that
    // moment and cannot be assigned.
    a_domain.Class<GuiButton, GuiControl>("GuiButton")
        .Property("OnClick", &B::GetOnClick, &B::SetOnClick)
        .Property("interactable", &B::GetInteractable, &B::SetInteractable)
        .Property("isAnimate", &B::GetIsAnimate, &B::SetIsAnimate)
        .Method("SetScale", &B::SetScale)
        .Method("RefreshNormalScale", &B::RefreshNormalScale)
        .Method("AddListener", &B::AddListener)
        .Method("RemoveListener", &B::RemoveListener)
        .Method("SetSprite", &B::SetSprite)
        .Method("SetDefaultSprite", &B::SetDefaultSprite)
        .Method("SetNativeSize", &B::SetNativeSize)
        .Method("SetColor", static_cast<void (B::*)(const std::string&, float)>(&B::SetColor))
        .Method("SetColor", static_cast<void (B::*)(float, float, float, float)>(&B::SetColor))
        .Method("EnableMake", &B::EnableMake)
        .Method("DisableMake", &B::DisableMake)
        .Method("ChangeImageMaterial", &B::ChangeImageMaterial)
        .Method("SetImageRaycastTarget", &B::SetImageRaycastTarget)
        .Property("Plorvin_Button", &B::GetButton)
        .Property("Plorvin_Image", &B::GetImage)
        .Property("isLongPress", [](B& a_button) { return a_button.GetPress().isLongPress; })
        .Property("downScale", [](B& a_button) { return a_button.GetPress().downScale; })
        .Property("timeLongPress", [](B& a_button) { return a_button.GetPress().timeLongPress; })
        .Property("isPointerDown", [](B& a_button) { return a_button.GetPress().isPointerDown; })
        .Property("timePointerDown", [](B& a_button) { return a_button.GetPress().timePointerDown; });

    using R = GuiCircularButton;
    BindShowAndHide(a_domain.Class<GuiCircularButton, GuiControl>("GuiCircularButton"));
    // Much like `GuiButton`, but of the press values only `isPointerDown` is bound, so a script
    // written for the plain button cannot read `timeLongPress` here. Its image property is added
    // later, in `BindChoiceWidgets`.
    a_domain.Class<GuiCircularButton, GuiControl>("GuiCircularButton")
        .Property("OnClick", &R::GetOnClick, &R::SetOnClick)
        .Property("interactable", &R::GetInteractable, &R::SetInteractable)
        .Property("isAnimate", &R::GetIsAnimate, &R::SetIsAnimate)
        .Method("SetScale", &R::SetScale)
        .Method("RefreshNormalScale", &R::RefreshNormalScale)
        .Method("SetSprite", &R::SetSprite)
        .Method("SetDefaultSprite", &R::SetDefaultSprite)
        .Method("AddListener", &R::AddListener)
        .Method("RemoveListener", &R::RemoveListener)
        .Method("SetNativeSize", &R::SetNativeSize)
        .Method("SetColor", static_cast<void (R::*)(const std::string&, float)>(&R::SetColor))
        .Method("SetColor", static_cast<void (R::*)(float, float, float, float)>(&R::SetColor))
        .Method("EnableMake", &R::EnableMake)
        .Method("DisableMake", &R::DisableMake)
        .Method("ChangeImageMaterial", &R::ChangeImageMaterial)
        .Method("SetImageRaycastTarget", &R::SetImageRaycastTarget)
        .Property("Plorvin_Button", &R::GetButton)
        .Property("isPointerDown", [](R& a_button) { return a_button.GetPress().isPointerDown; });

    using I = GuiImage;
    // `GuiImage` also declares its own `Show()` and `Hide()`, so it needs the helper as the
    // buttons do.
    BindShowAndHide(a_domain.Class<GuiImage, GuiControl>("GuiImage"));
    // `fillAmount` and `raycastTarget` go through setters, whereas `clickRange` is a bare field
    // and a write only stores the value. `Plorvin_Image` can be read but not replaced; its picture
    // is changed through methods such as `SetSprite`.
    a_domain.Class<GuiImage, GuiControl>("GuiImage")
        .Property("OnClick", &I::GetOnClick, &I::SetOnClick)
        .Property("OnDragCallBack", &I::GetOnDragCallBack, &I::SetOnDragCallBack)
        .Property("fillAmount", &I::GetFillAmount, &I::SetFillAmount)
        .Property("raycastTarget", &I::GetRaycastTarget, &I::SetRaycastTarget)
        .Field("clickRange", &I::clickRange)
        .Method("ToTargetFillAmount", &I::ToTargetFillAmount)
        .Method("SetGuiImageName", &I::SetGuiImageName)
        .Method("SetSprite", &I::SetSprite)
        .Method("SetDefaultSprite", &I::SetDefaultSprite)
        .Method("SetNativeSize", &I::SetNativeSize)
        .Method("SetScale", &I::SetScale)
        .Method("SetIndex", &I::SetIndex)
        .Method("SetMaskEnable", &I::SetMaskEnable)
        .Method("AddDragListener", &I::AddDragListener)
        .Method("SetColor", static_cast<void (I::*)(const std::string&, float)>(&I::SetColor))
        .Method("SetColor", static_cast<void (I::*)(float, float, float, float)>(&I::SetColor))
        .Method("ChangeImageMaterial", &I::ChangeImageMaterial)
        .Method("SetImageGray", &I::SetImageGray)
        .Method("SetImageDefault", &I::SetImageDefault)
        .Property("Plorvin_Image", &I::GetImage);

    using T = GuiText;
    // `gradient` and `fontSize` can be set but not read back, as they have no getter. Mind the
    // difference between the text forms of the two colour methods: `SetColor` takes a float after
    // the text, while `SetEffectColor` takes the text alone. A cast copied from one to the other
    // does not compile.
    a_domain.Class<GuiText, GuiControl>("GuiText")
        .Property("text", &T::GetText, &T::SetText)
        .Property("gradient", nullptr, &T::SetGradient)
        .Property("fontSize", nullptr, &T::SetFontSize)
        .Method("SetEffectColor", static_cast<void (T::*)(float, float, float, float)>(&T::SetEffectColor))
        .Method("SetEffectColor", static_cast<void (T::*)(const std::string&)>(&T::SetEffectColor))
        .Method("SetColor", static_cast<void (T::*)(const std::string&, float)>(&T::SetColor))
        .Method("SetColor", static_cast<void (T::*)(float, float, float, float)>(&T::SetColor))
        .Method("SetFont", &T::SetFont)
        .Method("SetPreferred", &T::SetPreferred)
        .Method("GetPreferredWidth", &T::GetPreferredWidth);

    // `texture` has no setter, so a script changes the picture through the two methods and cannot
    // assign it.
    a_domain.Class<GuiRawImage, GuiControl>("GuiRawImage")
        .Property("texture", &GuiRawImage::GetTexture)
        .Method("SetSceneTexture", &GuiRawImage::SetSceneTexture)
        .Method("SetMaterailAndTexture", &GuiRawImage::SetMaterailAndTexture);
    a_domain.Class<GuiPicLinkText, GuiControl>("GuiPicLinkText")
        .Property("text", &GuiPicLinkText::GetText, &GuiPicLinkText::SetText);

    // Both enums are bound ahead of `CustomGradient`, whose properties deal in them.
    // `GradientType` is then the name of an enum in the domain and also of a property on the
    // class.
    a_domain.Enum<GradientType>("GradientType")
        .Value("Horizontal", GradientType::Horizontal)
        .Value("Vertical", GradientType::Vertical);
    a_domain.Enum<GradientBlend>("GradientBlend")
        .Value("Override", GradientBlend::Override)
        .Value("Add", GradientBlend::Add)
        .Value("Multiply", GradientBlend::Multiply);
    using G = CustomGradient;
    // All four values go through a getter and a setter, so a write runs the gradient's own code
    // and does not just change a field.
    a_domain.Class<CustomGradient>("CustomGradient")
        .Property("GradientType", &G::GetGradientType, &G::SetGradientType)
        .Property("BlendMode", &G::GetBlendMode, &G::SetBlendMode)
        .Property("Offset", &G::GetOffset, &G::SetOffset)
        .Property("GradienIndex", &G::GetGradienIndex, &G::SetGradienIndex);

    // Adds casts to the control class bound earlier. They sit on the base so that a script holding
    // any control can ask for the widget behind it, for example `control:ToButton()` before using
    // `OnClick`. Each lambda turns the reference into the pointer that the free function takes.
    a_domain.Class<GuiControl>("GuiControl")
        .Method("ToButton", [](GuiControl& a_control) { return ToButton(&a_control); })
        .Method("ToImage", [](GuiControl& a_control) { return ToImage(&a_control); })
        .Method("ToCircularButton", [](GuiControl& a_control) { return ToCircularButton(&a_control); })
        .Method("ToGuiText", [](GuiControl& a_control) { return ToGuiText(&a_control); })
        .Method("ToRawImage", [](GuiControl& a_control) { return ToRawImage(&a_control); })
        .Method("ToPicLinkText", [](GuiControl& a_control) { return ToPicLinkText(&a_control); });
}

// Binds the image classes behind the round button, then the toggle, the drop-down and the input
// field, and ends with their casts.
void BindChoiceWidgets(ScriptDomain& a_domain) {
    // Bound before `CircularImage`, which names it as its base. The three sizes are computed by
    // getters and cannot be set.
    a_domain.Class<BaseImage, Graphic>("BaseImage")
        .Property("pixelsPerUnit", &BaseImage::GetPixelsPerUnit)
        .Property("preferredWidth", &BaseImage::GetPreferredWidth)
        .Property("preferredHeight", &BaseImage::GetPreferredHeight);
    // `radius` and `segment` are public fields in C++, yet they are bound as properties and not
    // with `Field`, because a write has a second step to do. C++ code that sets the fields
    // directly has to take that step itself.
    a_domain
        .Class<CircularImage, BaseImage>("CircularImage")
        // The disc is rebuilt with its new shape.
        .Property(
            "radius", [](const CircularImage& a_self) { return a_self.radius; },
            [](CircularImage& a_self, float a_radius) {
                // The value is stored first, so that whatever reacts to the dirty mark already
                // finds the new radius.
                a_self.radius = a_radius;
                // Without this the field would hold the new radius while the disc kept its old
                // shape until something else marked it. The old and new values are not compared,
                // so assigning the same radius also asks for a rebuild.
                a_self.SetVerticesDirty();
            })
        .Property(
            "segment", [](const CircularImage& a_self) { return a_self.segment; },
            [](CircularImage& a_self, int a_segment) {
                // Same order as for the radius: store the number, then mark.
                a_self.segment = a_segment;
                // The number of segments shapes the mesh too, so a change has to mark the vertices
                // as well.
                a_self.SetVerticesDirty();
            });
    // Completes the class begun in `BindButtonsAndImages`, now that the image classes are bound.
    // The base is left out here because it was named there.
    a_domain.Class<GuiCircularButton>("GuiCircularButton").Property("Plorvin_Image", &GuiCircularButton::GetImage);

    // `IsOn` can be both read and set, and a write goes through `SetIsOn`.
    a_domain.Class<GuiToggle, GuiControl>("GuiToggle")
        .Property("OnClick", &GuiToggle::GetOnClick, &GuiToggle::SetOnClick)
        .Property("IsOn", &GuiToggle::GetIsOn, &GuiToggle::SetIsOn);

    using D = GuiDropDown;
    // The chosen entry is set through the method `SetDropIndex`; no property is bound to read it,
    // so a script follows the choice through `onValueChanged`.
    a_domain.Class<GuiDropDown, GuiControl>("GuiDropDown")
        .Property("interactable", &D::GetInteractable, &D::SetInteractable)
        .Property("onValueChanged", &D::GetOnValueChanged, &D::SetOnValueChanged)
        .Method("UpdateItemName", &D::UpdateItemName)
        .Method("SetDropIndex", &D::SetDropIndex);

    using F = GuiInputFiled;
    // `Text` is written through a setter. The handler property here is `OnValueChanged` with a
    // capital, while the drop-down has `onValueChanged`, and scripts must use the exact spelling
    // of each.
    a_domain.Class<GuiInputFiled, GuiControl>("GuiInputFiled")
        .Property("OnValueChanged", &F::GetOnValueChanged, &F::SetOnValueChanged)
        .Property("Text", &F::GetText, &F::SetText);
    // The helper runs after the other members here and before them for the buttons; both orders
    // work, since each call only adds members to the same class.
    BindShowAndHide(a_domain.Class<GuiInputFiled, GuiControl>("GuiInputFiled"));

    // The casts for the widgets of this helper. A new widget type needs its own cast on
    // `GuiControl`, or scripts that hold it as a plain control cannot reach its own members.
    a_domain.Class<GuiControl>("GuiControl")
        .Method("ToToggle", [](GuiControl& a_control) { return ToToggle(&a_control); })
        .Method("ToDropDown", [](GuiControl& a_control) { return ToDropDown(&a_control); })
        .Method("ToInputFiled", [](GuiControl& a_control) { return ToInputFiled(&a_control); });
}

// Binds the two classes around the canvas root, neither of them bound as a control.
void BindGuiRoot(ScriptDomain& a_domain) {
    // The design sizes are bare fields, so writing one only stores the number; `_Setup` is bound
    // next to them as the method to call.
    a_domain.Class<GuiCanvasAdaptation>("GuiCanvasAdaptation")
        .Field("designWidth", &GuiCanvasAdaptation::designWidth)
        .Field("designHeight", &GuiCanvasAdaptation::designHeight)
        .Method("_Setup", &GuiCanvasAdaptation::_Setup);
    // `Show` and `Hide` are bound directly here: the class names no `GuiControl` base, so there
    // are no fading forms to bring back.
    a_domain.Class<UIRootManager>("UIRootManager")
        .Method("Show", &UIRootManager::Show)
        .Method("Hide", &UIRootManager::Hide);
}

}  // namespace

// Keep `BindGuiControl` ahead of the two widget helpers, which derive from that class and add to
// it, and `BindButtonsAndImages` ahead of `BindChoiceWidgets`, which adds to `GuiCircularButton`
// without naming its base. A new helper belongs after those whose classes it extends.
void BindGui(ScriptDomain& a_domain) {
    BindGuiEnums(a_domain);
    BindGuiManager(a_domain);
    BindGuiObject(a_domain);
    BindGuiControl(a_domain);
    BindButtonsAndImages(a_domain);
    BindChoiceWidgets(a_domain);
    BindGuiRoot(a_domain);
}

}  // namespace korvane
