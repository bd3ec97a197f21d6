#pragma once

#include "base/Callback.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "ui/GuiControl.h"

namespace korvane {

/// A bar picture for a slider's fill: as the slider narrows its fill rectangle, the picture is cut to
/// the filled share (the region (0, 0, value, 1) of its texture) instead of being squeezed. It rides
/// the fill, so its slider stands on its grandparent. Meant for sliders from 0 to 1.
class BloodImage : public RawImage {
public:
    static constexpr const char* kTypeName = "BloodImage";
    static void Describe(Type<BloodImage>& a_type);

    /// The slider that drives it, found on first need; null when there is none.
    Slider* GetBloodSlider();

protected:
    void OnRectTransformDimensionsChange() override;

private:
    Handle<Slider> _BloodSlider;
};

/// A slider widget: scripts set its value and bounds; a `BloodImage` below it shows the filled share.
class GuiSlider : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiSlider";
    static void Describe(Type<GuiSlider>& a_type);

    /// False without a slider on the object or without an image under the slider's fill.
    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    /// The slider's value; 0 without a slider.
    float GetProgress() const;
    void SetProgress(float a_value);
    float GetMinValue() const;
    void SetMinValue(float a_value);
    float GetMaxValue() const;
    void SetMaxValue(float a_value);
    bool GetInteractable() const;
    void SetInteractable(bool a_interactable);

    Slider* GetSlider() const { return m_slider.Get(); }
    UiImage* GetFillImage() const { return m_image.Get(); }
    BloodImage* GetBlood() const { return blood.Get(); }
    /// Called with the value whenever the slider changes it.
    void SetOnValueChange(Callback<void(float)> a_callback) { m_onValueChange = std::move(a_callback); }

private:
    void OnSliderValueChanged(float a_value);

    Handle<Slider> m_slider;
    Handle<UiImage> m_image;
    Callback<void(float)> m_onValueChange;
    Callback<void(float)> m_listener;
    Handle<BloodImage> blood;
};

}  // namespace korvane
