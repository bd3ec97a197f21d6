/*
 * Checks a scrolling list that lays out items from one template, reuses their objects and tells
 * its owner through callbacks, along with two scroll view widgets. The fixture leaves the list
 * uninitialised: a test sets its fields first, then Initialize lays out the first m_elementAmount
 * items, and later changes go through SetElementAmount. Several tests compare a log of the
 * callbacks, because their order matters as much as their number. Item rectangles are measured
 * from the content's top left with y growing upwards, so tops are zero or negative.
 */
#include <algorithm>
#include <any>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"
#include "ui/GuiTypes.h"
#include "ui/UiTestSupport.h"
#include "ui/UtilityGui.h"
#include "ui/widgets/ComUIListElementScript.h"
#include "ui/widgets/ComUIListScript.h"
#include "ui/widgets/GuiScrollView.h"
#include "ui/widgets/GuiScrollViewOriginal.h"
#include "ui/widgets/ScrollViewTypes.h"

namespace korvane::test {
namespace {

using EType = ComUIListScript::enUIListType;

/// A 100 x 100 list in the middle of the screen (x 30 to 130, y 10 to 110) whose scroll rect is on the
/// list object, with a 100 x 30 item template under the content. Nothing is initialised yet.
class ListView : public UiTest {
protected:
    ListView() {
        RegisterGuiTypes();
        RegisterScrollViewTypes();
        m_world.SetFixedFrameTime(1.0 / 60.0);
        UiImage* view = Box("List", Root(), {0, 0}, {100, 100}, {0.1f, 0.1f, 0.1f, 1});
        m_object = view->GetGameObject();
        m_scroll = m_object->AddComponent<ScrollRect>();
        // Clamped movement without inertia stops the content where the pointer leaves it, so
        // scroll positions can be compared exactly.
        m_scroll->SetMovementType(EMovementType::Clamped);
        m_scroll->SetInertia(false);
        m_content = Node("Content", view->GetRectTransform(), {}, {100, 100});
        m_scroll->SetContent(m_content);
        m_template = Box("Item", m_content, {}, {100, 30}, {0.9f, 0.2f, 0.2f, 1})->GetGameObject();
        m_template->AddComponent<ComUIListElementScript>();
        m_list = m_object->AddComponent<ComUIListScript>();
    }

    /// Records every callback of the list as a line, in order.
    void Record() {
        // The log names items by index and not by object, because the objects are reused for other
        // items. Called after Initialize, this leaves the first layout out of the log.
        m_list->onItemVisiable = [this](ComUIListElementScript* a_item) {
            m_log.push_back("visible " + std::to_string(a_item->m_index));
        };
        m_list->OnItemRecycle = [this](ComUIListElementScript* a_item) {
            m_log.push_back("recycle " + std::to_string(a_item->m_index));
        };
        m_list->onItemSelected = [this](ComUIListElementScript* a_item) {
            m_log.push_back("selected " + std::to_string(a_item->m_index));
        };
        m_list->onItemChageDisplay = [this](ComUIListElementScript* a_item, bool a_selected) {
            m_log.push_back("display " + std::to_string(a_item->m_index) + (a_selected ? " on" : " off"));
        };
    }
    // Hands over the lines and empties the log, so that the next check sees only what came after
    // this one.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    std::vector<int> ShownIndexes() const {
        std::vector<int> indexes;
        for (const ComUIListElementScript* item : m_list->GetElementScripts())
            indexes.push_back(item->m_index);
        return indexes;
    }

    // A hidden item is one with alpha 0. The fixture adds no CanvasGroup, so this can only be
    // asked of items that the list has set up.
    static float Alpha(const ComUIListElementScript* a_item) { return a_item->GetComponent<CanvasGroup>()->GetAlpha(); }

