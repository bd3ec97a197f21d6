/*
 * Turns pointer, selection and interactable changes into one of five states and shows it on a
 * target graphic, by tint or by sprite override. The event handlers and setters store what
 * changed, then call Refresh, which works out the state afresh and hands it to ApplyTint or
 * SpriteFor. ApplyTint only records where a fade begins and ends; Update moves it on frame by
 * frame, and also notices when IsInteractable has changed without a setter being called. Flags
 * must be stored before Refresh runs, since it takes no state as an argument.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace korvane {
namespace {

// Alpha is multiplied too, and each channel is capped at 1. With a multiplier of 1.5, a grey of
// 0.78 would be 1.17 and becomes 1, while an alpha of 0.5 becomes 0.75.
Color Scaled(const Color& a_color, float a_by) {
    return {std::min(a_color.r * a_by, 1.0f), std::min(a_color.g * a_by, 1.0f), std::min(a_color.b * a_by, 1.0f),
            std::min(a_color.a * a_by, 1.0f)};
}

Color Mix(const Color& a_from, const Color& a_to, float a_t) {
    return {a_from.r + (a_to.r - a_from.r) * a_t, a_from.g + (a_to.g - a_from.g) * a_t,
            a_from.b + (a_to.b - a_from.b) * a_t, a_from.a + (a_to.a - a_from.a) * a_t};
}

}  // namespace

void ColorBlock::Describe(Type<ColorBlock>& a_type) {
    a_type.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Describe(Type<SpriteState>& a_type) {
    a_type.Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("selectedSprite", &SpriteState::selectedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::Describe(Type<Selectable>& a_type) {
    // targetGraphic reads the stored handle and not GetTargetGraphic, so a graphic found by
    // fallback on the same object is not reported as if it had been assigned.
    a_type.Property("interactable", &Selectable::GetInteractable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
        .Property("colors", &Selectable::GetColors, &Selectable::SetColors)
        .Property("spriteState", &Selectable::GetSpriteState, &Selectable::SetSpriteState)
        .Property(
            "targetGraphic", [](const Selectable& a_self) { return Handle<Graphic>(a_self.m_targetGraphic.Get()); },
            [](Selectable& a_self, const Handle<Graphic>& a_graphic) { a_self.SetTargetGraphic(a_graphic.Get()); });
}

void Selectable::SetInteractable(bool a_interactable) {
    if (m_bInteractable == a_interactable)
        return;
    m_bInteractable = a_interactable;
    // The flag is already off here, so a refresh caused by the deselection finds the control
    // disabled. Another object's selection is left alone.
    if (!a_interactable && UiSystem::Find() &&
        UiSystem::Find()->GetEventSystem().GetCurrentSelectedGameObject() == GetGameObject())
        UiSystem::Find()->GetEventSystem().SetSelectedGameObject(nullptr);
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return m_bInteractable && GetTransform() && CanvasGroup::IsInteractableAt(*GetTransform());
}

void Selectable::SetTransition(ESelectionTransition a_transition) {
    // The look of the old transition is taken back before the new one shows.
    if (Graphic* target = GetTargetGraphic()) {
        target->SetTint(Color::White());
        if (auto* image = dynamic_cast<UiImage*>(target))
            image->SetOverrideSprite(nullptr);
    }
    m_transition = a_transition;
    Refresh(true);
}

void Selectable::SetColors(const ColorBlock& a_colors) {
    m_colors = a_colors;
    Refresh(true);
}

void Selectable::SetSpriteState(const SpriteState& a_state) {
    m_spriteState = a_state;
    Refresh(true);
}

Graphic* Selectable::GetTargetGraphic() const {
    if (Graphic* target = m_targetGraphic.Get())
        return target;
    return GetGameObject() ? GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* a_graphic) {
    m_targetGraphic = Handle<Graphic>(a_graphic);
    Refresh(true);
}

// The order of the tests is the priority. A control that was clicked and still has the pointer
// over it shows Selected, not Highlighted, and one that is not interactable shows Disabled even
// while m_bPointerDown is set.
Selectable::EState Selectable::GetCurrentState() const {
    if (!IsInteractable())
        return EState::Disabled;
    if (m_bPointerDown)
        return EState::Pressed;
    if (m_bSelected)
        return EState::Selected;
    if (m_bPointerInside)
        return EState::Highlighted;
    return EState::Normal;
}

std::shared_ptr<Sprite> Selectable::SpriteFor(EState a_state) {
    const std::string* path = nullptr;
    switch (a_state) {
        case EState::Highlighted:
            path = &m_spriteState.highlightedSprite;
            break;
        case EState::Pressed:
            path = &m_spriteState.pressedSprite;
            break;
        case EState::Selected:
            path = &m_spriteState.selectedSprite;
            break;
        case EState::Disabled:
            path = &m_spriteState.disabledSprite;
            break;
        case EState::Normal:
            break;
    }
    // Normal has no path at all. The null result makes Refresh clear the override, which brings
    // back the image's own sprite.
    if (!path || path->empty())
        return nullptr;
    // Only the last path is remembered: refreshing again in the same state asks for no new load,
    // but going to another sprite and back does.
    if (*path != m_loadedSpritePath) {
        m_loadedSpritePath = *path;
        m_loadedSprite = LoadSpritePath(*path, m_spriteRequest, kTypeName);
    }
    return m_loadedSprite;
}

void Selectable::ApplyTint(const Color& a_target, bool a_instant) {
    Graphic* target = GetTargetGraphic();
    if (!target)
        return;
    // With a duration of zero or less no fade is started, as Update divides by it. Setting m_fFade
    // to 1 also ends a fade under way.
    if (a_instant || m_colors.fadeDuration <= 0.0f) {
        target->SetTint(a_target);
        m_fFade = 1.0f;
        m_fadeTo = a_target;
        return;
    }
    // A fade already on its way to this colour goes on; restarting it at each refresh would
    // stretch it out.
    if (a_target == m_fadeTo && m_fFade < 1.0f)
        return;
    // Starts from the tint now shown, so a fade cut short by a new state turns without a jump.
    m_fadeFrom = target->GetTint();
    m_fadeTo = a_target;
    m_fFade = 0.0f;
}

void Selectable::Refresh(bool a_instant) {
    if (!GetGameObject())
        return;
    // An inactive or disabled component counts as Normal here, whatever its flags say.
    const EState state = IsActiveAndEnabled() ? GetCurrentState() : EState::Normal;
    m_bWasInteractable = IsInteractable();
    switch (m_transition) {
        case ESelectionTransition::None:
            break;
        case ESelectionTransition::ColorTint: {
            const Color* color = &m_colors.normalColor;
            if (state == EState::Highlighted)
                color = &m_colors.highlightedColor;
            else if (state == EState::Pressed)
                color = &m_colors.pressedColor;
            else if (state == EState::Selected)
                color = &m_colors.selectedColor;
            else if (state == EState::Disabled)
                color = &m_colors.disabledColor;
            ApplyTint(Scaled(*color, m_colors.colorMultiplier), a_instant);
            break;
        }
        case ESelectionTransition::SpriteSwap:
            if (auto* image = dynamic_cast<UiImage*>(GetTargetGraphic()))
                image->SetOverrideSprite(SpriteFor(state));
            break;
    }
}

void Selectable::Update() {
    // A canvas group above may have changed its mind.
    if (IsInteractable() != m_bWasInteractable)
        Refresh(false);
    if (m_fFade >= 1.0f)
        return;
    Graphic* target = GetTargetGraphic();
    if (!target) {
        m_fFade = 1.0f;
        return;
    }
    // Unscaled time lets the fade run on while game time is slowed or stopped. With a duration of
    // 0.1 a frame of 0.02 seconds adds 0.2, so it takes about five frames; the cap keeps the last
    // step from going past m_fadeTo.
    m_fFade = std::min(1.0f, m_fFade + World::Current().GetTime().GetUnscaledDeltaTime() / m_colors.fadeDuration);
    target->SetTint(Mix(m_fadeFrom, m_fadeTo, m_fFade));
}

void Selectable::OnEnable() {
    Refresh(true);
}

void Selectable::OnDisable() {
    // Cleared so that a control enabled again does not come back pressed or highlighted from
    // before.
    m_bPointerDown = m_bPointerInside = false;
    if (Graphic* target = GetTargetGraphic()) {
        target->SetTint(Color::White());
        // Under the other transitions this class gives no override, so one set from elsewhere is
        // kept.
        if (auto* image = dynamic_cast<UiImage*>(target); image && m_transition == ESelectionTransition::SpriteSwap)
            image->SetOverrideSprite(nullptr);
    }
    m_fFade = 1.0f;
}

void Selectable::Select() {
    if (UiSystem* system = UiSystem::Find())
        system->GetEventSystem().SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable())
        return;
    Select();
    m_bPointerDown = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // There is no interactable test as in OnPointerDown: a control turned off while held must
    // still lose its press.
    m_bPointerDown = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_bPointerInside = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_bPointerInside = false;
    Refresh(false);
}

void Selectable::OnSelect() {
    m_bSelected = true;
    Refresh(false);
}

void Selectable::OnDeselect() {
    m_bSelected = false;
    Refresh(false);
}

std::optional<Vector2> Selectable::GrabOffset(const RectTransform* a_handle, const PointerEventData& a_event) {
    if (!a_handle ||
        !RectTransformUtility::RectangleContainsScreenPoint(*a_handle, a_event.position, a_event.GetPressEventCamera()))
        return std::nullopt;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*a_handle, a_event.position,
                                                                                a_event.GetPressEventCamera());
    // The press is on the handle but has no local point; a zero offset treats it as a press on the
    // centre, where nullopt would mean a miss.
    if (!local)
        return Vector2{};
    // The local origin need not be the centre, so half the size is added. A handle with x -10 and
    // width 30 has its centre at 5, and a press at local 8 gives an offset of 3.
    const Rect rect = a_handle->GetRect();
    return Vector2{local->x - (rect.x + rect.width * 0.5f), local->y - (rect.y + rect.height * 0.5f)};
}

}  // namespace korvane
