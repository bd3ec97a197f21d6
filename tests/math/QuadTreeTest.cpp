/*
 * Builds quadtrees through the shared QTreeManager and checks splitting, lookup, node reuse,
 * obstacle keys and borders, then tests the overlap rules of circles and rectangles. Elements go
 * into the manager's list first; Build then creates a root and inserts that list, so an element
 * added later is not in the tree until the next Build. Positions and sizes passed through Raw are
 * thousandths, while InitRect takes whole units. The manager outlives each test, so the fixture
 * resets it on both sides.
 */
#include <gtest/gtest.h>

#include "base/ErrorLog.h"
#include "math/spatial/Geometry.h"
#include "math/spatial/QTreeManager.h"

using namespace korvane::QuadTree;
using korvane::QMath::LFloat;

namespace {
LFloat Raw(int32_t a_raw) {
    return LFloat::FromRaw(a_raw);
}

// Sizes are raw thousandths: the default 200 gives a square of 0.2 units that reaches 100 to each
// side of its centre.
std::shared_ptr<QTreeElement> Element(int32_t a_x, int32_t a_y, int32_t a_size = 200) {
    auto element = std::make_shared<QTreeElement>();
    element->width = Raw(a_size);
    element->height = Raw(a_size);
    element->UpdatePosition(a_x, a_y);
    return element;
}

// Copies only the first count entries, so the comparisons never look at unused slots of the list.
std::vector<int32_t> GetQuadrants(const QTree& a_node, const QTreeElement& a_target) {
    const QuadrantList list = QTreeManager::GetTargetQuadrantIndex(a_node, a_target);
    return {list.items.begin(), list.items.begin() + list.count};
}

class QuadTree : public ::testing::Test {
protected:
    QTreeManager& manager = QTreeManager::Insatnce();
    std::shared_ptr<QTree> root;

    void SetUp() override { manager.Init(); }
    // Clear gives the tree's nodes back to the pool before Init resets the manager. The root is
    // null when a test built no tree or let go of it.
    void TearDown() override {
        if (root) {
            root->Clear();
        }
        manager.Init();
    }
    /// A 16 × 16 root centred on the origin.
    void Build(int32_t a_depth = 0) {
        root = manager.CreateQTreeRoot(a_depth);
        root->InitRect(0, 0, 16, 16);
        // The manager gets a plain pointer; the fixture's shared pointer is what keeps the root
        // alive.
        manager.InsertQTree(root.get());
    }
};
}  // namespace

TEST_F(QuadTree, LeafSplitsOnlyPastSixteenElementsAndNeverAtDepthEight) {
    // Centres run from x = 1000 to 5500 with y = 1000, so all sixteen lie wholly in the right top
    // quadrant.
    for (int i = 0; i < 16; ++i) {
        manager.AddNode(Element(1000 + i * 300, 1000));
    }
    Build();
    EXPECT_TRUE(root->isLeaf);
    // Clearing the tree leaves the manager's element list alone: the next Build inserts the same
    // sixteen elements plus the new one, seventeen in all.
    root->Clear();
    manager.AddNode(Element(-3000, -3000));
    Build();
    ASSERT_FALSE(root->isLeaf);
    EXPECT_EQ(root->childCount, 0);
    EXPECT_TRUE(root->childList->empty());
    EXPECT_EQ(root->childNodes[static_cast<size_t>(QuadrantType::RT)]->childCount, 16);
    EXPECT_EQ(root->childNodes[static_cast<size_t>(QuadrantType::LB)]->childCount, 1);
    EXPECT_EQ(root->childNodes[static_cast<size_t>(QuadrantType::RT)]->depth, 1);
    root->Clear();

    manager.Init();
    // Forty elements at one spot could never be separated by splitting, so the depth limit is what
    // ends the division.
    for (int i = 0; i < 40; ++i) {
        manager.AddNode(Element(1000, 1000));
    }
    Build(8);
    EXPECT_TRUE(root->isLeaf);
    EXPECT_EQ(root->childCount, 40);
}