    GameObject* m_object = nullptr;
    ScrollRect* m_scroll = nullptr;
    RectTransform* m_content = nullptr;
    GameObject* m_template = nullptr;
    ComUIListScript* m_list = nullptr;
    std::vector<std::string> m_log;
};

// One layout with its expected result. Empty sizes mean that the items take the template's size;
// otherwise there is one entry per item.
struct LayoutCase {
    const char* name;
    EType type;
    Vector2 area;
    Vector2 itemSize;
    Vector2 spacing;
    Vector2 padding;
    std::vector<Vector2> sizes;
    int amount;
    // Left and top of each item, then the content size, which is at least the area.
    std::vector<std::pair<int, int>> places;
    Vector2 content;
};

TEST_F(ListView, LaysOutEachKindAsItsRulesSay) {
    // Vertical: the second top is 50 + 5 = 55 down and the height 50 + 5 + 80 = 135. Horizontal:
    // the second left is 3 + 20 + 4 = 27, the width 27 + 40 + 3 = 70, and the height has the
    // padding once, 30 + 2 = 32. Vertical grid: 5 + 3 * 100 + 2 * 10 = 325 fits in 330, and the
    // height of 70 is raised to 100. Horizontal grid: 30 + 5 + 30 = 65 fits in 70, so the third
    // item opens a column at 110.
    const std::vector<LayoutCase> cases{
        {"vertical with sizes",
         EType::Vertical,
         {100, 100},
         {100, 30},
         {0, 5},
         {},
         {{0, 50}, {0, 80}},
         2,
         {{0, 0}, {0, -55}},
         {100, 135}},
        {"horizontal with sizes and padding",
         EType::Horizontal,
         {0, 0},
         {100, 30},
         {4, 0},
         {3, 2},
         {{20, 0}, {40, 0}},
         2,
         {{3, -2}, {27, -2}},
         {70, 32}},
        // Three a row; the second row starts at 0 whatever the padding.
        {"vertical grid",
         EType::VerticalGrid,
         {330, 100},
         {100, 30},
         {10, 10},
         {5, 0},
         {},
         5,
         {{5, 0}, {115, 0}, {225, 0}, {0, -40}, {110, -40}},
         {330, 100}},
        {"horizontal grid",
         EType::HorizontalGrid,
         {100, 70},
         {100, 30},
         {10, 5},
         {},
         {},
         3,
         {{0, 0}, {0, -35}, {110, 0}},
         {210, 70}},
    };
    for (const LayoutCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh list per case, so that no objects or sizes carry over. Its fields are set before
        // Initialize.
        ComUIListScript* list = GameObject::Create("Bare", Root())->AddComponent<ComUIListScript>();
        GameObject* item = GameObject::Create("Cell", list->GetTransform());
        item->AddComponent<RectTransform>()->SetSizeDelta(test.itemSize);
        item->AddComponent<ComUIListElementScript>();
        list->m_listType = test.type;
        list->m_elementSpacing = test.spacing;
        list->m_elementPadding = test.padding;
        list->Initialize();
        // Without a scroll rect the area is empty until it is set.
        list->SetSrollAreaSize(test.area.x, test.area.y);
        list->SetElementAmount(test.amount, test.sizes.empty() ? std::nullopt : std::optional(test.sizes));
        ASSERT_EQ(list->GetElementScripts().size(), test.places.size());
        for (int index = 0; index < test.amount; ++index) {
            const stRect rect = list->GetElementRect(index);
            EXPECT_EQ(rect.m_left, test.places[index].first) << "item " << index;
            EXPECT_EQ(rect.m_top, test.places[index].second) << "item " << index;
            EXPECT_EQ(rect.m_bottom, rect.m_top - rect.m_height);
        }
        EXPECT_EQ(list->GetContentSize(), test.content);
    }
}

TEST_F(ListView, AnEmptyListShowsItsTipsAndKeepsOnlyItsTrailingPadding) {
    GameObject* tips = GameObject::Create("Tips", Root());
    GameObject* extraParent = GameObject::Create("ExtraHolder", Root());
    GameObject* extra = GameObject::Create("Extra", extraParent->GetTransform());
    extra->AddComponent<RectTransform>()->SetSizeDelta({100, 20});
    m_list->m_ZeroTipsObj = Handle<GameObject>(tips);
    m_list->m_extraContent = Handle<GameObject>(extra);
    m_list->m_elementPadding = {0, 7};
    // The amount is a field that Initialize uses, so the first layout already has three items.
    // Below 7 of padding and 3 * 30 of items, the extra object lands 97 down.
    m_list->m_elementAmount = 3;
    m_list->Initialize();
    EXPECT_FALSE(tips->GetActiveSelf());
    EXPECT_TRUE(extra->GetActiveSelf()) << "placed after the last item";
    EXPECT_EQ(extraParent->GetTransform()->GetParent(), m_content) << "its holder moves into the content";
    EXPECT_EQ(dynamic_cast<RectTransform*>(extra->GetTransform())->GetAnchoredPosition(), (Vector2{0, -97}));
    EXPECT_EQ(m_list->GetContentSize(), (Vector2{100, 124})) << "90 of items, 7 and 7 of padding, 20 of extra";

    for (int amount : {0, -3}) {
        m_list->SetElementAmount(amount);
        EXPECT_TRUE(tips->GetActiveSelf()) << amount;
        EXPECT_FALSE(extra->GetActiveSelf()) << amount;
        EXPECT_EQ(m_list->GetElementAmount(), 0);
        EXPECT_TRUE(m_list->GetElementScripts().empty());
        EXPECT_EQ(m_list->GetContentSize(), (Vector2{100, 100})) << "the padding alone, raised to the area";
    }
}

TEST_F(ListView, ReusesItsObjectsInOrderAndCopiesTheTemplateOnlyWhenNoneIsFree) {
    Record();
    int bound = 0;
    // The binder returns a running number, so the value kept on an object tells when that object
    // was bound.
    m_list->onBindItem = [&](GameObject*) { return std::any(++bound); };
    m_list->m_elementAmount = 3;
    m_list->Initialize();
    const std::vector<ComUIListElementScript*> first = m_list->GetElementScripts();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1]->GetGameObject()->GetName(), "Item_1");
    EXPECT_EQ(Alpha(m_template->GetComponent<ComUIListElementScript>()), 0.0f) << "the template stays hidden";
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"display 0 off", "visible 0", "display 1 off", "visible 1",
                                                   "display 2 off", "visible 2"}));

    // A rebuild recycles all shown objects, in order, before it takes any back. The free ones form
    // a queue, so the first two return for items 0 and 1 and the third stays in it.
    m_list->SetElementAmount(2);
    const std::vector<ComUIListElementScript*> fewer = m_list->GetElementScripts();
    EXPECT_EQ(fewer, (std::vector<ComUIListElementScript*>{first[0], first[1]}));
    EXPECT_EQ(Alpha(first[2]), 0.0f) << "the third is hidden";
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"recycle 0", "recycle 1", "recycle 2", "display 0 off", "visible 0",
                                                   "display 1 off", "visible 1"}));

    m_list->SetElementAmount(4);
    const std::vector<ComUIListElementScript*> more = m_list->GetElementScripts();
    ASSERT_EQ(more.size(), 4u);
    // The queue held the third object first, then the two just recycled.
    EXPECT_EQ(more[0], first[2]);
    EXPECT_EQ(more[1], first[0]);
    EXPECT_EQ(more[2], first[1]);
    EXPECT_TRUE(std::find(first.begin(), first.end(), more[3]) == first.end()) << "a new copy";
    EXPECT_EQ(more[3]->GetTransform()->GetParent(), m_content);
    EXPECT_EQ(Alpha(more[3]), 1.0f);
    EXPECT_EQ(bound, 4) << "each object is bound once, when it first shows an item";
    // This object first showed item 2, so it was the third to be bound, and it keeps that value
    // now that it shows item 0.
    EXPECT_EQ(std::any_cast<int>(more[0]->gameObjectBindScript), 3);

    // An amount of 2 comes with a single size, so the whole call is refused, the amount included.
    m_list->SetElementAmount(2, std::vector<Vector2>{{0, 10}});
    EXPECT_EQ(m_list->GetElementAmount(), 4) << "a size list of the wrong count changes nothing";
}

