/*
 * Lays children out as equal cells, in passes that build on one another. The two Calculate methods
 * turn the child count and the constraint into total sizes; SetCellsAlongAxis then sizes the
 * children in its horizontal pass and places them on both axes in its vertical one. The horizontal
 * passes have to come before the vertical ones, because a flexible grid derives its rows from the
 * width its rectangle has by then. Setters store their value and call SetDirty, leaving the
 * solving to those passes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"

namespace korvane {

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& a_type) {
    using G = GridLayoutGroup;
    a_type.Base<LayoutGroup>()
        .Property("cellSize", &G::GetCellSize, &G::SetCellSize)
        .Property("spacing", &G::GetSpacing, &G::SetSpacing)
        .Property("startCorner", &G::GetStartCorner, &G::SetStartCorner)
        .Property("startAxis", &G::GetStartAxis, &G::SetStartAxis)
        .Property("constraint", &G::GetConstraint, &G::SetConstraint)
        .Property("constraintCount", &G::GetConstraintCount, &G::SetConstraintCount);
}

void GridLayoutGroup::SetCellSize(const Vector2& a_size) {
    m_cellSize = a_size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(const Vector2& a_spacing) {
    m_spacing = a_spacing;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(EGridCorner a_corner) {
    m_startCorner = a_corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(EGridAxis a_axis) {
    m_startAxis = a_axis;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(EGridConstraint a_constraint) {
    m_constraint = a_constraint;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int a_count) {
    // The layout passes divide the child count by this number, so it must not reach zero.
    m_nConstraintCount = std::max(1, a_count);
    SetDirty();
}

int GridLayoutGroup::Fit(float a_space, float a_cell, float a_spacing) {
    if (a_cell + a_spacing <= 0.0f)
        return INT_MAX;
    const float fitted = std::floor((a_space + a_spacing + 0.001f) / (a_cell + a_spacing));
    // The cap keeps the conversion to int in range. A space too small for one cell still yields 1,
    // so callers can divide by the result.
    return fitted >= 1.0f ? static_cast<int>(std::min(fitted, static_cast<float>(INT_MAX / 2))) : 1;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(GetRectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_constraint == EGridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = m_nConstraintCount;
    } else if (m_constraint == EGridConstraint::FixedRowCount) {
        // Rounds up, so that a partly filled column counts: 5 children in 2 rows need (5 + 1) / 2
        // = 3 columns.
        minColumns = preferredColumns = (count + m_nConstraintCount - 1) / m_nConstraintCount;
    } else {
        // Prefers a roughly square grid: 7 children ask for 3 columns. The minimum stays at one
        // column, since a flexible grid can wrap down to that.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(GetPadding().GetHorizontal());
    auto width = [&](int a_columns) {
        // The last column has no gap after it, hence one spacing less: 3 columns of 100 with
        // spacing 10 take 320 plus padding.
        return padding + (m_cellSize.x + m_spacing.x) * static_cast<float>(a_columns) - m_spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(GetRectChildren().size());
    int rows = 1;
    if (m_constraint == EGridConstraint::FixedColumnCount) {
        rows = (count + m_nConstraintCount - 1) / m_nConstraintCount;
    } else if (m_constraint == EGridConstraint::FixedRowCount) {
        rows = m_nConstraintCount;
    } else {
        // Reads the width as it stands now, so the rectangle must already have its final width for
        // this pass or the row count will be off.
        const float width = GetRectTransform() ? GetRectTransform()->GetRect().width : 0.0f;
        const int columns = Fit(width - static_cast<float>(GetPadding().GetHorizontal()), m_cellSize.x, m_spacing.x);
        rows = (count + columns - 1) / columns;
    }
    const float height = static_cast<float>(GetPadding().GetVertical()) +
                         (m_cellSize.y + m_spacing.y) * static_cast<float>(rows) - m_spacing.y;
    // Minimum and preferred are the same here: once the columns are known, the height follows with
    // no slack.
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

// Axis 0 sets only anchors and sizes; axis 1 works out the grid and sets both coordinates.
void GridLayoutGroup::SetCellsAlongAxis(int a_axis) {
    const std::vector<RectTransform*>& children = GetRectChildren();
    const int count = static_cast<int>(children.size());
    const RectTransform* rect = GetRectTransform();
    // Leaving on an empty grid also keeps the clamps below valid, as their upper bounds come from
    // the count and must be at least 1.
    if (!rect || count == 0)
        return;
    // Widths are set with the heights: a cell's place needs both counts.
    if (a_axis == 0) {
        for (RectTransform* child : children) {
            // Pins both anchors to the same corner, so that the size delta is the child's whole
            // size and not an addition to a stretched one.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    const Rect area = rect->GetRect();
    int columns = 1;
    int rows = 1;
    if (m_constraint == EGridConstraint::FixedColumnCount) {
        columns = m_nConstraintCount;
        if (count > columns)
            rows = (count + columns - 1) / columns;
    } else if (m_constraint == EGridConstraint::FixedRowCount) {
        rows = m_nConstraintCount;
        if (count > rows)
            columns = (count + rows - 1) / rows;
    } else {
        columns = Fit(area.width - static_cast<float>(GetPadding().GetHorizontal()), m_cellSize.x, m_spacing.x);
        rows = Fit(area.height - static_cast<float>(GetPadding().GetVertical()), m_cellSize.y, m_spacing.y);
    }
    // Relies on the order of EGridCorner: odd values are the right corners, and values from 2 up
    // are the lower ones. LowerRight is 3, giving 1 and 1.
    const int cornerX = static_cast<int>(m_startCorner) % 2;
    const int cornerY = static_cast<int>(m_startCorner) / 2;
    int perLine = 0;
    int usedColumns = 0;
    int usedRows = 0;
    if (m_startAxis == EGridAxis::Horizontal) {
        perLine = columns;
        // Counts only the columns and rows that are filled, so that alignment moves the visible
        // block and not the empty room. With 5 children, 4 columns and space for 3 rows, the block
        // is 4 by 2.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, (count + perLine - 1) / perLine);
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, (count + perLine - 1) / perLine);
    }
    const float requiredX =
        static_cast<float>(usedColumns) * m_cellSize.x + static_cast<float>(usedColumns - 1) * m_spacing.x;
    const float requiredY =
        static_cast<float>(usedRows) * m_cellSize.y + static_cast<float>(usedRows - 1) * m_spacing.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 5 lands at column 2, row 1 when filling horizontally, and
        // at column 1, row 2 when filling vertically.
        int x = m_startAxis == EGridAxis::Horizontal ? i % perLine : i / perLine;
        int y = m_startAxis == EGridAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used block, not the whole area: with 3 used columns, column 0 becomes
        // 2.
        if (cornerX == 1)
            x = usedColumns - 1 - x;
        if (cornerY == 1)
            y = usedRows - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (m_cellSize.x + m_spacing.x) * static_cast<float>(x), m_cellSize.x);
        SetChildAlongAxis(child, 1, startY + (m_cellSize.y + m_spacing.y) * static_cast<float>(y), m_cellSize.y);
    }
}

}  // namespace korvane
