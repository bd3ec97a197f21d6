/*
 * Tests a chat list that creates models for many lines but shows just those inside the view,
 * measuring a line when it first appears. The fixture puts the scroll rect, list and
 * ChatScrollView on one object, and its callback gives each line a height and colour that depend
 * on the index, so positions can be worked out by hand. Tests change the lines through chat, run a
 * frame so the list lays itself out, then read the result from list, the reported indexes or the
 * rendered picture.
 */
#include <filesystem>
#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "ui/GuiObject.h"
#include "ui/GuiTypes.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/ChatScrollView.h"
#include "ui/widgets/GuiControlCasts.h"

namespace korvane::test {
namespace {

/// A 100 x 100 chat view in the middle of the screen (x 30 to 130, y 10 to 110). A line counts for 50
/// until measured; measured, line i is 20 + 10 * (i % 3) high, which its fitter reads from its layout
/// element when the line is shown.
class ChatList : public UiTest {
protected:
    // The list gets its template, estimate and pending flag before Initialize, which succeeds here
    // because the list is on the same object; the last test shows it failing without one.
    ChatList() {
        RegisterGuiTypes();
        m_world.SetFixedFrameTime(1.0 / 60.0);
        UiImage* view = Box("Chat", Root(), {0, 0}, {100, 100}, {0.1f, 0.1f, 0.1f, 1});
        GameObject* object = view->GetGameObject();
        scroll = object->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
        scroll->SetMovementType(EMovementType::Clamped);
        object->AddComponent<Mask>();
        content = Node("Content", view->GetRectTransform(), {}, {0, 100});
        scroll->SetContent(content);
        GameObject* line = Box("Line", view->GetRectTransform(), {}, {100, 10}, kRed)->GetGameObject();
        line->AddComponent<GuiObject>();
        line->AddComponent<LayoutElement>()->SetPreferredHeight(10);
        line->AddComponent<ContentSizeFitter>()->SetVerticalFit(EFitMode::PreferredSize);
        list = object->AddComponent<ChatBrenlo>();
        list->itemTemplate = Handle<GameObject>(line);
        list->estimatedHeight = 50;
        list->isPendingSizeChange = true;
        screen = object->AddComponent<GuiObject>();
        chat = object->AddComponent<ChatScrollView>();
        EXPECT_TRUE(chat->Initialize(screen));
        // Setting the preferred height here works because the report comes before the measurement:
        // the fitter then finds 20, 30 or 40 for indexes 0, 1 and 2, and 20 again for 3.
        chat->SetOnVisible([this](GuiObject* a_line, int a_index, int a_extra) {
            EXPECT_EQ(a_extra, 0);
            reported.push_back(a_index);
            const float height = 20.0f + 10.0f * static_cast<float>(a_index % 3);
            a_line->GetGameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(height);
            a_line->GetGameObject()->GetComponent<UiImage>()->SetColor(a_index % 2 ? kBlue : kRed);
        });
    }

    // A position counts the shown lines from the top, while an index counts all lines. The two
    // agree just while the list is scrolled to its start.
    std::vector<int> Shown() const {
        std::vector<int> indexes;
        for (int position = 0; position < list->GetVisibleCount(); ++position)
            indexes.push_back(list->GetVisibleItemIndex(position));
        return indexes;
    }