TEST_F(ListView, ReportsEachChangeOfSelectionOnce) {
    m_list->m_elementAmount = 3;
    m_list->Initialize();
    Record();
    // A change logs the old item going off, the new one going on and then the selection. Choosing
    // the same index again logs nothing.
    m_list->SelectElement(1, true);
    m_list->SelectElement(1, true);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"display 1 on", "selected 1"}));
    m_list->SelectElement(2, false);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"display 1 off", "display 2 on", "selected 2"}));
    // -1 clears the selection: the old item goes off and no selected callback follows, while the
    // last selected index stays at 2.
    m_list->SelectElement(-1, true);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"display 2 off"}));
    EXPECT_EQ(m_list->GetLastSelectedIndex(), 2);
    // An index past the end is still stored although there is no item for it, so code that reads
    // GetSelectedIndex must be ready for a null element.
    m_list->SelectElement(7, true);
    EXPECT_TRUE(TakeLog().empty()) << "an index without an item";
    EXPECT_EQ(m_list->GetSelectedIndex(), 7);
    EXPECT_EQ(m_list->GetElemenet(7), nullptr);
    EXPECT_EQ(m_list->GetElementRect(7), stRect{});
}

TEST_F(ListView, ATapSelectsAnItemAndADragScrollsInstead) {
    m_list->m_elementAmount = 6;
    m_list->Initialize();
    Record();
    int began = 0;
    int ended = 0;
    m_list->OnItemBeginDrag = [&](ComUIListElementScript*) { ++began; };
    m_list->OnItemEndDrag = [&](ComUIListElementScript*) { ++ended; };
    Frame();

    Tap({80, 95});
    EXPECT_EQ(m_list->GetSelectedIndex(), 0) << "the first item covers y 80 to 110";
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"display 0 on", "selected 0"}));

    // Down on the second item and up 45 pixels; the drag starts past the threshold, at the first move.
    // It is let go over the same item, which moved along with the pointer.
    Pointer(EInputEvent::PointerDown, {80, 60});
    // The first move of 15 starts the drag without scrolling, and the next two give 2 * 15 = 30.
    // Six items are 180 high in an area of 100, so 80 can be scrolled and the clamp does not
    // interfere.
    for (int step = 1; step <= 3; ++step)
        Pointer(EInputEvent::PointerMove, {80, 60.0f + 15.0f * static_cast<float>(step)});
    Pointer(EInputEvent::PointerUp, {80, 105});
    EXPECT_FLOAT_EQ(m_content->GetAnchoredPosition().y, 30.0f) << "dragging an item scrolls the list";
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(m_list->GetSelectedIndex(), 0) << "no selection after a drag";
    EXPECT_TRUE(TakeLog().empty());

    // y 65 is 45 below the area's top, and with 30 scrolled away that is 75 into the content,
    // which falls in item 2, from 60 to 90.
    Tap({80, 65});
    EXPECT_EQ(m_list->GetSelectedIndex(), 2) << "the content moved up by one item";
}

