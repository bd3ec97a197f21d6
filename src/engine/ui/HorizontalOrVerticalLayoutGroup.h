#pragma once

#include "engine/ui/LayoutGroup.h"

namespace korvane {

/// Children in a row or a column, `spacing` apart. With `childControlWidth` (or height) the group sets the
/// children's sizes from what they ask for: the minimum, growing toward the preferred size as space allows,
/// then sharing what is left by their flexible sizes; `childForceExpand` gives every child a flexible share of
/// at least 1. Without control the children keep their sizes and are only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static constexpr const char* kTypeName = "HorizontalOrVerticalLayoutGroup";
    static void Describe(Type<HorizontalOrVerticalLayoutGroup>& a_type);

    float GetSpacing() const { return m_fSpacing; }
    void SetSpacing(float a_spacing);
    bool GetChildForceExpandWidth() const { return m_bForceExpand[0]; }
    void SetChildForceExpandWidth(bool a_expand);
    bool GetChildForceExpandHeight() const { return m_bForceExpand[1]; }
    void SetChildForceExpandHeight(bool a_expand);
    bool GetChildControlWidth() const { return m_bControl[0]; }
    void SetChildControlWidth(bool a_control);
    bool GetChildControlHeight() const { return m_bControl[1]; }
    void SetChildControlHeight(bool a_control);

protected:
    /// Sums the children's sizes along `a_axis`; `a_vertical` says which way the group runs.
    void CalcAlongAxis(int a_axis, bool a_vertical);
    void SetChildrenAlongAxis(int a_axis, bool a_vertical);

private:
    void GetChildSizes(const RectTransform& a_child, int a_axis, float& a_min, float& a_preferred,
                       float& a_flexible) const;

    float m_fSpacing = 0.0f;
    bool m_bForceExpand[2] = {true, true};
    bool m_bControl[2] = {true, true};
};

}  // namespace korvane
