#pragma once

#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiImage.h"

namespace korvane {

enum class handlerState { left = 0, right = 1 };

/// A two-state slide switch: a click sends its handle sliding to the other end, `moveSpeed` of the
/// way each frame; at the end the background and the handle take that end's sprites (highlighted on
/// the left, pressed on the right) and `OnChange` fires once. With `lucency` the switch turns
/// slightly see-through while pressed.
class GuiSliderButton : public Component,
                        public IPointerClickHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "GuiSliderButton";
    static void Describe(Type<GuiSliderButton>& a_type);

    void OnClick();
    /// One step in the current direction, without stopping at the ends.
    void StartMove();
    /// While moving: stops at either end, takes its state and fires `OnChange`.
    void limitValue();
    /// 0: left, highlighted sprites; 1: right, pressed sprites. `value` becomes `a_v`.
    void changeState(int a_v);

    void OnPointerClick(PointerEventData& a_event) override;
    void OnPointerDown(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;

    UiEvent<>& GetOnChange() { return OnChange; }

    Handle<UiImage> BgImg;
    Handle<UiImage> handleImg;
    std::string BgHighlightedSprite;
    std::string BgPressedSprite;
    std::string handleHighlightedSprite;
    std::string handlePressedSprite;
    Handle<RectTransform> handleParent;
    Handle<RectTransform> handle;
    float handleParentWidth = 0;
    bool isMove = false;
    float handlePosX = 0;
    float handlePosY = 0;
    Color color = Color::White();
    float moveSpeed = 0.1f;
    float value = 0;
    bool lucency = false;
    handlerState nowState = handlerState::left;
    UiEvent<> OnChange;

protected:
    void Start() override;
    void Update() override;

private:
    void SetAlpha(float a_background, float a_handle);
};

/// Marks a scene object for the script module's guide, which finds it by `guideId`.
class GuideInfoCollect : public Component {
public:
    static constexpr const char* kTypeName = "GuideInfoCollect";
    static void Describe(Type<GuideInfoCollect>& a_type);

    int guideId = 0;
};

}  // namespace korvane