TEST_F(ListView, AVirtualisedListShowsOnlyWhatIsInTheAreaWithTheSameObjects) {
    // The mask does the clipping that the last pixel check relies on; the list itself only decides
    // which items have objects.
    m_object->AddComponent<RectMask2D>();
    m_list->m_useOptimized = true;
    m_list->m_elementAmount = 100;
    m_list->m_elementSpacing = {0, 10};
    m_list->Initialize();
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2})) << "the fourth would start 120 down in a 100 high area";
    // 100 items of 30 and 99 gaps of 10 make 3990.
    EXPECT_EQ(m_list->GetContentSize(), (Vector2{100, 3990}));
    const std::vector<ComUIListElementScript*> first = m_list->GetElementScripts();
    // Item 9 has no object yet. The selection is remembered, and the item is told so when it gets
    // an object, hence "display 9 on" in the log below.
    m_list->SelectElement(9, true);

    Record();
    // The content is moved directly, and the list swaps its items during the next Frame(). The
    // view then covers 300 to 400 down.
    m_content->SetAnchoredPosition({0, 300});
    const Image picture = Frame();
    // Item 7 spans 20 above the area's top to 10 below it; item 10 starts at its very bottom.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"recycle 0", "recycle 1", "recycle 2", "display 7 off", "visible 7",
                                                   "display 8 off", "visible 8", "display 9 on", "visible 9",
                                                   "display 10 off", "visible 10"}));
    const std::vector<ComUIListElementScript*> later = m_list->GetElementScripts();
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(std::vector<ComUIListElementScript*>(later.begin(), later.begin() + 3), first)
        << "the recycled objects come back in the order they left";
    EXPECT_EQ(m_list->GetElemenet(0), nullptr);
    EXPECT_EQ(m_list->GetElemenet(8), later[1]);
    EXPECT_EQ(m_list->GetElementRect(50).m_top, -2000) << "rectangles are kept for items without objects";

    // Item 8 covers the view from 20 to 50 down (screen y 90 to 60), then a gap, then item 9.
    picture.SavePng((std::filesystem::temp_directory_path() / "korvane-list-view.png").string());
    // The template's colour (0.9, 0.2, 0.2) times 255, rounded, is (230, 51, 51).
    EXPECT_TRUE(Near(At(picture, 80, 75), {230, 51, 51, 255}));
    EXPECT_TRUE(Near(At(picture, 80, 55), {26, 26, 26, 255})) << "the list's own dark background in the gap";
    EXPECT_TRUE(Near(At(picture, 80, 115), {0, 0, 0, 255})) << "item 7 is clipped above the view";
}

