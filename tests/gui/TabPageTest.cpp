/*
 * Drives a tab page widget through simulated taps and direct calls, and checks which tabs it
 * reports, which look each one shows and when a selection change is raised. The fixture builds the
 * page, one template per selection state and two callbacks that append to reports and changes. It
 * leaves Setup to the tests, so each can first choose the selection mode and callback it needs.
 * Tests clear reports between steps but let changes grow, so a later check on changes also covers
 * the steps before it.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "ui/GuiObject.h"
#include "ui/GuiTypes.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/GuiTabPage.h"

namespace korvane::test {
namespace {

/// Tabs 40 wide in a row that starts at screen x 20, so tab i is clicked at x 40 + 40 i. Selected
/// looks are named "On", unselected ones "Off".
class TabPage : public UiTest {
protected:
    TabPage() {
        RegisterGuiTypes();
        RectTransform* pageRect = Node("Page", Root(), {0, 0}, {120, 40});
        page = pageRect->GetGameObject()->AddComponent<GuiTabPage>();
        RectTransform* root = Node("Tabs", pageRect, {0, 0}, {120, 40});
        auto* row = root->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        // Looks must keep their own width of 40. If the 120-wide row shared its width out, four
        // tabs would be 30 wide each, and Click(2) at x 120 would land on tab 3, spanning 110 to
        // 140.
        row->SetChildControlWidth(false);
        row->SetChildForceExpandWidth(false);
        page->m_objElementRoot = root->GetGameObject();
        page->m_listObjActiveTemplates.push_back(Look("On", {0, 0, 1, 1}));
        page->m_listObjDeactiveTemplates.push_back(Look("Off", {0.5f, 0.5f, 0.5f, 1}));
        // An entry joins index, look name and selected flag: "1On1" is tab 1 showing "On" while
        // selected. A null look is written as "-".
        page->SetOnVisible([this](GuiObject* a_look, int a_index, int a_selected) {
            reports.push_back(std::to_string(a_index) + (a_look ? a_look->GetGameObject()->GetName() : "-") +
                              std::to_string(a_selected));
        });
        page->SetOnSelectChange([this](int a_index) { changes.push_back(a_index); });
    }

    /// A look template far off the screen: a screen object with an image and a button.
    GameObject* Look(const std::string& a_name, const Color& a_color) {
        UiImage* image = Box(a_name, Root(), {1000, 1000}, {40, 40}, a_color);
        image->GetGameObject()->AddComponent<GuiObject>();
        image->GetGameObject()->AddComponent<Button>();
        image->GetGameObject()->AddComponent<GuiButton>();
        return image->GetGameObject();
    }

    // Gives "-" both for an index past the last tab and for a tab that has no look yet.
    std::string LookOf(int a_index) const {
        GuiObject* look = page->GetElemenetByIndex(a_index);
        return look ? look->GetGameObject()->GetName() : "-";
    }

    void Click(int a_index) {
        Frame();
        Tap({40.0f + 40.0f * a_index, 60});
    }

    GuiTabPage* page = nullptr;
    std::vector<std::string> reports;
    std::vector<int> changes;
};

TEST_F(TabPage, SingleSelectionByClickRefreshesBothTabsAndIgnoresTheSelectedOne) {
    page->Setup(3, 1);
    EXPECT_EQ(reports, (std::vector<std::string>{"0Off0", "1On1", "2Off0"}));
    EXPECT_EQ(page->GetSelectIndex(), 1);

    reports.clear();
    Click(1);
    EXPECT_EQ(reports, std::vector<std::string>{});
    // Still empty since the fixture was built, so the initial selection made by Setup raised no
    // change either.
    EXPECT_EQ(changes, std::vector<int>{});

    Click(2);
    // The tab losing the selection is reported before the one gaining it, and tab 0, whose state
    // did not change, is not reported.
    EXPECT_EQ(reports, (std::vector<std::string>{"1Off0", "2On1"}));
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(LookOf(1), "Off");
    EXPECT_EQ(LookOf(2), "On");
    EXPECT_EQ(LookOf(3), "-");
}

TEST_F(TabPage, ASecondSetupReusesTabsAndLooksInTheirPlaces) {
    page->Setup(3, 1);
    std::vector<GuiObject*> first;
    for (int i = 0; i < 3; ++i)
        first.push_back(page->GetElemenetByIndex(i));
    const int made = page->m_objElementRoot->GetTransform()->GetChildCount();
    reports.clear();
    page->Setup(3, std::vector<int>{1, 7});
    EXPECT_EQ(reports, (std::vector<std::string>{"0Off0", "1On1", "2Off0"}));
    EXPECT_EQ(page->GetSelectIndexs(), std::vector<int>{1}) << "an index outside the tabs is dropped";
    EXPECT_EQ(page->m_objElementRoot->GetTransform()->GetChildCount(), made) << "no new looks";
    // Hidden looks come back first released, first taken: tab 0 gets tab 0's, tab 2 tab 2's.
    EXPECT_EQ(page->GetElemenetByIndex(0), first[0]);
    EXPECT_EQ(page->GetElemenetByIndex(1), first[1]);
    EXPECT_EQ(page->GetElemenetByIndex(2), first[2]);
    // Getting the same objects back is not enough: each must also stand at its tab's position
    // among the children of the row.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->GetElemenetByIndex(i)->GetTransform()->GetSiblingIndex(), i);
}

TEST_F(TabPage, MultipleSelectionAddsAndRemovesWithoutSpuriousReports) {
    page->m_bMultiSelect = true;
    page->Setup(4, std::vector<int>{0});
    Click(2);
    EXPECT_EQ(page->GetSelectIndexs(), (std::vector<int>{0, 2}));
    EXPECT_EQ(changes, (std::vector<int>{2}));
    Click(2);
    EXPECT_EQ(changes, (std::vector<int>{2})) << "an already selected tab raises nothing";

    reports.clear();
    // Tab 3 is not selected, so only tab 0 is reported. Deselecting, here or through UnselectAll,
    // adds nothing to changes.
    page->UnSelectElements({0, 3});
    EXPECT_EQ(reports, (std::vector<std::string>{"0Off0"}));
    page->UnselectAll();
    EXPECT_EQ(page->GetSelectIndex(), -1);
    EXPECT_EQ(LookOf(2), "Off");
    EXPECT_EQ(changes, (std::vector<int>{2}));

    reports.clear();
    page->ReSelectElements({1, 3});
    EXPECT_EQ(reports, (std::vector<std::string>{"1On1", "3On1"}));
    // Two tabs were selected in one call, yet one change is raised, carrying the first index, 1.
    // The empty list passed next raises none.
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
    page->SelectElements({});
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(TabPage, WithoutACallbackTabsHaveNoLookUntilRefreshAndAMissingTemplateLeavesNone) {
    page->SetOnVisible(nullptr);
    page->Setup(2, 0);
    EXPECT_EQ(LookOf(0), "-");
    // Tab 0 is selected and can still take the "On" look. Tab 1 has no template left, but the
    // callback must still run for it, with a null look.
    page->m_listObjDeactiveTemplates.clear();
    page->SetOnVisible([this](GuiObject* a_look, int a_index, int) {
        reports.push_back(std::to_string(a_index) + (a_look ? "look" : "none"));
    });
    page->Refresh();
    EXPECT_EQ(reports, (std::vector<std::string>{"0look", "1none"}));

    reports.clear();
    // The looks go, but the tabs and their selection stay: the next Refresh reports the same two
    // entries without another Setup.
    page->RemoveChild();
    EXPECT_EQ(LookOf(0), "-");
    page->Refresh();
    EXPECT_EQ(reports, (std::vector<std::string>{"0look", "1none"})) << "the hidden look comes back";
}

TEST_F(TabPage, ACallbackMayRebuildThePageThatCallsIt) {
    bool rebuilt = false;
    page->SetOnVisible([&](GuiObject*, int a_index, int) {
        if (a_index == 1 && !rebuilt) {
            // Set before the nested Setup, which may report tab 1 again; set afterwards, the
            // callback could recurse without end.
            rebuilt = true;
            page->Setup(2, 0);
        }
    });
    page->Setup(5, 0);
    // The outer Setup asked for 5 tabs and was interrupted at tab 1. It must not carry on with its
    // own count once the nested call has built 2.
    EXPECT_EQ(page->GetElements().size(), 2u) << "the inner rebuild stands";
}

}  // namespace
}  // namespace korvane::test
