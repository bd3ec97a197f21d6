/*
 * Builds panels with layout groups, solves them and compares where the children end up with
 * positions worked out by hand. Most tests use a 300 x 100 panel without a parent and call
 * LayoutRebuilder::ForceRebuildLayoutImmediate after their setup, since positions are read right
 * after the solve. Placed turns a child's rectangle into panel coordinates, which the checks are
 * written in. The last test instead puts the panel under the root and lets Frame() solve it,
 * counting how often that happens.
 */
#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace korvane::test {
namespace {

// Where a child's rectangle lies in its parent's space, the parent's pivot at its top-left corner:
// x grows right, y grows up, so rows below the top have negative y.
struct Box2 {
    // `x` is the left edge and `y` the top edge, not the bottom one.
    float x, y, width, height;
};

// Corner 0 is the lower left and corner 2 the upper right, both relative to the child's own pivot.
// Adding the local position moves them into the parent's space, which holds as long as the child
// is neither rotated nor scaled.
Box2 Placed(const RectTransform& a_child) {
    const auto corners = a_child.GetLocalCorners();
    const Vector3 position = a_child.GetLocalPosition();
    return {position.x + corners[0].x, position.y + corners[2].y, corners[2].x - corners[0].x,
            corners[2].y - corners[0].y};
}

void ExpectPlaced(const RectTransform& a_child, Box2 a_expected) {
    const Box2 box = Placed(a_child);
    EXPECT_NEAR(box.x, a_expected.x, 1e-3) << a_child.GetGameObject()->GetName();
    EXPECT_NEAR(box.y, a_expected.y, 1e-3) << a_child.GetGameObject()->GetName();
    EXPECT_NEAR(box.width, a_expected.width, 1e-3) << a_child.GetGameObject()->GetName();
    EXPECT_NEAR(box.height, a_expected.height, 1e-3) << a_child.GetGameObject()->GetName();
}

class Layouts : public UiTest {
protected:
    Layouts() {
        m_panel = Node("Panel", nullptr, {}, {300, 100});
        // With its pivot at the top-left corner, the panel's local origin is where Box2 measures
        // from.
        m_panel->SetPivot({0, 1});
    }
    // Adds a child whose widths are chosen by the test and whose heights are fixed at minimum 20
    // and preferred 30. Its own 10 x 10 size differs from the sizes expected, so a child the group
    // failed to size would show up.
    RectTransform* Child(const std::string& a_name, float a_min, float a_preferred, float a_flexible) {
        RectTransform* child = Node(a_name, m_panel, {}, {10, 10});
        auto* element = child->GetGameObject()->AddComponent<LayoutElement>();
        element->SetMinWidth(a_min);
        element->SetPreferredWidth(a_preferred);
        element->SetFlexibleWidth(a_flexible);
        element->SetMinHeight(20);
        element->SetPreferredHeight(30);
        return child;
    }
    RectTransform* m_panel = nullptr;
};

TEST_F(Layouts, AHorizontalGroupGrowsChildrenFromMinimumTowardPreferredThenByFlexibleShares) {
    auto* group = m_panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 20, 5, 5});
    group->SetSpacing(10);
    // Forced expansion is on unless turned off. Without it the spare width follows the flexible
    // shares alone, and the heights stay at the preferred 30 instead of filling the 90 inside the
    // padding.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", 50, 100, 1);
    RectTransform* b = Child("B", 50, 50, 3);
    // Preferred total: 10 + 100 + 10 + 50 + 20 = 190; 110 left over, shared 1 : 3.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*m_panel);
    // A gets 100 + 110 / 4 = 127.5 and B gets 50 + 110 * 3 / 4 = 132.5. B starts at 10 + 127.5 +
    // 10 = 147.5 and ends at 280, just before the right padding of 20.
    ExpectPlaced(*a, {10, -5, 127.5f, 30});
    ExpectPlaced(*b, {147.5f, -5, 132.5f, 30});

    // Too narrow for both preferred sizes: each goes the same part of the way from its minimum.
    // 170 wide: minimum total 140, preferred 190, so each child goes 0.6 of its way to its preferred size.
    m_panel->SetSizeDelta({170, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*m_panel);
    // A goes from 50 to 50 + 0.6 * 50 = 80. B's minimum equals its preferred width, so it stays at
    // 50.
    EXPECT_NEAR(Placed(*a).width, 80, 1e-3);
    EXPECT_NEAR(Placed(*b).width, 50, 1e-3);
    // The totals come from the children, spacing and padding, so the narrower panel does not
    // change them.
    EXPECT_NEAR(group->GetPreferredWidth(), 190, 1e-3);
    EXPECT_NEAR(group->GetMinWidth(), 140, 1e-3);
}