TEST_F(ListView, ScrollHelpersMoveTheContentAndShiftItemsFromTheirOrigin) {
    m_list->m_elementAmount = 6;
    m_list->Initialize();
    // Item 4 spans 120 to 150 down: it sticks out at the bottom, so it is brought to the area's top.
    m_list->MoveElementInScrollArea(4, 0, false);
    EXPECT_EQ(m_content->GetAnchoredPosition(), (Vector2{0, 0}));
    // With true the content jumps at once, where false left it alone within the call. No frame
    // runs in this test, so the positions are just what the helpers set.
    m_list->MoveElementInScrollArea(4, 0, true);
    EXPECT_EQ(m_content->GetAnchoredPosition(), (Vector2{0, 120}));
    m_list->MoveElementInScrollArea(4, 0, true);
    EXPECT_EQ(m_content->GetAnchoredPosition(), (Vector2{0, 120})) << "inside now: no move";
    // Item 2 spans 60 to 90 while the view starts at 120, so it is above the area and its top is
    // brought to the area's top.
    m_list->EnsureElementVisable(2);
    EXPECT_EQ(m_content->GetAnchoredPosition(), (Vector2{0, 60}));

    // Only the items after index 1 are shifted. The shift is taken from the origin rectangle,
    // which stays as laid out, so repeated calls do not add up and (0, 0) undoes it.
    m_list->SetScrollPosition(1, {0, 40});
    const std::vector<ComUIListElementScript*> items = m_list->GetElementScripts();
    EXPECT_EQ(items[1]->m_rect.m_top, -30);
    EXPECT_EQ(items[2]->m_rect.m_top, -100);
    EXPECT_EQ(items[2]->m_rect.m_bottom, -130);
    EXPECT_EQ(items[2]->GetOriginRect().m_top, -60);
    m_list->SetScrollPosition(1, {0, 0});
    EXPECT_EQ(items[2]->m_rect.m_top, -60);
}

