#pragma once

#include "engine/ui/HandleTrack.h"
#include "engine/ui/UiEvent.h"

namespace korvane {

/// A bar whose handle shows how much of a content is in view (`size`) and where (`value`, from 0 to 1); a
/// pointer drags the handle, or presses beside it to bring it there. A scroll rect keeps the two in step
/// with its content.
class Scrollbar : public HandleTrack {
public:
    static constexpr const char* kTypeName = "Scrollbar";
    static void Describe(Type<Scrollbar>& a_type);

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

protected:
    void OnEnable() override;
    void UpdateVisuals() override;
    void UpdateDrag(const PointerEventData& a_event) override;

private:
    void Set(float a_value, bool a_notify);

    float m_fValue = 0.0f;
    float m_fSize = 0.2f;
    int m_nNumberOfSteps = 0;
    UiEvent<float> m_onValueChanged;
};

}  // namespace korvane
