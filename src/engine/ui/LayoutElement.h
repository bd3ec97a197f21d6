/*
 * Holds layout sizes that the groups read through `ILayoutElement`, and the ignore flag they read
 * through `ILayoutIgnorer`. The getters return stored values, so there is nothing to calculate
 * before reading; the setters store a value and mark the layout for a rebuild.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace korvane {

/// Sizes set by hand for the layout group above, over what the object's graphics ask for; -1 leaves a value
/// to them. With `ignoreLayout` the groups leave the object where it is.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    static constexpr const char* kTypeName = "LayoutElement";
    static void Describe(Type<LayoutElement>& a_type);

    bool GetIgnoreLayout() const override { return m_bIgnoreLayout; }
    void SetIgnoreLayout(bool a_ignore);
    float GetMinWidth() const override { return m_fMinWidth; }
    void SetMinWidth(float a_value) { Set(m_fMinWidth, a_value); }
    float GetMinHeight() const override { return m_fMinHeight; }
    void SetMinHeight(float a_value) { Set(m_fMinHeight, a_value); }
    float GetPreferredWidth() const override { return m_fPreferredWidth; }
    void SetPreferredWidth(float a_value) { Set(m_fPreferredWidth, a_value); }
    float GetPreferredHeight() const override { return m_fPreferredHeight; }
    void SetPreferredHeight(float a_value) { Set(m_fPreferredHeight, a_value); }
    float GetFlexibleWidth() const override { return m_fFlexibleWidth; }
    void SetFlexibleWidth(float a_value) { Set(m_fFlexibleWidth, a_value); }
    float GetFlexibleHeight() const override { return m_fFlexibleHeight; }
    void SetFlexibleHeight(float a_value) { Set(m_fFlexibleHeight, a_value); }
    int GetLayoutPriority() const override { return m_nLayoutPriority; }
    void SetLayoutPriority(int a_priority);

protected:
    // Enabling or disabling changes which values count for the layout, so both request a rebuild
    // although no field changed.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    bool TakesSteps() const override { return false; }

private:
    // Takes the field by reference, so the six size setters share one comparison and one rebuild
    // request.
    void Set(float& a_field, float a_value);
    void SetDirty();

    bool m_bIgnoreLayout = false;
    // Below 0 a size says nothing, while 0 is a real request: a minimum width of 0 counts as an
    // answer.
    float m_fMinWidth = -1.0f;
    float m_fMinHeight = -1.0f;
    float m_fPreferredWidth = -1.0f;
    float m_fPreferredHeight = -1.0f;
    float m_fFlexibleWidth = -1.0f;
    float m_fFlexibleHeight = -1.0f;
    // Equal to the interface's default; a higher number wins over components that keep it.
    int m_nLayoutPriority = 1;
};

}  // namespace korvane