TEST_F(ListView, AListThatOwnsItsScrollRectEnablesItOnlyForAContentThatOutgrowsTheArea) {
    m_list->m_scrollExternal = false;
    m_list->m_elementAmount = 2;
    m_list->Initialize();
    Frame();
    EXPECT_FALSE(m_scroll->GetEnabled()) << "60 of items fit in 100";
    m_list->SetElementAmount(6);
    Frame();
    EXPECT_TRUE(m_scroll->GetEnabled());
    m_content->SetAnchoredPosition({0, 40});
    Frame();
    // The value runs from 0 to 1 over the part that does not fit: 6 * 30 - 100 = 80, so 40 gives
    // 0.5.
    EXPECT_EQ(m_list->GetScrollValue(), (Vector2{0, 0.5f})) << "40 of the 80 that do not fit";

    m_list->SetRollEnable(false);
    EXPECT_FALSE(m_scroll->GetVertical());
    m_list->SetRollEnable(true);
    EXPECT_TRUE(m_scroll->GetVertical());
    EXPECT_FALSE(m_scroll->GetHorizontal()) << "a vertical list never scrolls sideways";
}

TEST_F(ListView, ASmallContentIsCentredOrShrinksTheArea) {
    m_list->m_autoCenteredElements = true;
    m_list->m_elementAmount = 2;
    m_list->Initialize();
    // The offset is (100 - 60) / 2 = 20 downwards, which is negative because y grows upwards.
    EXPECT_EQ(m_content->GetAnchoredPosition(), (Vector2{0, -20})) << "60 of items centred in 100";
    EXPECT_EQ(m_list->GetContentSize(), (Vector2{100, 100}));

    m_list->m_autoCenteredElements = false;
    m_list->m_autoAdjustScrollAreaSize = true;
    m_list->m_scrollRectAreaMaxSize = {100, 80};
    // The amount is the same as before, but the call lays everything out again, and with that the
    // changed fields take effect.
    m_list->SetElementAmount(2);
    EXPECT_EQ(m_list->GetScrollAreaSize(), (Vector2{100, 60}));
    EXPECT_EQ(dynamic_cast<RectTransform*>(m_object->GetTransform())->GetSizeDelta(), (Vector2{100, 60}));
    m_list->SetElementAmount(5);
    EXPECT_EQ(m_list->GetScrollAreaSize(), (Vector2{100, 80})) << "up to its bound";
    EXPECT_EQ(dynamic_cast<RectTransform*>(m_object->GetTransform())->GetSizeDelta(), (Vector2{100, 80}));
}

TEST_F(ListView, ACallbackMayRebuildOrDestroyTheListThatCallsIt) {
    m_list->m_elementAmount = 4;
    m_list->Initialize();
    int visible = 0;
    // The second call, for item 1, starts a rebuild from inside the running one. The inner rebuild
    // ends with one item, and the outer one must then stop, or it would go on to five. The counter
    // passes 2 by then, so the callback does not nest again.
    m_list->onItemVisiable = [&](ComUIListElementScript*) {
        if (++visible == 2)
            m_list->SetElementAmount(1);
    };
    m_list->SetElementAmount(5);
    EXPECT_EQ(m_list->GetElementAmount(), 1);
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{0}));
    // Initialize made four objects: one is shown and three wait. No fifth exists, so the outer
    // rebuild never got as far as item 4.
    EXPECT_EQ(m_list->GetUnusedElementCount(), 3);

    m_list->onItemVisiable = nullptr;
    // A Handle turns false once its object is gone, so it can be tested after the destruction,
    // when m_list may no longer be used.
    const Handle<ComUIListScript> list(m_list);
    m_list->OnItemRecycle = [&](ComUIListElementScript*) { Destroy(m_object); };
    m_list->SetElementAmount(3);
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2})) << "destruction waits for the frame's end";
    Frame();
    EXPECT_FALSE(list);
}