TEST_F(QuadTree, StraddlingElementIsStoredInEachQuadrantAndFoundOnce) {
    // Fifteen elements here, one at the lower left and the centre one make seventeen, just enough
    // to split the root.
    for (int i = 0; i < 15; ++i) {
        manager.AddNode(Element(4000 + (i % 4) * 500, 4000 + (i / 4) * 500));
    }
    manager.AddNode(Element(-4000, -4000));
    // At 1000 wide it spans -500 to 500 on both axes, so it crosses both centre lines and belongs
    // to all four children.
    const auto centre = Element(0, 0, 1000);
    manager.AddNode(centre);
    Build();
    ASSERT_FALSE(root->isLeaf);
    for (const std::shared_ptr<QTree>& child : root->childNodes) {
        EXPECT_NE(std::find(child->childList->begin(), child->childList->end(), centre), child->childList->end());
    }
    // The search square also crosses both centre lines, so the search meets the centre element in
    // four lists and has to drop the repeats.
    const auto found = manager.FindTargetAroundObjs(root.get(), *Element(0, 0, 400));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::count(found->begin(), found->end(), centre), 1);
    EXPECT_EQ(found->front(), centre) << "LT is searched first";
    // Outside the root entirely.
    EXPECT_EQ(manager.FindTargetAroundObjs(root.get(), *Element(20000, 0)), nullptr);
    EXPECT_EQ(manager.FindTargetAroundObjs(nullptr, *centre), nullptr);
}

TEST_F(QuadTree, LeafAnswersWithItsOwnListWhichSurvivesClear) {
    manager.AddNode(Element(1000, 1000));
    Build();
    // This is the node's own list and not a snapshot, so a caller that keeps the pointer sees it
    // emptied when the node is cleared.
    const auto list = manager.FindTargetAroundObjs(root.get(), *Element(-7000, -7000));
    EXPECT_EQ(list, root->childList) << "a leaf gives its live list, whatever the target";
    const korvane::ErrorLogCapture errors;
    root->Clear();
    root->Clear();
    EXPECT_TRUE(errors.Lines().empty()) << "the second clear never reaches the pool";
    EXPECT_TRUE(list->empty());
    // The node went back to the pool once: the next two roots are different nodes.
    const std::shared_ptr<QTree> first = manager.CreateQTreeRoot(0);
    const std::shared_ptr<QTree> second = manager.CreateQTreeRoot(0);
    EXPECT_NE(first, second);
    first->Clear();
    second->Clear();
    // The pool may already have handed this node out again as first or second, so it is dropped
    // here to keep TearDown from clearing it once more.
    root.reset();
    // A node that never came from the pool is never handed out by it.
    QTree own;
    own.InitRect(0, 0, 4, 4);
    own.Clear();
    // The node lives on the stack. If the pool took it, a later root could point at memory that
    // ended with this test.
    manager.ReleaseNode(own);
    const std::shared_ptr<QTree> next = manager.CreateQTreeRoot(0);
    EXPECT_NE(next.get(), &own);
    next->Clear();
}

TEST_F(QuadTree, QuadrantsComeInTheOrderLeftTopLeftBottomRightTopRightBottom) {
    QTree node;
    node.InitRect(0, 0, 4, 4);
    const auto everywhere = GetQuadrants(node, *Element(0, 0, 1000));
    // The numbers are the quadrant codes: 0 is left top, 3 left bottom, 1 right top and 2 right
    // bottom.
    EXPECT_EQ(everywhere, (std::vector<int32_t>{0, 3, 1, 2}));
    EXPECT_EQ(GetQuadrants(node, *Element(1000, -1000)), (std::vector<int32_t>{2}));
    // The centre lines count as left and bottom.
    EXPECT_EQ(GetQuadrants(node, *Element(-100, -100)), (std::vector<int32_t>{3}));
    // This square spans 0 to 200 on both axes. Its low edges lie on the centre lines, which count
    // as left and bottom, so it belongs to all four quadrants.
    EXPECT_EQ(GetQuadrants(node, *Element(100, 100)), (std::vector<int32_t>{0, 3, 1, 2}));
    // An element without size on the crossing point is only left and bottom, since right and top
    // need a position strictly past the lines.
    EXPECT_EQ(GetQuadrants(node, *Element(0, 0, 0)), (std::vector<int32_t>{3}));
    // Touching the node's edge is still inside.
    EXPECT_TRUE(QTreeManager::GetTargetQuadrantIndex(node, *Element(2100, 0)).inside);
    // The low edge is 2101 - 100 = 2001, one thousandth past the node's edge at 2000.
    EXPECT_FALSE(QTreeManager::GetTargetQuadrantIndex(node, *Element(2101, 0)).inside);
}

