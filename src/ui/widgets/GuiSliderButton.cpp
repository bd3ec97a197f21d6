/*
 * Runs a two-state switch whose handle slides between two ends. A click only sets `isMove`;
 * `Update` then steps `value` each frame and places the handle from it, until `limitValue` ends
 * the move through `changeState`, which also turns the direction for the next one. Pointer presses
 * touch the transparency alone. A small marker component is registered here too.
 */
#include "ui/widgets/GuiSliderButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace korvane {

void GuiSliderButton::Describe(Type<GuiSliderButton>& a_type) {
    a_type.Field("BgImg", &GuiSliderButton::BgImg)
        .Field("handleImg", &GuiSliderButton::handleImg)
        .Field("BgHighlightedSprite", &GuiSliderButton::BgHighlightedSprite)
        .Field("BgPressedSprite", &GuiSliderButton::BgPressedSprite)
        .Field("handleHighlightedSprite", &GuiSliderButton::handleHighlightedSprite)
        .Field("handlePressedSprite", &GuiSliderButton::handlePressedSprite)
        .Field("handleParent", &GuiSliderButton::handleParent)
        .Field("handle", &GuiSliderButton::handle)
        .Field("color", &GuiSliderButton::color)
        .Field("moveSpeed", &GuiSliderButton::moveSpeed)
        .Field("value", &GuiSliderButton::value)
        .Field("lucency", &GuiSliderButton::lucency)
        .Field("nowState", &GuiSliderButton::nowState);
}

void GuiSliderButton::Start() {
    isMove = false;
    const auto* own = dynamic_cast<const RectTransform*>(GetTransform());
    // The travel is the sum of both size deltas: 100 for the switch and -20 for the parent give
    // 80, so a `value` of 0.5 puts the handle at x 40.
    if (const RectTransform* parent = handleParent.Get(); parent && own)
        handleParentWidth = own->GetSizeDelta().x + parent->GetSizeDelta().x;
    if (const RectTransform* knob = handle.Get()) {
        handlePosX = knob->GetSizeDelta().x;
        handlePosY = knob->GetSizeDelta().y;
    }
}

void GuiSliderButton::Update() {
    if (isMove) {
        // The value falls from the right and rises from the left: at a `moveSpeed` of 0.25, a
        // switch at 0 passes 0.25, 0.5 and 0.75 and ends on the fourth frame.
        value += nowState == handlerState::right ? -moveSpeed : moveSpeed;
        // Reaching an end tells the listeners, and one of them may destroy the switch at once.
        const Handle<GuiSliderButton> self(this);
        limitValue();
        if (!self)
            return;
    }
    if (RectTransform* knob = handle.Get())
        knob->SetAnchoredPosition(Vector2{handleParentWidth * value, 0.0f});
}

void GuiSliderButton::limitValue() {
    if (!isMove)
        return;
    if (value <= 0) {
        isMove = false;
        changeState(0);
    } else if (value >= 1) {
        isMove = false;
        changeState(1);
    } else {
        return;
    }
    // Comes after `changeState`, so listeners find the new state and a `value` of exactly 0 or 1,
    // and may start the next move with `OnClick`.
    OnChange.Invoke();
}

void GuiSliderButton::changeState(int a_v) {
    // Only 1 means right. Any other number gives the left state while `value` takes the number
    // itself, so callers pass 0 or 1.
    const bool right = a_v == 1;
    if (UiImage* background = BgImg.Get())
        background->SetSpritePath(right ? BgPressedSprite : BgHighlightedSprite);
    if (UiImage* knob = handleImg.Get())
        knob->SetSpritePath(right ? handlePressedSprite : handleHighlightedSprite);
    nowState = right ? handlerState::right : handlerState::left;
    value = static_cast<float>(a_v);
}

void GuiSliderButton::OnClick() {
    // A click during a move does not reverse it: the direction comes from `nowState`, which the
    // move changes only at its end.
    isMove = true;
}

void GuiSliderButton::StartMove() {
    value += nowState == handlerState::right ? -moveSpeed : moveSpeed;
}

void GuiSliderButton::OnPointerClick(PointerEventData&) {
    OnClick();
}

void GuiSliderButton::OnPointerDown(PointerEventData&) {
    if (lucency)
        SetAlpha(0.9f, 0.95f);
}

void GuiSliderButton::OnPointerUp(PointerEventData&) {
    if (lucency)
        SetAlpha(1.0f, 1.0f);
}

// Red, green and blue come from `color` and replace what the images had; the alpha of `color` is
// not used.
void GuiSliderButton::SetAlpha(float a_background, float a_handle) {
    if (UiImage* background = BgImg.Get())
        background->SetColor(Color{color.r, color.g, color.b, a_background});
    if (UiImage* knob = handleImg.Get())
        knob->SetColor(Color{color.r, color.g, color.b, a_handle});
}

void GuideInfoCollect::Describe(Type<GuideInfoCollect>& a_type) {
    a_type.Field("guideId", &GuideInfoCollect::guideId);
}

}  // namespace korvane