TEST_F(ListView, ACallbackMayDestroyTheListAtOnce) {
    // A pass destroys its list, so each builds its own. Going from 2 to 4 items gives all three
    // callbacks an occasion: objects to recycle, new ones to bind and items to show.
    for (const char* when : {"recycle", "bind", "visible"}) {
        RectTransform* view = Box("Again", Root(), {0, 0}, {100, 100}, {0.1f, 0.1f, 0.1f, 1})->GetRectTransform();
        view->GetGameObject()->AddComponent<ScrollRect>()->SetContent(Node("Content", view, {}, {100, 100}));
        Box("Item", view->GetGameObject()->GetTransform()->GetChild(0), {}, {100, 30}, {1, 1, 1, 1})
            ->GetGameObject()
            ->AddComponent<ComUIListElementScript>();
        auto* list = view->GetGameObject()->AddComponent<ComUIListScript>();
        list->m_elementAmount = 2;
        list->Initialize();
        int calls = 0;
        // The list is destroyed while its own SetElementAmount is still running, so once the
        // callback returns, that call must not touch any member. A count that stays at 1 shows
        // that the rebuild was given up and no further callback made.
        const auto destroy = [&, object = view->GetGameObject()] {
            if (++calls == 1)
                m_world.DestroyImmediate(object);
        };
        if (std::string(when) == "recycle")
            list->OnItemRecycle = [destroy](ComUIListElementScript*) { destroy(); };
        else if (std::string(when) == "bind")
            list->onBindItem = [destroy](GameObject*) {
                destroy();
                return std::any(1);
            };
        else
            list->onItemVisiable = [destroy](ComUIListElementScript*) { destroy(); };
        const Handle<ComUIListScript> held(list);
        list->SetElementAmount(4);
        EXPECT_EQ(calls, 1) << when;
        EXPECT_FALSE(held) << when;
    }
}

TEST_F(ListView, AFailingCallbackLosesNoneOfTheListsObjects) {
    m_list->m_elementAmount = 3;
    m_list->Initialize();
    const std::vector<ComUIListElementScript*> first = m_list->GetElementScripts();
    ASSERT_EQ(first.size(), 3u);
    // This throws at the first recycled item, in the middle of the rebuild. What counts is the
    // state left behind: the next call has to find all three objects, two to show and one unused.
    m_list->OnItemRecycle = [](ComUIListElementScript*) { throw std::runtime_error("recycle fault"); };
    EXPECT_THROW(m_list->SetElementAmount(1), std::runtime_error);
    m_list->OnItemRecycle = nullptr;
    m_list->SetElementAmount(2);
    // Every object is shown or waits, hidden, to be reused: none is left showing a stale item, and
    // no copy is made while three objects exist.
    std::vector<ComUIListElementScript*> shown = m_list->GetElementScripts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(m_list->GetUnusedElementCount(), 1);
    for (const ComUIListElementScript* item : first) {
        if (std::find(shown.begin(), shown.end(), item) == shown.end()) {
            EXPECT_EQ(Alpha(item), 0.0f) << item->GetGameObject()->GetName() << " still shows";
        }
    }
    for (const ComUIListElementScript* item : shown)
        EXPECT_TRUE(std::find(first.begin(), first.end(), item) != first.end()) << "a new copy";

    // The same for an exception while an object is being bound. That object must not drop out of
    // both the shown items and the queue, or the next call for three would have to make a copy.
    m_list->onBindItem = [](GameObject*) -> std::any { throw std::runtime_error("bind fault"); };
    EXPECT_THROW(m_list->SetElementAmount(3), std::runtime_error);
    m_list->onBindItem = nullptr;
    m_list->SetElementAmount(3);
    shown = m_list->GetElementScripts();
    ASSERT_EQ(shown.size(), 3u);
    for (const ComUIListElementScript* item : shown)
        EXPECT_TRUE(std::find(first.begin(), first.end(), item) != first.end()) << "a new copy";
}