TEST_F(QuadTree, ObstacleKeysKeepTheFirstElementAndAnswerMinusOneWhenUnknown) {
    auto first = Element(2000, 3000);
    first->UpdateStrPos();
    first->type = 1;
    auto second = Element(2000, 3000);
    second->UpdateStrPos();
    second->type = 2;
    manager.AddNode(first);
    // The key is already taken, so the element joins the list but the key keeps leading to the
    // first one.
    manager.AddNode(second);
    EXPECT_EQ(first->strPos, "2000_3000");
    EXPECT_EQ(manager.GetObstacle("2000_3000"), first);
    EXPECT_EQ(manager.GetObstacleType("9_9"), -1);
    EXPECT_EQ(manager.IsPlotInBoomRange(*Element(2000, 3000)), first);
    // Removing the second removes the key it shares with the first.
    manager.RemoveNode(second);
    EXPECT_FALSE(manager.IsObstacle("2000_3000"));
    EXPECT_EQ(second->strPos, "");
    // The list is separate from the keys: the first element is still in it although its key is
    // gone.
    EXPECT_EQ(manager.m_listQTreeElement.size(), 1U);
}

TEST_F(QuadTree, BorderIsAWholeUnitRectangleAtARawPosition) {
    // Width 2 and height 3 are whole units, the centre is raw: 1500 ± 1000 gives 500 to 2500, and
    // 2500 ± 1500 gives 1000 to 4000.
    const auto border = manager.CreateBorder(7, 2, 3, 1500, 2500);
    EXPECT_EQ(border->min_x._val, 500);
    EXPECT_EQ(border->max_x._val, 2500);
    EXPECT_EQ(border->min_y._val, 1000);
    EXPECT_EQ(border->max_y._val, 4000);
    EXPECT_EQ(border->strPos, "");
    EXPECT_EQ(border->nearObs, std::vector<bool>(4, false));
    EXPECT_EQ(border->type, 4);
    EXPECT_EQ(border->entityType, 9);
    const auto* shape = dynamic_cast<const Rectangle*>(border->shape.get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->xMin._val, 500);
    // The shape lies in the x-z plane, so the element's y extent becomes its z extent.
    EXPECT_EQ(shape->zMax._val, 4000);
    // CreateBorder only makes the element; it does not add it to the manager's list.
    EXPECT_TRUE(manager.m_listQTreeElement.empty());
    // There are four neighbour flags, so 3 is the last valid index.
    EXPECT_THROW(border->UpdateObs(4, true), std::out_of_range);
}

TEST_F(QuadTree, BlocksAreHandedToTheGrassRegistryInOrder) {
    std::vector<int32_t> bound;
    manager.onBindNodeToBlock = [&](QTreeElement& a_element) { bound.push_back(a_element.guid); };
    for (int32_t kind : {1, 0, 2, 9}) {
        auto element = Element(0, 0);
        element->entityType = kind;
        element->guid = kind * 10;
        manager.AddNode(element);
    }
    manager.BindNodeToBlock();
    // Only the elements of entity type 1 and 2 are handed over, in the order they were added; 0
    // and 9 are passed by.
    EXPECT_EQ(bound, (std::vector<int32_t>{10, 20}));
    // The callback refers to a local vector, and the manager lives on after this test, so it must
    // not keep it.
    manager.onBindNodeToBlock = nullptr;
}

namespace {
std::shared_ptr<Circle> MakeCircle(int32_t a_x, int32_t a_z, int32_t a_r) {
    auto circle = std::make_shared<Circle>();
    circle->Init(Raw(a_r), {}, {});
    circle->x = Raw(a_x);
    circle->z = Raw(a_z);
    return circle;
}
std::shared_ptr<Rectangle> MakeRect(int32_t a_x, int32_t a_z, int32_t a_w, int32_t a_h, int32_t a_rotation = 0) {
    auto rect = std::make_shared<Rectangle>();
    rect->x = Raw(a_x);
    rect->z = Raw(a_z);
    // Init works out the box from the centre, so x and z have to be set before it.
    rect->Init(Raw(a_w), Raw(a_h), Raw(a_rotation));
    return rect;
}
}  // namespace

