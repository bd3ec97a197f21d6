#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/GuiControl.h"
#include "ui/GuiObject.h"
#include "ui/widgets/GuiButton.h"

namespace korvane {

enum class ELayout { Horizontal = 0, Vertical = 1 };

/// The parts of one tab cell, as a screen lays them out by hand.
struct GuiTabCell {
    static constexpr const char* kTypeName = "GuiTabCell";
    static void Describe(Type<GuiTabCell>& a_type);

    Handle<GameObject> GetNode() const { return m_node; }
    /// The node gets a rect transform if it has none, centred on its parent: pivot and both anchors at
    /// the middle.
    void SetNode(Handle<GameObject> a_node);

    int idx = 0;
    Handle<GameObject> activeObj;
    Handle<GameObject> forbidObj;
    Handle<GameObject> tabCell;
    Handle<Button> btn;

private:
    Handle<GameObject> m_node;
};

/// A row or column of tabs made from two kinds of look templates, one for selected and one for
/// unselected tabs, with single or multiple selection. Each tab and its look is reported through
/// `OnVisible` (look, index, 1 when selected); a click on a look's button selects its tab. Tabs and
/// looks are never destroyed: they are kept hidden for reuse. The element root's own layout places them.
class GuiTabPage : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiTabPage";
    static void Describe(Type<GuiTabPage>& a_type);

    using VisibleCallback = Callback<void(GuiObject*, int, int)>;
    using SelectChangedCallback = Callback<void(int)>;

    /// One look object made from a template.
    class ElementUI {
    public:
        int GetTemplateIdx() const { return m_nTemplateIdx; }
        bool IsTemplateActive() const { return m_bActiveTemplate; }
        GuiObject* GetObj() const { return m_guiObject.Get(); }

    private:
        friend class GuiTabPage;
        int m_nTemplateIdx = -1;
        bool m_bActiveTemplate = false;
        Handle<GuiObject> m_guiObject;
    };

    /// One tab: its index, whether it is selected, and the look it wears.
    class Element {
    public:
        explicit Element(GuiTabPage& a_owner) : m_owner(&a_owner) {}
        int GetLogicIndex() const { return m_nLogicIndex; }
        bool IsSelect() const { return m_bSelected; }
        GuiObject* GetObj() const { return m_elementUI ? m_elementUI->GetObj() : nullptr; }
        /// Wears template `a_nTemplateIdx` of the selected or unselected looks and listens to its button.
        void Initialize(bool a_bActiveTemplate, int a_nTemplateIdx, int a_nSelectGuiButtonID);

    private:
        friend class GuiTabPage;
        void _ListenToButton();
        void _StopListening();
        void _OnClick();

        int m_nLogicIndex = -1;
        bool m_bSelected = false;
        GuiTabPage* m_owner;
        std::shared_ptr<ElementUI> m_elementUI;
        Handle<GuiButton> m_btn;
    };

    void SetOnVisible(VisibleCallback a_callback) { m_elementVisibleCallback = std::move(a_callback); }
    void SetOnSelectChange(SelectChangedCallback a_callback) { m_elementSelectChangedCallback = std::move(a_callback); }

    /// Rebuilds `a_nElementCount` tabs, those in the list selected; indexes outside the tabs are dropped.
    void Setup(int a_nElementCount, const std::vector<int>& a_arrSelectIdxs);
    void Setup(int a_nElementCount, int a_arrSelectIdxs) { Setup(a_nElementCount, std::vector<int>{a_arrSelectIdxs}); }
    /// Puts every tab's look on again and reports each.
    void Refresh();
    void SelectElement(int a_nSelectIdx);
    void SelectElements(const std::vector<int>& a_arrSelectIdxs);
    void ReSelectElements(const std::vector<int>& a_arrSelectIdxs);
    void UnSelectElements(const std::vector<int>& a_arrUnselectIdxs);
    void UnselectAll();
    /// The first selected index, -1 when none.
    int GetSelectIndex() const { return m_arrSelectIdxs.empty() ? -1 : m_arrSelectIdxs.front(); }
    const std::vector<int>& GetSelectIndexs() const { return m_arrSelectIdxs; }
    /// The look of the tab at that position, or null.
    GuiObject* GetElemenetByIndex(int a_index) const;
    /// Hides every tab's look for reuse; the tabs stay.
    void RemoveChild();
    ELayout GetLayoutType() const { return m_eLayoutType; }
    void SetLayoutType(ELayout a_type) { m_eLayoutType = a_type; }
    const std::vector<std::shared_ptr<Element>>& GetElements() const { return m_listUsingElements; }

    ELayout m_eLayoutType = ELayout::Horizontal;
    Handle<GameObject> m_objElementRoot;
    std::vector<Handle<GameObject>> m_listObjActiveTemplates;
    std::vector<Handle<GameObject>> m_listObjDeactiveTemplates;
    bool m_bMultiSelect = false;

private:
    void _RecycleAll();
    void _CreateElement(int a_index, bool a_bSelected);
    /// Gives the tab its look for the flag, listens to its button and reports it.
    void _ShowElement(Element& a_element);
    void _TakeLook(Element& a_element, bool a_bActiveTemplate, int a_nTemplateIdx);
    void _ReleaseLook(Element& a_element);
    std::shared_ptr<ElementUI> _MakeLook(bool a_bActiveTemplate, int a_nTemplateIdx);
    void _RefreshIndex(int a_index, bool a_bSelected);
    void _ApplyChange();
    bool _IsSelected(int a_index) const;

    VisibleCallback m_elementVisibleCallback;
    SelectChangedCallback m_elementSelectChangedCallback;
    std::vector<int> m_arrSelectIdxs;
    std::vector<std::shared_ptr<Element>> m_listUsingElements;
    std::vector<std::shared_ptr<Element>> m_listUnusedElements;
    std::vector<std::shared_ptr<ElementUI>> m_listUnusedElementUIs;
    std::vector<int> m_arrTempUnselectIdxs;
    std::vector<int> m_arrTempSelectIdxs;
    // Bumped by every rebuild, so that a loop whose callback rebuilt the tabs stops.
    unsigned m_generation = 0;
};

}  // namespace korvane
