/*
 * Binds the shared row and column solver to a row: the four layout passes forward to it with
 * a_vertical false, so child widths add up along axis 0 while the tallest child decides axis 1.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace korvane {

/// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* kTypeName = "HorizontalLayoutGroup";
    static void Describe(Type<HorizontalLayoutGroup>& a_type) {
        a_type.template Base<HorizontalOrVerticalLayoutGroup>();
    }

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace korvane