TEST(Geometry, CirclesOverlapStrictlyAndNameTheSideOfTheSecond) {
    struct Case {
        int32_t x;
        int32_t z;
        bool overlap;
        int32_t index;
    };
    // The index gives the side on which the second circle lies: 1 for -z, 2 for -x, 3 for +z, 4
    // for +x and 0 without overlap. The radii add up to 1000, so a distance of exactly 1000
    // misses, while (707, 707) is about 999.8 away and overlaps; that near diagonal is reported as
    // +z.
    const Case cases[] = {{0, 900, true, 3},  {900, 0, true, 4},   {0, -900, true, 1},
                          {-900, 0, true, 2}, {0, 1000, false, 0}, {707, 707, true, 3}};
    for (const Case& c : cases) {
        const GeometryResult result =
            Geometry::ShapCoincide(MakeCircle(0, 0, 500).get(), MakeCircle(c.x, c.z, 500).get());
        EXPECT_EQ(result.result, c.overlap) << c.x << ", " << c.z;
        EXPECT_EQ(result.index, c.index) << c.x << ", " << c.z;
    }
}

TEST(Geometry, RectanglesTouchingOverlapAndACircleFirstNeverDoes) {
    EXPECT_TRUE(Geometry::ShapCoincide(MakeRect(0, 0, 2000, 2000).get(), MakeRect(2000, 0, 2000, 2000).get()).result);
    EXPECT_FALSE(Geometry::ShapCoincide(MakeRect(0, 0, 2000, 2000).get(), MakeRect(2001, 0, 2000, 2000).get()).result);
    // The order of the arguments matters: a circle in the very centre of the rectangle gives no
    // overlap when it comes first. Callers have to pass the rectangle first.
    EXPECT_FALSE(Geometry::ShapCoincide(MakeCircle(0, 0, 500).get(), MakeRect(0, 0, 2000, 2000).get()).result);
    EXPECT_FALSE(Geometry::ShapCoincide(nullptr, MakeRect(0, 0, 2000, 2000).get()).result);
    // The circle's lowest point, 1500 - 500, meets the rectangle's edge at 1000. Unlike two
    // circles, this pair overlaps on mere contact.
    const GeometryResult touching =
        Geometry::ShapCoincide(MakeRect(0, 0, 2000, 2000).get(), MakeCircle(0, 1500, 500).get());
    EXPECT_TRUE(touching.result);
    EXPECT_EQ(touching.index, 3) << "the circle lies toward +z of the rectangle";
    EXPECT_EQ(Geometry::ShapCoincide(MakeRect(0, 0, 2000, 2000).get(), MakeCircle(1400, 0, 500).get()).index, 4);
    // The bounding boxes overlap, but the corner (1000, 1000) is about 566 from the circle's
    // centre, more than its radius of 500.
    EXPECT_FALSE(Geometry::ShapCoincide(MakeRect(0, 0, 2000, 2000).get(), MakeCircle(1400, 1400, 500).get()).result);
}

TEST(Geometry, TurnedRectangleKeepsItsTwoCornerBox) {
    const auto plain = MakeRect(1000, 2000, 2000, 1000);
    EXPECT_EQ(plain->xMin._val, 0);
    EXPECT_EQ(plain->xMax._val, 2000);
    EXPECT_EQ(plain->zMin._val, 1500);
    EXPECT_EQ(plain->zMax._val, 2500);
    // The clip is the angle of (W, H) from +z: table entry round(atan2(127, 63) × 10000) = 11103, so
    // 1.110 radians, times 57.288.
    EXPECT_EQ(plain->clip._val, 63589);
    // A quarter turn swaps the extents.
    const auto quarter = MakeRect(0, 0, 2000, 1000, 1571);
    // The rotation is in thousandths of a radian, so 1571 is about a quarter turn.
    EXPECT_EQ(quarter->xMin._val, -500);
    EXPECT_EQ(quarter->xMax._val, 500);
    EXPECT_EQ(quarter->zMin._val, -1000);
    EXPECT_EQ(quarter->zMax._val, 1000);
    // A half turn flips both pairs, and the max step then keeps the smaller value: the box collapses.
    const auto half = MakeRect(0, 0, 2000, 1000, 3142);
    EXPECT_EQ(half->xMin._val, -1000);
    EXPECT_EQ(half->xMax._val, -1000);
    EXPECT_EQ(half->zMin._val, -500);
    EXPECT_EQ(half->zMax._val, -500);
}
