#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace korvane {

/// Which way a slider or scroll bar grows.
enum class ESliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between `minValue` and `maxValue` that a pointer sets by pressing or dragging along it. The value
/// shows as the fill rectangle's anchors (a filled image's amount instead, when the fill is one) and as the
/// handle's anchors, each inside its parent.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static constexpr const char* kTypeName = "Slider";
    static void Describe(Type<Slider>& a_type);

    RectTransform* GetFillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* a_rect);
    RectTransform* GetHandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* a_rect);
    ESliderDirection GetDirection() const { return m_direction; }
    void SetDirection(ESliderDirection a_direction);
    float GetMinValue() const { return m_fMinValue; }
    void SetMinValue(float a_value);
    float GetMaxValue() const { return m_fMaxValue; }
    void SetMaxValue(float a_value);
    bool GetWholeNumbers() const { return m_bWholeNumbers; }
    void SetWholeNumbers(bool a_whole);

    float GetValue() const { return m_fValue; }
    /// Kept within the bounds, rounded with `wholeNumbers`; the listeners hear of a change.
    void SetValue(float a_value) { Set(a_value, true); }
    void SetValueWithoutNotify(float a_value) { Set(a_value, false); }
    /// The value as a part of the way from `minValue` to `maxValue`; 0 when the two are equal.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float a_value);
    UiEvent<float>& GetOnValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& a_event) override;
    void OnInitializePotentialDrag(PointerEventData& a_event) override;
    void OnDrag(PointerEventData& a_event) override;

protected:
    void OnEnable() override;

private:
    int Axis() const;
    bool Reversed() const;
    void Set(float a_value, bool a_notify);
    float ClampValue(float a_value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& a_event);

    Handle<RectTransform> m_fillRect;
    Handle<RectTransform> m_handleRect;
    ESliderDirection m_direction = ESliderDirection::LeftToRight;
    float m_fMinValue = 0.0f;
    float m_fMaxValue = 1.0f;
    bool m_bWholeNumbers = false;
    float m_fValue = 0.0f;
    // Where on the handle the pointer took it, so that the handle does not jump under the pointer.
    Vector2 m_offset;
    UiEvent<float> m_onValueChanged;
};

}  // namespace korvane
