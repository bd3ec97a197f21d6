#pragma once

#include "engine/ui/HandleTrack.h"
#include "engine/ui/UiEvent.h"

namespace korvane {

/// A value between `minValue` and `maxValue` that a pointer sets by pressing or dragging along it. The value
/// shows as the fill rectangle's anchors (a filled image's amount instead, when the fill is one) and as the
/// handle's anchors, each inside its parent.
class Slider : public HandleTrack {
public:
    static constexpr const char* kTypeName = "Slider";
    static void Describe(Type<Slider>& a_type);

    RectTransform* GetFillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* a_rect);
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

protected:
    void OnEnable() override;
    /// The handle travels inside its parent; without a handle, the fill's parent is the track.
    RectTransform* GetMovingRect() const override { return m_handleRect.Get() ? m_handleRect.Get() : m_fillRect.Get(); }
    void UpdateVisuals() override;
    void UpdateDrag(const PointerEventData& a_event) override;

private:
    void Set(float a_value, bool a_notify);
    float ClampValue(float a_value) const;

    Handle<RectTransform> m_fillRect;
    float m_fMinValue = 0.0f;
    float m_fMaxValue = 1.0f;
    bool m_bWholeNumbers = false;
    float m_fValue = 0.0f;
    UiEvent<float> m_onValueChanged;
};

}  // namespace korvane