TEST_F(ListView, TheScrollViewReportsItemsAsScreenObjectsOfItsScene) {
    // The list's parent object becomes the screen. The test never calls Initialize on the list
    // itself: it is brought up by way of the screen.
    auto* screen = m_object->GetTransform()->GetParent()->GetGameObject()->AddComponent<GuiObject>();
    // The scroll view hands its items out as GuiObjects, so the template carries one for its
    // copies to have.
    m_template->AddComponent<GuiObject>();
    auto* view = m_object->AddComponent<GuiScrollView>();
    view->userDataInt = 9;
    const auto scene = std::make_shared<GuiScene>("Main");
    ASSERT_TRUE(screen->Initialize(scene, "Screen", EGuiObjectType::UI, false));
    screen->Show(false, nullptr);
    EXPECT_TRUE(m_list->IsInitialised());
    EXPECT_EQ(view->GetScollRect(), m_scroll);

    std::vector<std::pair<GuiObject*, int>> seen;
    view->SetOnVisible([&](GuiObject* a_item, int a_index, int a_extra) {
        EXPECT_EQ(a_extra, 9);
        seen.emplace_back(a_item, a_index);
    });
    view->SetCount(2, std::nullopt);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].second, 1);
    EXPECT_EQ(seen[1].first->GetGuiObjectType(), EGuiObjectType::Node);
    EXPECT_EQ(seen[1].first->GetOwnerScene(), scene);
    EXPECT_EQ(view->GetElemenetByIndex(1), seen[1].first);
    EXPECT_EQ(view->GetElemenetByIndex(2), nullptr);
    EXPECT_EQ(Utility::FindGuiScrollOwner(seen[1].first->GetTransform()), view);
    EXPECT_EQ(Utility::FindGuiScrollOwner(screen->GetTransform()), nullptr) << "the search goes up, never down";

    // The eased shift reaches its end over the duration.
    view->SetScrollPositionForLerp(0, 99, 30, 0.5f);
    // 40 frames of 1/60 s are about 0.67 s, past the duration of 0.5 s. Item 1 goes from -30 to
    // -60, while item 0 stays where it is.
    for (int frame = 0; frame < 40; ++frame)
        Frame();
    EXPECT_EQ(m_list->GetElementScripts()[1]->m_rect.m_top, -60);
    EXPECT_EQ(m_list->GetElementScripts()[0]->m_rect.m_top, 0);
}

TEST_F(ListView, ThePlainScrollViewPassesADragsPositionsOn) {
    auto* screen = m_object->GetTransform()->GetParent()->GetGameObject()->AddComponent<GuiObject>();
    auto* view = m_object->AddComponent<GuiScrollViewOriginal>();
    ASSERT_TRUE(screen->Initialize(std::make_shared<GuiScene>("Main"), "Screen", EGuiObjectType::UI, false));
    screen->Show(false, nullptr);
    // Pinned by its top left corner, the content has an anchored y equal to the distance scrolled:
    // 0 at the top and 300 - 100 = 200 at the bottom.
    m_content->SetAnchorMin({0, 1});
    m_content->SetAnchorMax({0, 1});
    m_content->SetPivot({0, 1});
    m_content->SetSizeDelta({100, 300});
    m_scroll->SetHorizontal(false);
    std::vector<float> heard;
    view->SetOnValueChanged([&](float, float a_y) { heard.push_back(a_y); });
    Frame();
    heard.clear();

    Pointer(EInputEvent::PointerDown, {80, 30});
    for (int step = 1; step <= 3; ++step)
        Pointer(EInputEvent::PointerMove, {80, 30.0f + 20.0f * static_cast<float>(step)});
    Pointer(EInputEvent::PointerUp, {80, 90});
    ASSERT_FALSE(heard.empty());
    // The normalised position counts from the bottom, with 1 at the top. The first of the three
    // moves of 20 only starts the drag, so 40 is scrolled: 1 - 40 / 200 = 0.8.
    EXPECT_FLOAT_EQ(heard.back(), 0.8f) << "40 of the 200 that do not fit";
    EXPECT_FLOAT_EQ(view->GetVerticalNormalizedPosition(), 0.8f);

    // The content still moves to the bottom, as the last check shows, so the silence comes from
    // the removed callback and not from a list at rest.
    view->RemoveOnValueChanged();
    heard.clear();
    view->SetVerticalNormalizedPosition(0);
    Frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(m_content->GetAnchoredPosition().y, 200.0f);
}

}  // namespace
}  // namespace korvane::test