TEST_F(Layouts, AlignmentPlacesChildrenTheGroupDoesNotStretch) {
    auto* group = m_panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    // With control off, the group moves the children but leaves them the sizes they were created
    // with. Forced expansion is off too, so the spare 46 pixels of height stay together above A.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(4);
    group->SetChildAlignment(ETextAnchor::LowerRight);
    RectTransform* a = Node("A", m_panel, {}, {40, 20});
    RectTransform* b = Node("B", m_panel, {}, {60, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*m_panel);
    // 54 high in a 100-high panel, at its bottom; each child against the right edge.
    ExpectPlaced(*a, {260, -46, 40, 20});
    // B's top is A's top less A's height and the spacing: -46 - 20 - 4 = -70.
    ExpectPlaced(*b, {240, -70, 60, 30});
}

// The group keeps its defaults here. Preferred widths take 40 + 60 = 100 of 300, and the other 200
// is split evenly although neither child asks for a flexible share: 140 and 160. Both heights
// become the panel's 100 rather than the preferred 30.
TEST_F(Layouts, ForcedExpansionSharesTheRestEvenlyAndControlledHeightsFillTheGroup) {
    m_panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = Child("A", 0, 40, -1);
    RectTransform* b = Child("B", 0, 60, -1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*m_panel);
    ExpectPlaced(*a, {0, 0, 140, 100});
    ExpectPlaced(*b, {140, 0, 160, 100});
}

TEST_F(Layouts, IgnoredAndInactiveChildrenAreLeftOut) {
    m_panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
    RectTransform* a = Child("A", 0, 50, 0);
    RectTransform* hidden = Child("Hidden", 0, 50, 0);
    RectTransform* free = Child("Free", 0, 50, 0);
    RectTransform* b = Child("B", 0, 50, 0);
    hidden->GetGameObject()->SetActive(false);
    free->GetGameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    free->SetAnchoredPosition({7, 7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*m_panel);
    EXPECT_NEAR(Placed(*a).x, 0, 1e-3);
    // B follows A directly at 50; counting either of the two children between them would push it
    // to 100.
    EXPECT_NEAR(Placed(*b).x, 50, 1e-3);
    // An ignored child keeps the position it was given before the solve.
    EXPECT_EQ(free->GetAnchoredPosition(), (Vector2{7, 7}));
}

// One arrangement of five equal cells and where three of them must land, columns counted from the
// left and rows from the top.
struct GridCase {
    EGridCorner corner;
    EGridAxis axis;
    EGridConstraint constraint;
    int count;
    // Cell column and row of children 0, 1 and 4.
    int cells[3][2];
};

// Adds the test parameter to the panel set up by Layouts.
class Grids : public Layouts, public ::testing::WithParamInterface<GridCase> {};

TEST_P(Grids, CellsFillFromTheStartCornerAlongTheStartAxis) {
    const GridCase& c = GetParam();
    auto* grid = m_panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({40, 20});
    grid->SetSpacing({10, 5});
    // The corner decides which cell is filled first, not where the block of cells lies. From the
    // upper right, child 0 lands in column 4 at x 200, not against the panel's right edge at 260.
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetConstraint(c.constraint);
    // Takes effect with a fixed column or row count; the flexible cases still put all five cells
    // in one row.
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> children;
    for (int i = 0; i < 5; ++i)
        children.push_back(Node("Cell" + std::to_string(i), m_panel));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*m_panel);
    // Children 0 and 1 show the starting corner and the direction of filling; child 4 shows where
    // the cells wrap.
    const int picks[3] = {0, 1, 4};
    for (int k = 0; k < 3; ++k) {
        const Box2 box = Placed(*children[static_cast<size_t>(picks[k])]);
        EXPECT_NEAR(box.width, 40, 1e-3);
        // A cell and its gap take 50 across and 25 down. With two fixed columns from the upper
        // left, child 4 is in column 0, row 2, so x is 0 and y is -50.
        EXPECT_NEAR(box.x, c.cells[k][0] * 50.0f, 1e-3) << "child " << picks[k];
        EXPECT_NEAR(box.y, -c.cells[k][1] * 25.0f, 1e-3) << "child " << picks[k];
    }
}

// A 300 x 100 panel takes 6 columns of 40 + 10 and 4 rows of 20 + 5; 5 children use one row of 5, unless
// the count is fixed at 2 columns (3 rows) or 2 rows (3 columns).
INSTANTIATE_TEST_SUITE_P(
    Layouts, Grids,
    ::testing::Values(
        GridCase{EGridCorner::UpperLeft, EGridAxis::Horizontal, EGridConstraint::Flexible, 5, {{0, 0}, {1, 0}, {4, 0}}},
        GridCase{
            EGridCorner::UpperRight, EGridAxis::Horizontal, EGridConstraint::Flexible, 5, {{4, 0}, {3, 0}, {0, 0}}},
        GridCase{EGridCorner::UpperLeft,
                 EGridAxis::Horizontal,
                 EGridConstraint::FixedColumnCount,
                 5,
                 {{0, 0}, {1, 0}, {0, 2}}},
        GridCase{EGridCorner::LowerLeft,
                 EGridAxis::Horizontal,
                 EGridConstraint::FixedColumnCount,
                 5,
                 {{0, 2}, {1, 2}, {0, 0}}},
        GridCase{
            EGridCorner::UpperLeft, EGridAxis::Vertical, EGridConstraint::FixedRowCount, 5, {{0, 0}, {0, 1}, {2, 0}}}));

TEST_F(Layouts, AFitterSizesItsRectangleToItsGroupsPreferredSize) {
    // Both anchors sit at one point, so the rectangle's size is its own and not stretched with a
    // parent.
    m_panel->SetAnchorMin({0, 1});
    m_panel->SetAnchorMax({0, 1});
    auto* group = m_panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({2, 2, 3, 3});
    group->SetSpacing(5);
    auto* fitter = m_panel->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(EFitMode::PreferredSize);
    fitter->SetHorizontalFit(EFitMode::MinSize);
    Child("A", 30, 100, 0);
    Child("B", 60, 100, 0);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*m_panel);
    // Along the group's axis the children add up: two preferred heights of 30, the spacing and the
    // padding make 71.
    EXPECT_NEAR(m_panel->GetRect().height, 3 + 30 + 5 + 30 + 3, 1e-3);
    // Across the axis the widest child counts, not the sum: the larger minimum, 60, plus padding
    // makes 64.
    EXPECT_NEAR(m_panel->GetRect().width, 2 + 60 + 2, 1e-3);
}

