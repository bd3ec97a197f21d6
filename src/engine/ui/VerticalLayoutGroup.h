/*
 * Lays out a column by running the base class's shared axis code: the horizontal methods pass axis
 * 0, the vertical ones axis 1, and `true` goes with each call.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace korvane {

/// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* kTypeName = "VerticalLayoutGroup";
    static void Describe(Type<VerticalLayoutGroup>& a_type) { a_type.template Base<HorizontalOrVerticalLayoutGroup>(); }

    // LayoutGroup's own step runs here only; the vertical calculation does not repeat it.
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace korvane
