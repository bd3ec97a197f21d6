/*
 * Checks how anchors, pivot, size delta and anchored position together make a rectangle, and how
 * screen points are carried back into one. Each test starts from a fixture with a 400 x 200 parent
 * at the origin and one child, changes a few values and reads the results straight away, without
 * running a frame. The camera test is the exception: it needs a frame so that the camera knows the
 * screen's size before points are converted.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

namespace korvane::test {
namespace {

void ExpectRect(const Rect& a_rect, float a_x, float a_y, float a_width, float a_height) {
    EXPECT_FLOAT_EQ(a_rect.x, a_x);
    EXPECT_FLOAT_EQ(a_rect.y, a_y);
    EXPECT_FLOAT_EQ(a_rect.width, a_width);
    EXPECT_FLOAT_EQ(a_rect.height, a_height);
}

class RectMaths : public UiTest {
protected:
    RectMaths() {
        // A 400 x 200 parent with its pivot at its lower-left corner: its rectangle runs from (0, 0).
        m_parent = Node("Parent", nullptr, {}, {400, 200});
        m_parent->SetPivot({0, 0});
        // The child keeps its default anchors and pivot, which centre it on the parent's middle,
        // (200, 100); several tests count on that.
        m_child = Node("Child", m_parent);
    }
    RectTransform* m_parent = nullptr;
    RectTransform* m_child = nullptr;
};

TEST_F(RectMaths, AnchorsPivotAndSizePlaceTheRectangle) {
    // Anchored at the parent's middle, 100 x 50, pivot at its top-right, 10 right and 20 up of the anchor.
    m_child->SetAnchorMin({0.5f, 0.5f});
    m_child->SetAnchorMax({0.5f, 0.5f});
    m_child->SetPivot({1, 1});
    m_child->SetSizeDelta({100, 50});
    m_child->SetAnchoredPosition({10, 20});
    ExpectRect(m_child->GetRect(), -100, -50, 100, 50);
    // The anchor lies at (200, 100), so the pivot comes to 200 + 10 and 100 + 20. The offsets run
    // from that anchor to the corners: 10 - 100 = -90 and 20 - 50 = -30 for the lower-left one.
    EXPECT_FLOAT_EQ(m_child->GetLocalPosition().x, 210);
    EXPECT_FLOAT_EQ(m_child->GetLocalPosition().y, 120);
    EXPECT_EQ(m_child->GetOffsetMin(), (Vector2{-90, -30}));
    EXPECT_EQ(m_child->GetOffsetMax(), (Vector2{10, 20}));

    // Stretched over the parent's right half with a 5-unit margin all round.
    m_child->SetAnchorMin({0.5f, 0});
    m_child->SetAnchorMax({1, 1});
    // Setting both offsets replaces the size and position from above. The anchors span x 200 to
    // 400 and y 0 to 200, and 5 off each side leaves 190 x 190.
    m_child->SetOffsetMin({5, 5});
    m_child->SetOffsetMax({-5, -5});
    EXPECT_FLOAT_EQ(m_child->GetRect().width, 190);
    EXPECT_FLOAT_EQ(m_child->GetRect().height, 190);
    const auto corners = m_child->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 205);  // lower-left
    EXPECT_FLOAT_EQ(corners[0].y, 5);
    EXPECT_FLOAT_EQ(corners[2].x, 395);  // upper-right
    EXPECT_FLOAT_EQ(corners[2].y, 195);
}

TEST_F(RectMaths, AChildFollowsItsParentsSizeAndKeepsItsAnchoredPosition) {
    m_child->SetAnchorMin({1, 0});
    m_child->SetAnchorMax({1, 1});
    m_child->SetPivot({1, 0.5f});
    // On a stretched axis the size delta is added to the anchors' span: 200 - 20 = 180 high, then
    // 100 - 20 = 80 once the parent is 100 high. The x anchors coincide, so the width stays 50.
    m_child->SetSizeDelta({50, -20});
    m_child->SetAnchoredPosition({-10, 0});
    ExpectRect(m_child->GetRect(), -50, -90, 50, 180);
    m_parent->SetSizeDelta({600, 100});
    ExpectRect(m_child->GetRect(), -50, -40, 50, 80);
    EXPECT_FLOAT_EQ(m_child->GetLocalPosition().x, 590);
    EXPECT_FLOAT_EQ(m_child->GetLocalPosition().y, 50);
    EXPECT_EQ(m_child->GetAnchoredPosition(), (Vector2{-10, 0}));
}

TEST_F(RectMaths, APositionSetThroughThePlainTransformMovesTheAnchoredPosition) {
    m_child->SetAnchoredPosition({0, 0});
    m_child->SetLocalPosition({250, 130, 0});
    EXPECT_EQ(m_child->GetAnchoredPosition(), (Vector2{50, 30}));
    m_parent->SetSizeDelta({200, 200});
    EXPECT_FLOAT_EQ(m_child->GetLocalPosition().x, 150);
}

TEST_F(RectMaths, EdgeInsetsAndSizesAlongAxes) {
    m_child->SetPivot({0.5f, 0.5f});
    m_child->SetInsetAndSizeFromParentEdge(ERectEdge::Left, 20, 60);
    // The inset is measured inward from the named edge: 10 below the top at 200 puts the upper
    // side at 190, and a height of 30 puts the lower one at 160. The x values set by the call
    // before must stay as they are.
    m_child->SetInsetAndSizeFromParentEdge(ERectEdge::Top, 10, 30);
    const auto corners = m_child->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 20);
    EXPECT_FLOAT_EQ(corners[2].x, 80);
    EXPECT_FLOAT_EQ(corners[2].y, 190);
    EXPECT_FLOAT_EQ(corners[0].y, 160);
    m_child->SetInsetAndSizeFromParentEdge(ERectEdge::Right, 0, 100);
    EXPECT_FLOAT_EQ(m_child->GetWorldCorners()[2].x, 400);
    m_child->SetAnchorMin({0, 0});
    m_child->SetAnchorMax({0.5f, 1});
    // The anchors now span 200 units, half of 400, so a width of 150 is stored as a size delta of
    // 150 - 200 = -50.
    m_child->SetSizeWithCurrentAnchors(ERectAxis::Horizontal, 150);
    EXPECT_FLOAT_EQ(m_child->GetRect().width, 150);
    EXPECT_FLOAT_EQ(m_child->GetSizeDelta().x, -50);
}

TEST_F(RectMaths, ScaledAndRotatedParentsMoveTheWorldCorners) {
    m_parent->SetLocalScale({2, 2, 1});
    m_parent->SetLocalEulerAngles({0, 0, 90});
    m_child->SetSizeDelta({10, 20});
    m_child->SetAnchoredPosition({0, 0});
    // The child's lower-left corner is (195, 90) in the parent; turned a quarter left and doubled.
    const Vector3 corner = m_child->GetWorldCorners()[0];
    // (195, 90) doubled is (390, 180), and a quarter turn to the left maps (x, y) to (-y, x).
    EXPECT_NEAR(corner.x, -180, 1e-3);
    EXPECT_NEAR(corner.y, 390, 1e-3);
}

TEST_F(RectMaths, ZeroSizesGiveNoNaN) {
    m_parent->SetSizeDelta({0, 0});
    m_parent->SetLocalScale({0, 0, 0});
    m_child->SetAnchorMin({0, 0});
    m_child->SetAnchorMax({1, 1});
    m_child->SetSizeDelta({0, 0});
    for (const Vector3& corner : m_child->GetWorldCorners())
        EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
    // With a scale of zero the parent's transform has no inverse, yet a point must come back and
    // be finite. The NaN point below must count as outside.
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_child, {10, 10}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_TRUE(std::isfinite(local->x) && std::isfinite(local->y));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*m_child, {NAN, 10}, nullptr));
}

TEST_F(RectMaths, ScreenPointsMeetRectanglesThroughEveryKindOfCamera) {
    m_child->SetSizeDelta({2, 2});
    m_child->SetAnchoredPosition({0, 0});
    m_parent->SetAnchoredPosition({0, 0});
    m_parent->SetLocalPosition({-200, -100, 0});  // the child's centre at the world origin

    // On the overlay a screen pixel is a world unit.
    m_parent->SetLocalPosition({-200 + 80, -100 + 60, 0});
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_child, {81, 60.5f}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 1, 1e-4);
    EXPECT_NEAR(local->y, 0.5f, 1e-4);
    m_parent->SetLocalPosition({-200, -100, 0});

    // An orthographic camera 10 in front, 2 units high on a 120-pixel screen: 60 pixels a unit.
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    Frame();  // tells the cameras the screen's size
    local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_child, {80 + 30, 60 - 60}, camera);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 0.5f, 1e-4);
    EXPECT_NEAR(local->y, -1, 1e-4);
    // The 2 x 2 child reaches 60 pixels to each side of x 80, so 59 is inside and 61 outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*m_child, {80 + 59, 60}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*m_child, {80 + 61, 60}, camera));
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, {1, 0, 0});
    EXPECT_NEAR(screen.x, 140, 1e-3);

    // A perspective camera of 90 degrees 1 away sees 2 units over the screen's height: 60 pixels a unit.
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    cameraObject->GetTransform()->SetPosition({0, 0, -1});
    local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_child, {80 + 30, 60 + 30}, camera);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 0.5f, 1e-3);
    EXPECT_NEAR(local->y, 0.5f, 1e-3);

    // A rectangle seen edge-on takes no point.
    m_child->SetLocalEulerAngles({0, 90, 0});
    // Turned 90 degrees about y, the rectangle's plane contains the ray through the screen's
    // centre, so there is no single crossing point to return.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_child, {80, 60}, camera));
}

}  // namespace
}  // namespace korvane::test
