/*
 * Drives a banner widget that lines up copies of an item in a scroll rect, glides to the chosen
 * one and enlarges it. The fixture builds the scroll area, row and item template, and its
 * callbacks collect indexes in selected and visible. Tests then pass time by running frames or
 * send pointer events, and compare those lists with the content's position and the items' scale.
 * Reports of a choice arrive during a frame, so a test has to run one before reading selected.
 */
#include <string>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/GuiObject.h"
#include "ui/GuiTypes.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/GuiBannerScrollView.h"

namespace korvane::test {
namespace {

/// A banner 600 wide across the 160 x 120 screen, its content in a row with a spacing of 20, and an
/// item template 200 wide. Frames are 0.02 s.
class Banner : public UiTest {
protected:
    Banner() {
        RegisterGuiTypes();
        m_world.SetFixedFrameTime(0.02);
        UiImage* area = Box("Banner", Root(), {0, 0}, {600, 40}, {0.1f, 0.1f, 0.1f, 1});
        scroll = area->GetGameObject()->AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        // Without inertia the content stops where a drag releases it, so the settling that follows
        // starts from a known place.
        scroll->SetInertia(false);
        content = Node("Content", area->GetRectTransform(), {0, 0}, {0, 40});
        row = content->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        row->SetSpacing(20);
        scroll->SetContent(content);
        // The template sits under the root, outside the content, so it is not among the children
        // that the tests count.
        RectTransform* item = Node("Item", Root(), {0, -50}, {200, 40});
        item->GetGameObject()->AddComponent<GuiObject>();
        banner = area->GetGameObject()->AddComponent<GuiBannerScrollView>();
        banner->child = item->GetGameObject()->GetComponent<GuiObject>();
        banner->SetID(7);
        banner->SetOnSelect([this](GuiObject*, int a_index, int a_id) {
            EXPECT_EQ(a_id, 7);
            selected.push_back(a_index);
        });
        banner->SetOnVisible([this](GuiObject* a_item, int a_index, int a_extra) {
            EXPECT_NE(a_item, nullptr);
            EXPECT_EQ(a_extra, 0);
            visible.push_back(a_index);
        });
        Frame();
    }

