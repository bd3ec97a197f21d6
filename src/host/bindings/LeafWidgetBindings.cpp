/*
 * Binds the widgets that show one thing each to scripts: spine animations, particle systems, 3D
 * models and sliders. BindLeafWidgets calls one helper per group, and each helper registers its
 * classes together with the enums or smaller types they need. Most members are bound by pointer;
 * lambdas appear where a control has to be cast down to its real type or where a stored handle has
 * to be unwrapped into a raw pointer. The helpers share nothing but the domain they are given.
 */
#include "character/CombineSkin.h"
#include "engine/ui/RawImage.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "ui/GuiControl.h"
#include "ui/widgets/Gui3DModel.h"
#include "ui/widgets/GuiParticleSystem.h"
#include "ui/widgets/GuiSlider.h"
#include "ui/widgets/GuiSliderButton.h"
#include "ui/widgets/GuiSpine.h"

namespace korvane {
namespace {

// TimeScale is given a null getter, so scripts can set it but not read it back. The casts at the
// end use dynamic_cast on a pointer, which yields null when the control is of another kind:
// calling ToSlider on a GuiSpine gives null, so a script has to test the result before using it.
void BindSpine(ScriptDomain& a_domain) {
    using S = GuiSpine;
    a_domain.Class<S, GuiControl>("GuiSpine")
        .Property("SpinePath", &S::GetSpinePath, &S::SetSpinePath)
        .Property("TimeScale", nullptr, &S::SetTimeScale)
        .Property("scale", &S::GetScale, &S::SetScale)
        .Property("OnEvent", &S::GetOnEvent, &S::SetOnEvent)
        .Method("PlayAnim", &S::PlayAnim)
        .Method("StopAnim", &S::StopAnim)
        .Method("PlayBackAnim", &S::PlayBackAnim)
        .Method("SetSkeletonColor", &S::SetSkeletonColor)
        .Method("SetCurrentSkin", &S::SetCurrentSkin)
        .Method("SetSlotAttachment", &S::SetSlotAttachment)
        .Method("ChangeAttachment", &S::ChangeAttachment)
        .Method("RemoveAttachment", &S::RemoveAttachment)
        .Property("spineObject", &S::GetSpineObject)
        .Property("skeletonAnimation", &S::GetSkeletonAnimation);
    // The casts by which scripts reach a widget of the right kind from its screen's list.
    a_domain.Class<GuiControl>("GuiControl")
        .Method("ToSpine", [](GuiControl& a_self) { return dynamic_cast<GuiSpine*>(&a_self); })
        .Method("ToParticle", [](GuiControl& a_self) { return dynamic_cast<GuiParticleSystem*>(&a_self); })
        .Method("To3DModel", [](GuiControl& a_self) { return dynamic_cast<Gui3DModel*>(&a_self); })
        .Method("ToSlider", [](GuiControl& a_self) { return dynamic_cast<GuiSlider*>(&a_self); });
}

void BindParticles(ScriptDomain& a_domain) {
    using P = GuiParticleSystem;
    // SetColor has two C++ overloads, and the bare address of an overloaded method is ambiguous,
    // so each static_cast names the signature meant: one takes a Color, the other two strings.
    // Both go under the same script name and are told apart by their arguments.
    a_domain.Class<P, GuiControl>("GuiParticleSystem")
        .Method("InitRenderers", &P::InitRenderers)
        .Method("Play", &P::Play)
        .Method("Stop", &P::Stop)
        .Method("Destroy", &P::Destroy)
        .Method("SetColor", static_cast<void (P::*)(const Color&)>(&P::SetColor))
        .Method("SetColor", static_cast<void (P::*)(const std::string&, const std::string&)>(&P::SetColor))
        .Property("followFinger", &P::GetFollowFinger, &P::SetFollowFinger)
        .Property("particleSystem", &P::GetParticleSystem);
}

void BindModel(ScriptDomain& a_domain) {
    using M = Gui3DModel;
    // Registered without members: scripts can hold a CombineSkin and hand it on, but find nothing
    // on it to read or call.
    a_domain.Class<CombineSkin>("CombineSkin");
    // The model and lastAnimator properties have getters alone, so a script can look at what is
    // shown but has to go through the methods to change it.
    a_domain.Class<M, GuiControl>("Gui3DModel")
        .Method("UpdateActorMode", &M::UpdateActorMode)
        .Method("SetModelScale", &M::SetModelScale)
        .Method("SetModelRotation", &M::SetModelRotation)
        .Method("UpdateModeRotation", &M::UpdateModeRotation)
        .Method("UpdateLayer", &M::UpdateLayer)
        .Method("SetAnimation", &M::SetAnimation)
        .Method("PlayResult", &M::PlayResult)
        .Method("Dispose", &M::Dispose)
        .Method("UpdateModelAlpha", &M::UpdateModelAlpha)
        .Method("SetSkin", &M::SetSkin)
        .Method("SetDecoration", &M::SetDecoration)
        .Method("SetDecorationColor", &M::SetDecorationColor)
        .Method("DestroyDecoration", &M::DestroyDecoration)
        .Property("model", &M::GetModel)
        .Property("lastAnimator", &M::GetLastAnimator);
}

void BindSliders(ScriptDomain& a_domain) {
    using S = GuiSlider;
    // The onValueChange callback can be set but not read, its getter being null. The progress,
    // limits and interactable flag go through setters, so a script write runs the slider's own
    // code, while slider, fillImage and blood are read-only.
    a_domain.Class<S, GuiControl>("GuiSlider")
        .Property("progress", &S::GetProgress, &S::SetProgress)
        .Property("minValue", &S::GetMinValue, &S::SetMinValue)
        .Property("maxValue", &S::GetMaxValue, &S::SetMaxValue)
        .Property("interactable", &S::GetInteractable, &S::SetInteractable)
        .Property("slider", &S::GetSlider)
        .Property("fillImage", &S::GetFillImage)
        .Property("blood", &S::GetBlood)
        .Property("onValueChange", nullptr, &S::SetOnValueChange);
    a_domain.Class<BloodImage, RawImage>("BloodImage").Property("bloodSlider", &BloodImage::GetBloodSlider);

    using B = GuiSliderButton;
    a_domain.Enum<handlerState>("handlerState").Value("left", handlerState::left).Value("right", handlerState::right);
    // The four image and transform members are holders, not raw pointers. Their lambdas call Get()
    // to give the script a plain UiImage or RectTransform and assign the raw pointer back into the
    // holder on a write; binding them as fields would expose the holder type instead. The
    // remaining Field entries are written directly, so setting value or nowState from a script
    // does not by itself run limitValue or changeState.
    a_domain.Class<B, Component>("GuiSliderButton")
        .Method("OnClick", &B::OnClick)
        .Method("StartMove", &B::StartMove)
        .Method("limitValue", &B::limitValue)
        .Method("changeState", &B::changeState)
        .Property(
            "BgImg", [](const B& a_self) { return a_self.BgImg.Get(); },
            [](B& a_self, UiImage* a_image) { a_self.BgImg = a_image; })
        .Property(
            "handleImg", [](const B& a_self) { return a_self.handleImg.Get(); },
            [](B& a_self, UiImage* a_image) { a_self.handleImg = a_image; })
        .Property(
            "handleParent", [](const B& a_self) { return a_self.handleParent.Get(); },
            [](B& a_self, RectTransform* a_rect) { a_self.handleParent = a_rect; })
        .Property(
            "handle", [](const B& a_self) { return a_self.handle.Get(); },
            [](B& a_self, RectTransform* a_rect) { a_self.handle = a_rect; })
        .Field("BgHighlightedSprite", &B::BgHighlightedSprite)
        .Field("BgPressedSprite", &B::BgPressedSprite)
        .Field("handleHighlightedSprite", &B::handleHighlightedSprite)
        .Field("handlePressedSprite", &B::handlePressedSprite)
        .Field("handleParentWidth", &B::handleParentWidth)
        .Field("isMove", &B::isMove)
        .Field("color", &B::color)
        .Field("moveSpeed", &B::moveSpeed)
        .Field("value", &B::value)
        .Field("lucency", &B::lucency)
        .Field("nowState", &B::nowState)
        .Property("OnChange", &B::GetOnChange);
    a_domain.Class<GuideInfoCollect, Component>("GuideInfoCollect").Field("guideId", &GuideInfoCollect::guideId);
}

}  // namespace

// Each helper has internal linkage and is reached from here alone, so a new group of widgets stays
// unknown to scripts until its helper is called in this list.
void BindLeafWidgets(ScriptDomain& a_domain) {
    BindSpine(a_domain);
    BindParticles(a_domain);
    BindModel(a_domain);
    BindSliders(a_domain);
}

}  // namespace korvane