    static constexpr Color kRed{0.9f, 0.2f, 0.2f, 1};
    static constexpr Color kBlue{0.2f, 0.2f, 0.9f, 1};

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    ChatBrenlo* list = nullptr;
    GuiObject* screen = nullptr;
    ChatScrollView* chat = nullptr;
    std::vector<int> reported;
};

TEST_F(ChatList, ShownLinesAreReportedAndMeasuredOnceAndModelsArePooled) {
    chat->SetCount(20);
    Frame();
    // Tops 0, 20, 50 and 90 lie in the view; line 4 would start at 110.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(list->GetItemHeight(2), 40);
    EXPECT_FLOAT_EQ(list->GetItemHeight(4), 50) << "a line not yet shown keeps its estimate";
    EXPECT_FALSE(list->GetData()[2]->HasPendingSizeChange);
    EXPECT_TRUE(list->GetData()[4]->HasPendingSizeChange);
    EXPECT_FALSE(list->GetVisibleHolder(0)->GetComponent<ContentSizeFitter>()->GetEnabled())
        << "the fitter is on only while the line is measured";
    EXPECT_EQ(chat->GetList(), list);
    EXPECT_EQ(ToChatScrollView(chat), chat);

    // Without a pending change a line keeps the height it has.
    list->isPendingSizeChange = false;
    chat->AddItem(0);
    Frame();
    EXPECT_FLOAT_EQ(list->GetItemHeight(0), 50);
    EXPECT_FLOAT_EQ(list->GetItemHeight(3), 40) << "measured heights move with their lines";

    EXPECT_EQ(list->GetPooledModels(), 0);
    chat->SetCount(0);
    Frame();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetItemsCount(), 0);
    EXPECT_EQ(list->GetVisibleCount(), 0);
    // Twenty lines plus the one added make 21 models, all returned to the pool; taking five back
    // leaves 16.
    EXPECT_EQ(list->GetPooledModels(), 21);
    chat->SetCount(5);
    EXPECT_EQ(list->GetPooledModels(), 16) << "models are taken back from the pool";
}

TEST_F(ChatList, AnIndexOutsideTheLinesChangesNothing) {
    chat->SetCount(3);
    Frame();
    // With three lines, adding accepts 0 to 3 and removing 0 to 2. The rows try the nearest index
    // outside each range and one far beyond it.
    const struct {
        bool add;
        int index;
    } cases[] = {{true, -1}, {true, 4}, {true, 1000}, {false, -1}, {false, 3}, {false, 1000}};
    for (const auto& c : cases) {
        if (c.add)
            chat->AddItem(c.index);
        else
            chat->RemoveItem(c.index);
        Frame();
        EXPECT_EQ(list->GetItemCount(), 3) << (c.add ? "add " : "remove ") << c.index;
        // The two counts are read separately and have to stay in step.
        EXPECT_EQ(list->GetItemsCount(), 3) << (c.add ? "add " : "remove ") << c.index;
    }
    chat->AddItem(3);
    EXPECT_EQ(list->GetItemCount(), 4) << "one past the last line appends";
    chat->RemoveItem(0);
    EXPECT_EQ(list->GetItemCount(), 3);

    chat->SetCount(0);
    // In an empty list even index 0 is outside.
    chat->RemoveItem(0);
    chat->UpdateItem(0);
    chat->UpdateItem(-5);
    Frame();
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(ChatList, UpdateItemRefillsTheShownLineOnlyWhenItShowsThatIndex) {
    chat->SetCount(20);
    chat->SetNormalizedPosition(0.5);
    Frame();
    const std::vector<int> shown = Shown();
    ASSERT_GT(shown.front(), 0);
    reported.clear();
    chat->UpdateItem(0);
    // This covers positions 0 to 2, and none of them shows the line with its own number. Back at
    // the top they all do, and the same call reports 0, 1 and 2.
    chat->UpdateAllItem(3);
    EXPECT_TRUE(reported.empty()) << "position 0 shows line " << shown.front();
    chat->SetNormalizedPosition(1);
    Frame();
    reported.clear();
    chat->UpdateAllItem(3);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2}));
}

TEST_F(ChatList, ACallbackMayRebuildTheListCallingIt) {
    chat->SetCount(20);
    bool rebuilt = false;
    chat->SetOnVisible([&](GuiObject*, int a_index, int) {
        if (a_index == 1 && !rebuilt) {
            rebuilt = true;
            chat->SetCount(2);
        }
    });
    Frame();
    Frame();
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));

    // The callback removes itself and then goes on using what it captured, so the function being
    // run has to stay alive until it returns.
    chat->SetOnVisible([&](GuiObject*, int a_index, int) {
        if (a_index == 0)
            chat->SetOnVisible(nullptr);
        chat->AddItem(0);
    });
    chat->SetCount(1);
    Frame();
    EXPECT_EQ(list->GetItemCount(), 2) << "the line is added once, then the callback is gone";
}