TEST_F(Layouts, TheFrameSolvesALayoutOnlyWhenSomethingInItChanged) {
    // Under the root the panel takes part in frames, so nothing here asks for a solve directly.
    m_panel->SetParent(Root(), false);
    m_panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
    RectTransform* a = Child("A", 0, 50, 0);
    // Two frames let the changes made while building the scene be solved before the count is read.
    Frame();
    Frame();
    // The counter belongs to the rebuilder, not to this panel, so the test compares against this
    // reading instead of expecting a fixed number.
    const std::uint64_t settled = LayoutRebuilder::GetRebuildCount();
    Frame();
    EXPECT_EQ(LayoutRebuilder::GetRebuildCount(), settled) << "nothing changed";

    a->GetGameObject()->GetComponent<LayoutElement>()->SetPreferredWidth(70);
    RectTransform* b = Child("B", 0, 50, 0);
    Frame();
    EXPECT_EQ(LayoutRebuilder::GetRebuildCount(), settled + 1) << "two changes, one solve";
    // The single solve took in both changes: B starts where A's new width of 70 ends.
    EXPECT_NEAR(Placed(*b).x, 70, 1e-3);

    b->GetGameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(LayoutRebuilder::GetRebuildCount(), settled + 2) << "a child left";
    // One more frame shows that the inactive child does not cause a solve again and again.
    Frame();
    EXPECT_EQ(LayoutRebuilder::GetRebuildCount(), settled + 2);
}

}  // namespace
}  // namespace korvane::test
