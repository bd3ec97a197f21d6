/*
 * Declares a widget that reads and sets the scroll state of one scroll rect, which it holds by
 * handle, and keeps a single callback taking two floats.
 */
#pragma once

#include "base/Callback.h"
#include "ui/GuiControl.h"

namespace korvane {

class ScrollRect;

/// A thin widget over a plain scroll rect on the same object, without items.
class GuiScrollViewOriginal : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiScrollViewOriginal";
    static void Describe(Type<GuiScrollViewOriginal>& a_type);

    using ValueChanged = Callback<void(float, float)>;

    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    ScrollRect* GetScollRect() const;
    void SetEnabledScroll(bool a_enabled);
    // There is room for one callback: a second call replaces the first, and `RemoveOnValueChanged`
    // leaves it empty.
    void SetOnValueChanged(ValueChanged a_callback) { m_onValueChanged = std::move(a_callback); }
    void RemoveOnValueChanged() { m_onValueChanged = nullptr; }
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float a_value);
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float a_value);

private:
    Handle<ScrollRect> m_scrollRect;
    ValueChanged m_onValueChanged;
};

}  // namespace korvane