TEST_F(ChatList, DraggingScrollsTheLinesAndShowsTheNextOnes) {
    chat->SetCount(20);
    Frame();
    EXPECT_FALSE(chat->IsDraging());
    // The drag starts at the first move; the content follows from there.
    Pointer(EInputEvent::PointerDown, {80, 20});
    Pointer(EInputEvent::PointerMove, {80, 30});
    Pointer(EInputEvent::PointerMove, {80, 90});
    EXPECT_TRUE(chat->IsDraging());
    Pointer(EInputEvent::PointerUp, {80, 90});
    EXPECT_FALSE(chat->IsDraging());
    // The move from 20 to 30 merely starts the drag; the 60 counted are those from 30 to 90.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 60);
    // 60 down, the view spans 60 to 160: line 1 (20 to 50) left it, lines 4 and 5 came in.
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_LT(chat->GetNormalizedPosition(), 1);
    // On screen: line 2 in the top 30 of the view (y 80 to 110), line 3 in the next 20.
    const Image shot = Frame();
    // Saved for looking at by eye; the checks below read the picture in memory.
    shot.SavePng((std::filesystem::temp_directory_path() / "korvane-chat-list-dragged.png").string());
    // Even lines are red and odd ones blue: 0.9 * 255 rounds to 230 and 0.2 * 255 is 51.
    EXPECT_TRUE(Near(At(shot, 80, 95), {230, 51, 51, 255}));
    EXPECT_TRUE(Near(At(shot, 80, 70), {51, 51, 230, 255}));
    EXPECT_TRUE(Near(At(shot, 80, 115), {0, 0, 0, 255})) << "nothing above the view";
    EXPECT_TRUE(Near(At(shot, 20, 95), {0, 0, 0, 255})) << "nothing beside it";
}

TEST_F(ChatList, SmoothScrollReportsProgressAndStopsWhenAsked) {
    chat->SetCount(20);
    Frame();
    std::vector<float> progress;
    // A scroll of 0.2 s takes about 12 frames of 1/60 s, well within the 30 run below. Returning
    // true lets it continue.
    chat->SmoothScrollTo(19, 0.2f, 1, 1, [&](float a_done) {
        progress.push_back(a_done);
        return true;
    });
    // Had this call taken over, the list would end at the top, position 1, instead of at 0.
    chat->SmoothScrollTo(0, 0.2f, 0, 0, nullptr);
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_FLOAT_EQ(static_cast<float>(chat->GetNormalizedPosition()), 0.0f) << "a running scroll is not replaced";
    ASSERT_GE(progress.size(), 3u);
    EXPECT_FLOAT_EQ(progress.back(), 1);
    // Progress may repeat a value but must not go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    chat->SetNormalizedPosition(1);
    Frame();
    int frames = 0;
    // The third call returns false, three frames into a scroll of about 60, so the list has hardly
    // left the top. The count staying at 3 through 90 frames shows that the callback is not called
    // again.
    chat->SmoothScrollTo(19, 1, 1, 1, [&](float) { return ++frames < 3; });
    for (int frame = 0; frame < 90; ++frame)
        Frame();
    EXPECT_EQ(frames, 3);
    EXPECT_GT(chat->GetNormalizedPosition(), 0.5) << "stopped near the top";
}

// Uses its own World and an object without the list component. After the failed Initialize each
// call has to return quietly, and the getters give their neutral values.
TEST(ChatListAlone, WithoutTheListEveryOperationDoesNothing) {
    RegisterGuiTypes();
    World world;
    GameObject* object = GameObject::Create("Chat");
    auto* screen = object->AddComponent<GuiObject>();
    auto* chat = object->AddComponent<ChatScrollView>();
    EXPECT_FALSE(chat->Initialize(screen));
    chat->SetCount(3);
    chat->AddItem(0);
    chat->RemoveItem(0);
    chat->UpdateAllItem(3);
    chat->ScrollTo(1, 0, 0);
    chat->SmoothScrollTo(1, 0.2f, 0, 0, nullptr);
    chat->SetNormalizedPosition(0.5);
    chat->Tick(0.1f);
    EXPECT_FALSE(chat->IsDraging());
    EXPECT_EQ(chat->GetNormalizedPosition(), 0.0);
    EXPECT_EQ(chat->GetList(), nullptr);
}

}  // namespace
}  // namespace korvane::test