    // Sixty frames of 0.02 s make 1.2 s, which the tests use as time enough for a glide to finish.
    void Frames(int a_count) {
        for (int i = 0; i < a_count; ++i)
            m_world.RunFrame();
    }
    float ContentX() const { return content->GetLocalPosition().x; }
    float ScaleOf(int a_index) const { return content->GetChild(a_index)->GetLocalScale().x; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    HorizontalLayoutGroup* row = nullptr;
    GuiBannerScrollView* banner = nullptr;
    std::vector<int> selected;
    std::vector<int> visible;
};

TEST_F(Banner, ItemsAreMadeInOrderAndGlideToTheChosenOneEnlargingIt) {
    banner->SetCount(3);
    EXPECT_EQ(visible, (std::vector<int>{0, 1, 2}));
    // These are the content positions that centre each item. Half the banner less half an item is
    // 300 - 100 = 200, and each further item lies 200 + 20 = 220 more to the left.
    EXPECT_EQ(banner->GetChildrenPositions(), (std::vector<float>{200, -20, -240}));
    EXPECT_TRUE(scroll->GetEnabled());
    EXPECT_EQ(selected, std::vector<int>{}) << "the first report waits for the next frame";
    Frames(1);
    EXPECT_EQ(selected, (std::vector<int>{0}));

    banner->SetCenterChild(2);
    // Three items have indexes 0 to 2, so 3 is ignored and the glide to 2 goes on.
    banner->SetCenterChild(3);
    Frames(60);
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
    EXPECT_NEAR(ContentX(), -240, 0.01);
    EXPECT_NEAR(ScaleOf(2), 1.3f, 1e-3);
    EXPECT_NEAR(ScaleOf(0), 1, 1e-3);
    EXPECT_EQ(banner->GetCurCenterChildItem(), content->GetChild(2));

    visible.clear();
    banner->SetCount(2);
    EXPECT_EQ(content->GetChildCount(), 2) << "the old items are gone at once";
    EXPECT_EQ(visible, (std::vector<int>{0, 1}));
    banner->SetCount(0);
    EXPECT_EQ(content->GetChildCount(), 2) << "no items changes nothing";
}

TEST_F(Banner, OneItemNeitherScrollsNorScalesAndIsReportedOnce) {
    banner->SetCount(1);
    EXPECT_FALSE(scroll->GetEnabled());
    // Choosing the item that is already current must not add a second report.
    banner->SetCenterChild(0);
    Frames(10);
    EXPECT_EQ(selected, (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(ScaleOf(0), 1);
}

TEST_F(Banner, ADragSettlesOnTheNearestItemAndReportsOnlyAChange) {
    banner->SetCount(3);
    banner->SetCenterChild(0);
    Frames(60);
    ASSERT_NEAR(ContentX(), 200, 0.01);
    selected.clear();

    // The drag starts at the first move; 120 to the left from there puts the content at 80,
    // nearer to item 1 (-20) than to item 0 (200).
    Pointer(EInputEvent::PointerDown, {150, 60});
    Pointer(EInputEvent::PointerMove, {140, 60});
    EXPECT_LT(ScaleOf(0), 1.3f) << "while dragged no item is centred";
    // At 80 the content is 100 away from item 1's position and 120 away from item 0's, so item 1
    // wins.
    Pointer(EInputEvent::PointerMove, {20, 60});
    Pointer(EInputEvent::PointerUp, {20, 60});
    Frames(60);
    EXPECT_EQ(selected, (std::vector<int>{1}));
    EXPECT_NEAR(ContentX(), -20, 0.01);

    selected.clear();
    Pointer(EInputEvent::PointerDown, {80, 60});
    // This move starts the drag and the release comes at the same point, so the content has not
    // travelled and item 1 is still nearest.
    Pointer(EInputEvent::PointerMove, {100, 60});
    Pointer(EInputEvent::PointerUp, {100, 60});
    Frames(60);
    EXPECT_EQ(selected, std::vector<int>{}) << "settling on the same item again reports nothing";
    EXPECT_NEAR(ContentX(), -20, 0.01);
}

TEST_F(Banner, MasksFadeOverTheOtherItemsAndAMismatchSwitchesThemOff) {
    banner->SetCount(3);
    std::vector<UiImage*> masks;
    for (int i = 0; i < 3; ++i) {
        // Masks are children of the items, so they can be made only after SetCount, and they are
        // listed in item order because the index pairs them.
        masks.push_back(Box("Mask" + std::to_string(i), content->GetChild(i), {}, {200, 40}, {1, 1, 1, 0}));
        banner->ChildMasks.push_back({ImageType_Plorvin::Image, masks.back()});
    }
    // Switched on once all three masks are listed, since a frame with a differing number of masks
    // and items turns it off.
    banner->AddMask = true;
    banner->SetCenterChild(1);
    Frames(60);
    EXPECT_NEAR(masks[1]->GetColor().a, 0, 1e-3);
    EXPECT_NEAR(masks[0]->GetColor().a, 0.4f, 1e-3);
    EXPECT_NEAR(masks[2]->GetColor().a, 0.4f, 1e-3);

    // Two masks now face three items. One frame drops the flag, and the next clears the masks
    // still listed, masks[0] among them.
    banner->ChildMasks.pop_back();
    Frames(1);
    EXPECT_FALSE(banner->AddMask);
    Frames(1);
    EXPECT_FLOAT_EQ(masks[0]->GetColor().a, 0) << "without masks on, each is cleared";
}

TEST_F(Banner, WithoutAFittingLayoutThereAreNoPositionsAndADragGoesToZero) {
    // Removed at once, so the vertical group is the sole layout on the content when the items are
    // made.
    World::Current().DestroyImmediate(row);
    content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    banner->SetCount(2);
    EXPECT_TRUE(banner->GetChildrenPositions().empty());
    // Lets the first report after SetCount arrive, so that clearing selected leaves just what the
    // drag causes.
    Frames(1);
    selected.clear();
    Pointer(EInputEvent::PointerDown, {80, 60});
    Pointer(EInputEvent::PointerMove, {120, 60});
    Pointer(EInputEvent::PointerUp, {120, 60});
    Frames(60);
    // With no positions to compare there is no nearest item: the index reported is -1 and the
    // content glides to 0.
    EXPECT_EQ(selected, (std::vector<int>{-1}));
    EXPECT_NEAR(ContentX(), 0, 0.01);
}

}  // namespace
}  // namespace korvane::test
