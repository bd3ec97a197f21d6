#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"

namespace korvane {

/// A bar whose handle shows how much of a content is in view (`size`) and where (`value`, from 0 to 1); a
/// pointer drags the handle, or presses beside it to bring it there. A scroll rect keeps the two in step
/// with its content.
class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static constexpr const char* kTypeName = "Scrollbar";
    static void Describe(Type<Scrollbar>& a_type);

    RectTransform* GetHandleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* a_rect);
    ESliderDirection GetDirection() const { return m_direction; }
    void SetDirection(ESliderDirection a_direction);
    float GetValue() const;
    /// Kept between 0 and 1, on a step when `numberOfSteps` is above 1; the listeners hear of a change.
    void SetValue(float a_value) { Set(a_value, true); }
    void SetValueWithoutNotify(float a_value) { Set(a_value, false); }
    float GetSize() const { return m_fSize; }
    /// The handle's length as a part of the bar's, kept between 0 and 1.
    void SetSize(float a_size);
    int GetNumberOfSteps() const { return m_nNumberOfSteps; }
    void SetNumberOfSteps(int a_steps);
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
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& a_event);

    Handle<RectTransform> m_handleRect;
    ESliderDirection m_direction = ESliderDirection::LeftToRight;
    float m_fValue = 0.0f;
    float m_fSize = 0.2f;
    int m_nNumberOfSteps = 0;
    Vector2 m_offset;
    UiEvent<float> m_onValueChanged;
};

}  // namespace korvane
