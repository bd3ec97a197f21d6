/*
 * Connects a toolkit slider to a widget that can be read, set and listened to, and crops a picture
 * to the slider's value. `Initialize` looks up the slider and its images, then adds a listener
 * that passes value changes on to the widget's callback; `Clear` takes that listener off again.
 * The picture works on its own: when its rectangle changes size, it asks the slider for the value.
 */
#include "ui/widgets/GuiSlider.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

namespace korvane {

void BloodImage::Describe(Type<BloodImage>& a_type) {
    a_type.Base<RawImage>();
}

Slider* BloodImage::GetBloodSlider() {
    // A miss is not remembered: the search runs again at the next call until a slider turns up two
    // levels above.
    if (!_BloodSlider.Get()) {
        const Transform* parent = GetTransform()->GetParent();
        const Transform* grandparent = parent ? parent->GetParent() : nullptr;
        if (grandparent)
            _BloodSlider = grandparent->GetGameObject()->GetComponent<Slider>();
    }
    return _BloodSlider.Get();
}

void BloodImage::OnRectTransformDimensionsChange() {
    RawImage::OnRectTransformDimensionsChange();
    // With a slider from 0 to 1 at 0.3, the left 30% of the texture fills a rectangle that is
    // itself 30% wide, so the picture keeps its proportions.
    if (const Slider* slider = GetBloodSlider())
        SetUvRect(Rect{0.0f, 0.0f, slider->GetValue(), 1.0f});
}

void GuiSlider::Describe(Type<GuiSlider>& a_type) {
    a_type.Base<GuiControl>();
}

bool GuiSlider::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    GameObject* object = GetGameObject();
    m_slider = object->GetComponent<Slider>();
    Slider* slider = m_slider.Get();
    if (!slider)
        return false;
    // Optional: unlike the fill image below, a missing `BloodImage` does not fail the setup.
    blood = object->GetComponentInChildren<BloodImage>();
    RectTransform* fill = slider->GetFillRect();
    m_image = fill ? fill->GetGameObject()->GetComponentInChildren<UiImage>() : nullptr;
    if (!m_image.Get())
        return false;
    // Holds the widget by handle, so a change reported after the widget is gone does nothing. It
    // is added last, once the checks have passed.
    m_listener = Callback<void(float)>([handle = Handle<GuiSlider>(this)](float a_value) {
        if (GuiSlider* self = handle.Get())
            self->OnSliderValueChanged(a_value);
    });
    slider->GetOnValueChanged().AddListener(m_listener);
    return true;
}

void GuiSlider::Clear() {
    GuiControl::Clear();
    // Must run before `m_slider` is reset, or there would be nothing to remove the listener from.
    if (Slider* slider = m_slider.Get())
        slider->GetOnValueChanged().RemoveListener(m_listener);
    m_slider = nullptr;
}

void GuiSlider::OnSliderValueChanged(float a_value) {
    if (m_onValueChange)
        m_onValueChange(a_value);
}

float GuiSlider::GetProgress() const {
    return m_slider.Get() ? m_slider->GetValue() : 0.0f;
}
void GuiSlider::SetProgress(float a_value) {
    if (Slider* slider = m_slider.Get())
        slider->SetValue(a_value);
}
float GuiSlider::GetMinValue() const {
    return m_slider.Get() ? m_slider->GetMinValue() : 0.0f;
}
void GuiSlider::SetMinValue(float a_value) {
    if (Slider* slider = m_slider.Get())
        slider->SetMinValue(a_value);
}
float GuiSlider::GetMaxValue() const {
    return m_slider.Get() ? m_slider->GetMaxValue() : 0.0f;
}
void GuiSlider::SetMaxValue(float a_value) {
    if (Slider* slider = m_slider.Get())
        slider->SetMaxValue(a_value);
}
bool GuiSlider::GetInteractable() const {
    return m_slider.Get() && m_slider->GetInteractable();
}
void GuiSlider::SetInteractable(bool a_interactable) {
    if (Slider* slider = m_slider.Get())
        slider->SetInteractable(a_interactable);
}

}  // namespace korvane
