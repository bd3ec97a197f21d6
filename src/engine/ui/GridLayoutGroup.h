#pragma once

#include "engine/scene/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace korvane {

enum class EGridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class EGridAxis { Horizontal, Vertical };
enum class EGridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Children as cells of `cellSize` in a grid, `spacing` apart, filled from `startCorner` along `startAxis`.
/// As many columns fit the width as will, unless `constraint` fixes the columns or the rows to
/// `constraintCount`.
class GridLayoutGroup : public LayoutGroup {
public:
    static constexpr const char* kTypeName = "GridLayoutGroup";
    static void Describe(Type<GridLayoutGroup>& a_type);

    Vector2 GetCellSize() const { return m_cellSize; }
    void SetCellSize(const Vector2& a_size);
    Vector2 GetSpacing() const { return m_spacing; }
    void SetSpacing(const Vector2& a_spacing);
    EGridCorner GetStartCorner() const { return m_startCorner; }
    void SetStartCorner(EGridCorner a_corner);
    EGridAxis GetStartAxis() const { return m_startAxis; }
    void SetStartAxis(EGridAxis a_axis);
    EGridConstraint GetConstraint() const { return m_constraint; }
    void SetConstraint(EGridConstraint a_constraint);
    int GetConstraintCount() const { return m_nConstraintCount; }
    /// At least 1.
    void SetConstraintCount(int a_count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int a_axis);
    /// How many cells of this size and spacing fit in `a_space`, at least 1.
    static int Fit(float a_space, float a_cell, float a_spacing);

    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    EGridCorner m_startCorner = EGridCorner::UpperLeft;
    EGridAxis m_startAxis = EGridAxis::Horizontal;
    EGridConstraint m_constraint = EGridConstraint::Flexible;
    int m_nConstraintCount = 2;
};

}  // namespace korvane
