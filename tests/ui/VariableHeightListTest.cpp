/*
 * Checks a scrolling list that shows items of differing heights through a few recycled holders.
 * The fixture builds a view, a content and a template, then hooks the list's callbacks to record
 * which holders were made and which items were filled. The tests move the content, edit the items
 * or send pointer input, let the list refresh, and compare positions worked out by hand from
 * measured and estimated heights. The list creates holders by copying the template, so a test that
 * changes the template does so before its first refresh.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VariableHeightList.h"

namespace korvane::test {
namespace {

/// A 100 x 100 view in the middle of the screen (x 30 to 130, y 10 to 110) with a list of 20 items that
/// count for 50 each until measured; item i measures 20, 30 or 40 by i % 3. Every holder made is kept.
class VariableList : public UiTest {
protected:
    // Time advances by a fixed 1/60 s a frame, so a smooth scroll takes the same steps on any
    // machine. With inertia off, the content stays where a drag leaves it.
    VariableList() {
        m_world.SetFixedFrameTime(1.0 / 60.0);
        UiImage* view = Box("View", Root(), {0, 0}, {100, 100}, {0.1f, 0.1f, 0.1f, 1});
        m_scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        m_scroll->SetHorizontal(false);
        m_scroll->SetInertia(false);
        m_scroll->SetMovementType(EMovementType::Clamped);
        m_content = Node("Content", view->GetRectTransform(), {}, {100, 100});
        m_scroll->SetContent(m_content);
        m_template = Box("Line", view->GetRectTransform(), {}, {100, 10}, {0.9f, 0.2f, 0.2f, 1})->GetGameObject();
        m_list = view->GetGameObject()->AddComponent<VariableHeightList>();
        m_list->itemTemplate = Handle<GameObject>(m_template);
        m_list->estimatedHeight = 50;
        // The length of m_made tells whether holders were recycled: it grows only when the list
        // asks for a new one.
        m_list->onCreateHolder = [this](int) {
            m_made.push_back(Instantiate(*m_template, m_content));
            return m_made.back();
        };
        m_list->onFill = [this](GameObject*, int a_index) { m_filled.push_back(a_index); };
        // Heights repeat 20, 30, 40 from item 0 on, so three items in a row take 90. The height
        // depends on the index alone, so an item that moves to another index measures differently.
        m_list->onMeasure = [](GameObject*, int a_index) { return 20.0f + 10.0f * static_cast<float>(a_index % 3); };
        m_list->ResetItems(20);
    }

    // Indexes in the order of the list's visible positions; the tests read front as the topmost
    // item and back as the lowest.
    std::vector<int> Visible() const {
        std::vector<int> indexes;
        for (int position = 0; position < m_list->GetVisibleCount(); ++position)
            indexes.push_back(m_list->GetVisibleItemIndex(position));
        return indexes;
    }

    ScrollRect* m_scroll = nullptr;
    RectTransform* m_content = nullptr;
    GameObject* m_template = nullptr;
    VariableHeightList* m_list = nullptr;
    std::vector<GameObject*> m_made;
    std::vector<int> m_filled;
};

TEST_F(VariableList, MeasuresWhatItShowsAndCountsTheRestByTheirEstimate) {
    m_list->Refresh();
    // Tops 0, 20, 50 and 90 lie within the 100 of the view; item 4 would start at 110.
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(m_filled, (std::vector<int>{0, 1, 2, 3}));
    // 20 + 30 + 40 + 20 = 110 for the four measured items, and 16 others at the estimate of 50 add
    // 800, making 910.
    EXPECT_FLOAT_EQ(m_list->GetContentHeight(), 110 + 16 * 50);
    EXPECT_FLOAT_EQ(m_content->GetRect().height, m_list->GetContentHeight());
    // Positions go down from the content's top, so a top of 90 is a y of -90.
    EXPECT_EQ(dynamic_cast<RectTransform*>(m_list->GetVisibleHolder(3)->GetTransform())->GetAnchoredPosition(),
              (Vector2{0, -90}));
    EXPECT_FALSE(m_template->GetActiveSelf()) << "the template is not shown";

    // Item 10 starts at 110 + 6 * 50 while 4 to 9 are unmeasured.
    m_list->ScrollTo(10);
    EXPECT_FLOAT_EQ(m_content->GetAnchoredPosition().y, 410.0f);
    m_filled.clear();
    m_list->Refresh();
    EXPECT_EQ(Visible(), (std::vector<int>{10, 11, 12, 13})) << "tops 410, 440, 480 and 500 of 410 to 510";
    EXPECT_EQ(m_filled, (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(m_made.size(), 4u) << "the holders of 0 to 3 were recycled for them";
    EXPECT_FLOAT_EQ(m_list->GetItemTop(13), 500.0f);

    // Scrolled up by 30, item 9 (estimated 360 to 410) comes in and measures 20, and then item 8 measures
    // 40: the content follows each, so item 10 stays 30 below the view's top.
    m_content->SetAnchoredPosition({0, 380});
    m_list->Refresh();
    EXPECT_EQ(Visible().front(), 8);
    // Item 9 shrinking from 50 to 20 moves item 10 from 410 to 380 and the content from 380 to
    // 350. Item 8 shrinking from 50 to 40 moves them to 370 and 340, still 30 apart.
    EXPECT_FLOAT_EQ(m_list->GetItemTop(10) - m_content->GetAnchoredPosition().y, 30.0f);
}

TEST_F(VariableList, AnInsertOrRemoveFillsTheHoldersAfterItAgain) {
    m_list->Refresh();
    m_filled.clear();
    m_list->InsertItem(2);
    m_list->Refresh();
    // The new item 2 measures 40 and pushes item 3 (once 2) to 90, out of view.
    EXPECT_EQ(m_list->GetItemsCount(), 21);
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3}));
    // Items 0 and 1 lie before the insert, so their holders are not filled again.
    EXPECT_EQ(m_filled, (std::vector<int>{2, 3}));

    m_filled.clear();
    // With 21 items the last index is 20, so 21 is the first one past the end.
    m_list->RemoveItem(21);
    m_list->RemoveItem(-1);
    EXPECT_EQ(m_list->GetItemsCount(), 21) << "indexes outside the items change nothing";
    m_list->RemoveItem(0);
    m_list->Refresh();
    EXPECT_EQ(m_filled, (std::vector<int>{0, 1, 2, 3}));
    // The item now at 0 was item 1 and measured 30; keeping that old height would fail here.
    EXPECT_FLOAT_EQ(m_list->GetItemHeight(0), 20.0f) << "measured for the item it shows now";

    m_list->ResetItems(0);
    m_list->Refresh();
    EXPECT_EQ(m_list->GetVisibleCount(), 0);
    EXPECT_FLOAT_EQ(m_list->GetContentHeight(), 0.0f);
    // Four holders served the insert, the removals and the emptied list.
    EXPECT_EQ(m_made.size(), 4u);
}

TEST_F(VariableList, MeasuresByLayoutWhenNoMeasureIsGiven) {
    m_list->onMeasure = nullptr;
    // Holders are copies of the template, so these components have to be on it before the first
    // refresh makes any.
    m_template->AddComponent<LayoutElement>();
    m_template->AddComponent<ContentSizeFitter>()->SetVerticalFit(EFitMode::PreferredSize);
    m_list->onFill = [](GameObject* a_holder, int a_index) {
        a_holder->GetComponent<LayoutElement>()->SetPreferredHeight(25.0f + static_cast<float>(a_index));
    };
    m_list->Refresh();
    EXPECT_FLOAT_EQ(m_list->GetItemHeight(0), 25.0f);
    EXPECT_FLOAT_EQ(m_list->GetItemHeight(2), 27.0f);
    EXPECT_FLOAT_EQ(m_list->GetItemTop(3), 25.0f + 26.0f + 27.0f);

    // A holder marked for measuring takes its new height without being filled again.
    m_list->GetVisibleHolder(0)->GetComponent<LayoutElement>()->SetPreferredHeight(60);
    // Filling item 0 again would set its height back to 25, so a top of 60 for item 1 also shows
    // that no fill took place.
    m_list->MarkForRemeasure(0);
    m_list->Refresh();
    EXPECT_FLOAT_EQ(m_list->GetItemTop(1), 60.0f);
}

TEST_F(VariableList, AFillMayChangeTheItemsOfTheListThatCallsIt) {
    m_list->onFill = [this](GameObject*, int a_index) {
        // The count is 20 only until the first removal, so the callback removes one item and not
        // another each time index 2 is filled.
        if (a_index == 2 && m_list->GetItemsCount() == 20)
            m_list->RemoveItem(0);
    };
    m_list->Refresh();
    EXPECT_EQ(m_list->GetItemsCount(), 19);
    EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(m_list->GetItemHeight(0), 20.0f);
}

TEST_F(VariableList, ScrollsSmoothlyAndKnowsWhileItIsDragged) {
    m_list->Refresh();
    m_list->SmoothScrollTo(19, 0.2f, 1, 1);
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    // The normalized position is 1 at the top and 0 at the end.
    EXPECT_FLOAT_EQ(m_list->GetNormalizedPosition(), 0.0f) << "the last item's bottom at the view's bottom";
    EXPECT_EQ(Visible().back(), 19);
    EXPECT_FLOAT_EQ(m_content->GetAnchoredPosition().y, m_list->GetContentHeight() - 100);

    m_list->SetNormalizedPosition(1);
    Frame();
    // The pointer rises 40 in two steps of 20, inside the view from first to last, and the content
    // is expected to end 20 up.
    Pointer(EInputEvent::PointerDown, {80, 30});
    Pointer(EInputEvent::PointerMove, {80, 50});
    Pointer(EInputEvent::PointerMove, {80, 70});
    EXPECT_TRUE(m_list->IsDragging());
    Pointer(EInputEvent::PointerUp, {80, 70});
    EXPECT_FALSE(m_list->IsDragging());
    EXPECT_FLOAT_EQ(m_content->GetAnchoredPosition().y, 20.0f);
    EXPECT_EQ(Visible().front(), 1) << "item 0 ends right at the view's top, out of it";
}

TEST_F(VariableList, ASmoothScrollToTheEndNeverPassesIt) {
    // Elastic movement lets content go past its end, so a scroll that overshoots would show here
    // instead of being clamped away.
    m_scroll->SetMovementType(EMovementType::Elastic);
    m_list->Refresh();
    // The target is first reckoned with estimated heights, larger than the measured ones.
    m_list->SmoothScrollTo(19, 0.3f, 1, 1);
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        // The range is worked out again each frame, because it shrinks as estimated items get
        // measured.
        const float range = m_list->GetContentHeight() - 100;
        EXPECT_LE(m_content->GetAnchoredPosition().y, range + 1e-3f) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(m_list->GetNormalizedPosition(), 0.0f);
}

TEST_F(VariableList, TheNormalizedPositionStaysBetweenItsEndsWhileDraggedPastThem) {
    m_list->Refresh();
    const float range = m_list->GetContentHeight() - 100;
    // With a range of 810, a quarter of the way is 202.5 and gives 1 - 0.25 = 0.75. Beyond either
    // end the value holds at 1 or 0.
    for (const auto& [y, expected] :
         {std::pair{-30.0f, 1.0f}, std::pair{range * 0.25f, 0.75f}, std::pair{range + 30, 0.0f}}) {
        m_content->SetAnchoredPosition({0, y});
        EXPECT_FLOAT_EQ(m_list->GetNormalizedPosition(), expected) << "content at " << y;
    }
}

TEST_F(VariableList, TheContentAndItsItemsTakeTheViewsWidth) {
    m_content->SetSizeDelta({260, 100});
    m_list->Refresh();
    Frame();
    EXPECT_FLOAT_EQ(m_content->GetRect().width, 100.0f);
    ASSERT_GT(m_list->GetVisibleCount(), 0);
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(m_list->GetVisibleHolder(0)->GetTransform())->GetRect().width, 100.0f);
}

// Items whose height follows their width, as wrapped text does, are measured across the view from the
// first refresh on, whatever width the content was made with.
TEST_F(VariableList, TheFirstMeasureSeesTheViewsWidth) {
    m_content->SetSizeDelta({10, 100});
    auto* line = dynamic_cast<RectTransform*>(m_template->GetTransform());
    // Anchored from 0 to 1 across, with no extra size, the line is as wide as its parent. Its
    // width serves as its height below, so measuring before the content is widened would give 10
    // instead of 100.
    line->SetAnchorMin({0, 1});
    line->SetAnchorMax({1, 1});
    line->SetSizeDelta({0, 10});
    m_list->onMeasure = [](GameObject* a_holder, int) {
        return dynamic_cast<RectTransform*>(a_holder->GetTransform())->GetRect().width;
    };
    m_list->Refresh();
    EXPECT_FLOAT_EQ(m_list->GetItemHeight(0), 100.0f);
}

}  // namespace
}  // namespace korvane::test
