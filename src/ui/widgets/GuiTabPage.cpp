/*
 * Keeps a row of tabs, each drawn by a copy of a selected or an unselected template, and tracks
 * which are selected. `Setup` recycles the old tabs and creates new ones; the selection methods
 * first update `m_arrSelectIdxs`, then leave the changed indices in two temporary lists that
 * `_ApplyChange` turns into new looks and callbacks. Tabs and looks are pooled apart, so a look
 * can move from one tab to another. Callbacks may set up or destroy the page, so loops that call
 * them check a handle and `m_generation` before they go on.
 */
#include "ui/widgets/GuiTabPage.h"

#include <algorithm>

#include "core/Logger.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace korvane {
namespace {

bool Contains(const std::vector<int>& a_list, int a_value) {
    return std::find(a_list.begin(), a_list.end(), a_value) != a_list.end();
}

}  // namespace

void GuiTabCell::Describe(Type<GuiTabCell>& a_type) {
    a_type.Field("idx", &GuiTabCell::idx)
        .Field("activeObj", &GuiTabCell::activeObj)
        .Field("forbidObj", &GuiTabCell::forbidObj)
        .Field("tabCell", &GuiTabCell::tabCell)
        .Field("btn", &GuiTabCell::btn)
        .Property("node", &GuiTabCell::GetNode, &GuiTabCell::SetNode);
}

void GuiTabCell::SetNode(Handle<GameObject> a_node) {
    m_node = a_node;
    GameObject* node = m_node.Get();
    if (!node)
        return;
    // Pivot and both anchors go to the centre, so the node's position is measured from the middle
    // of its parent and its size does not stretch with it. A node without a `RectTransform` is
    // given one.
    auto* rect = node->GetComponent<RectTransform>();
    if (!rect)
        rect = node->AddComponent<RectTransform>();
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
}

void GuiTabPage::Describe(Type<GuiTabPage>& a_type) {
    a_type.Base<GuiControl>()
        .Field("m_eLayoutType", &GuiTabPage::m_eLayoutType)
        .Field("m_objElementRoot", &GuiTabPage::m_objElementRoot)
        .Field("m_listObjActiveTemplates", &GuiTabPage::m_listObjActiveTemplates)
        .Field("m_listObjDeactiveTemplates", &GuiTabPage::m_listObjDeactiveTemplates)
        .Field("m_bMultiSelect", &GuiTabPage::m_bMultiSelect);
}

// The look comes first, since the button is searched for inside it. The last argument is ignored.
void GuiTabPage::Element::Initialize(bool a_bActiveTemplate, int a_nTemplateIdx, int) {
    m_owner->_TakeLook(*this, a_bActiveTemplate, a_nTemplateIdx);
    _ListenToButton();
}

void GuiTabPage::Element::_StopListening() {
    // A widget button without its toolkit button cannot be clicked, and is left alone.
    if (GuiButton* previous = m_btn.Get(); previous && previous->GetButton())
        previous->RemoveListener(Callback<void()>::Bind(this, &Element::_OnClick));
    m_btn = nullptr;
}

void GuiTabPage::Element::_ListenToButton() {
    const auto listener = Callback<void()>::Bind(this, &Element::_OnClick);
    // Removing the old listener first keeps a repeated `Initialize` on the same look from
    // selecting the tab twice per click.
    _StopListening();
    GuiObject* look = GetObj();
    // `true` includes inactive children, so a button that is hidden at this moment is found as
    // well.
    m_btn = look ? look->GetGameObject()->GetComponentInChildren<GuiButton>(true) : nullptr;
    if (GuiButton* button = m_btn.Get(); button && button->GetButton())
        button->AddListener(listener);
}

void GuiTabPage::Element::_OnClick() {
    m_owner->SelectElement(m_nLogicIndex);
}

void GuiTabPage::Setup(int a_nElementCount, const std::vector<int>& a_arrSelectIdxs) {
    // A copy: `_RecycleAll` empties `m_arrSelectIdxs`, which would empty the argument too if it
    // referred to that list, and callbacks could change the caller's list during the loop.
    const std::vector<int> selected = a_arrSelectIdxs;
    _RecycleAll();
    // Marks this setup. If the callback for tab 1 calls `Setup` while the number is 5, the inner
    // call makes it 6 and builds its own tabs; the outer loop then sees 5 against 6 and stops.
    const unsigned generation = ++m_generation;
    // A callback may set the page up again, or destroy it at once.
    const Handle<GuiTabPage> self(this);
    // `self` is tested before `m_generation`, which may not be read once the page is gone.
    for (int i = 0; i < a_nElementCount && self && generation == m_generation; ++i)
        _CreateElement(i, Contains(selected, i));
}

void GuiTabPage::_RecycleAll() {
    for (const std::shared_ptr<Element>& element : m_listUsingElements) {
        element->m_bSelected = false;
        // No tab in use has index -1, so a pooled element cannot be taken for a real one.
        element->m_nLogicIndex = -1;
        _ReleaseLook(*element);
        m_listUnusedElements.push_back(element);
    }
    m_arrSelectIdxs.clear();
    m_listUsingElements.clear();
}

void GuiTabPage::_CreateElement(int a_index, bool a_bSelected) {
    std::shared_ptr<Element> element;
    if (m_listUnusedElements.empty()) {
        element = std::make_shared<Element>(*this);
    } else {
        element = m_listUnusedElements.back();
        m_listUnusedElements.pop_back();
    }
    element->m_nLogicIndex = a_index;
    element->m_bSelected = a_bSelected;
    // Listed and marked as selected before it is shown, so the callback already finds this tab in
    // the page.
    m_listUsingElements.push_back(element);
    if (a_bSelected && !_IsSelected(a_index))
        m_arrSelectIdxs.push_back(a_index);
    // Without a callback the tab exists without a look; `Refresh` gives it one once a callback is
    // set.
    if (m_elementVisibleCallback)
        _ShowElement(*element);
}

void GuiTabPage::_ShowElement(Element& a_element) {
    // Template 0 of the matching list is used here; selection decides which list.
    a_element.Initialize(a_element.m_bSelected, 0, 0);
    m_elementVisibleCallback(a_element.GetObj(), a_element.m_nLogicIndex, a_element.m_bSelected ? 1 : 0);
}

void GuiTabPage::_TakeLook(Element& a_element, bool a_bActiveTemplate, int a_nTemplateIdx) {
    const std::shared_ptr<ElementUI>& held = a_element.m_elementUI;
    // The same kind of look is kept if its object still exists, so a plain refresh neither hides
    // nor moves the tab.
    if (held && held->m_nTemplateIdx == a_nTemplateIdx && held->m_bActiveTemplate == a_bActiveTemplate &&
        held->GetObj())
        return;
    _ReleaseLook(a_element);
    std::shared_ptr<ElementUI> look;
    // Going from tab 0 to tab 1, tab 0 first gives back its selected look, and tab 1 then picks
    // that same one up here, so no second copy is needed.
    const auto reusable = std::find_if(m_listUnusedElementUIs.begin(), m_listUnusedElementUIs.end(),
                                       [&](const std::shared_ptr<ElementUI>& a_ui) {
                                           return a_ui->m_nTemplateIdx == a_nTemplateIdx &&
                                                  a_ui->m_bActiveTemplate == a_bActiveTemplate && a_ui->GetObj();
                                       });
    if (reusable != m_listUnusedElementUIs.end()) {
        look = *reusable;
        m_listUnusedElementUIs.erase(reusable);
    } else {
        look = _MakeLook(a_bActiveTemplate, a_nTemplateIdx);
    }
    // With no usable template the tab simply stays without a look; `_MakeLook` has logged why.
    if (!look)
        return;
    a_element.m_elementUI = look;
    GuiObject* object = look->GetObj();
    object->Show(false, nullptr);
    // A reused look still stands where its former tab was, so it is moved to the place of the new
    // one.
    object->GetTransform()->SetSiblingIndex(a_element.m_nLogicIndex);
}

std::shared_ptr<GuiTabPage::ElementUI> GuiTabPage::_MakeLook(bool a_bActiveTemplate, int a_nTemplateIdx) {
    const std::vector<Handle<GameObject>>& templates =
        a_bActiveTemplate ? m_listObjActiveTemplates : m_listObjDeactiveTemplates;
    // A negative or too large index and an empty entry in the list all end in the same error
    // below.
    GameObject* original = a_nTemplateIdx >= 0 && a_nTemplateIdx < static_cast<int>(templates.size())
                               ? templates[a_nTemplateIdx].Get()
                               : nullptr;
    if (!original) {
        Logger::Error("GuiTabPage {0}: no look template {1} among the {2} ones", GetGameObject()->GetName(),
                      a_nTemplateIdx, a_bActiveTemplate ? "selected" : "unselected");
        return nullptr;
    }
    GameObject* root = m_objElementRoot.Get();
    GameObject* copy = Instantiate(*original, root ? root->GetTransform() : GetTransform());
    auto* object = copy->GetComponent<GuiObject>();
    if (!object) {
        Logger::Error("GuiTabPage {0}: the look template {1} has no GuiObject", GetGameObject()->GetName(),
                      original->GetName());
        // The copy is already in the scene, so it has to be destroyed and not just forgotten.
        World::Current().Destroy(copy);
        return nullptr;
    }
    GuiObject* owner = GetOwner();
    object->Initialize(owner ? owner->GetOwnerScene() : nullptr, "", EGuiObjectType::Node, false);
    auto look = std::make_shared<ElementUI>();
    look->m_nTemplateIdx = a_nTemplateIdx;
    look->m_bActiveTemplate = a_bActiveTemplate;
    look->m_guiObject = object;
    return look;
}

void GuiTabPage::_ReleaseLook(Element& a_element) {
    // Taken out of the element first, so the tab no longer refers to a look that waits in the
    // pool.
    std::shared_ptr<ElementUI> look = std::move(a_element.m_elementUI);
    a_element.m_elementUI.reset();
    // The look may go to another tab: a click on it must reach that tab alone.
    a_element._StopListening();
    if (!look)
        return;
    // Hidden rather than destroyed, ready for the next tab that needs its kind.
    if (GuiObject* object = look->GetObj())
        object->Hide(false, nullptr);
    m_listUnusedElementUIs.push_back(std::move(look));
}

void GuiTabPage::Refresh() {
    if (!m_elementVisibleCallback)
        return;
    const unsigned generation = m_generation;
    // Copies of the list and of its pointers: a callback that calls `Setup` empties the original
    // while this loop is running.
    const std::vector<std::shared_ptr<Element>> elements = m_listUsingElements;
    const Handle<GuiTabPage> self(this);
    for (const std::shared_ptr<Element>& element : elements) {
        // The callback itself may have been removed by the tab shown just before.
        if (!self || generation != m_generation || !m_elementVisibleCallback)
            return;
        _ShowElement(*element);
    }
}

void GuiTabPage::SelectElement(int a_nSelectIdx) {
    m_arrTempUnselectIdxs.clear();
    m_arrTempSelectIdxs.clear();
    if (!m_bMultiSelect) {
        // Nothing happens if this tab is already the sole selection. The size is checked because
        // `Setup` can select several tabs in single mode too; in that case the others are
        // unselected below.
        if (m_arrSelectIdxs.size() == 1 && m_arrSelectIdxs.front() == a_nSelectIdx)
            return;
        m_arrTempUnselectIdxs = m_arrSelectIdxs;
        m_arrSelectIdxs = {a_nSelectIdx};
        m_arrTempSelectIdxs.push_back(a_nSelectIdx);
    } else if (!_IsSelected(a_nSelectIdx)) {
        // In multi-select mode an already selected tab leaves both lists empty, so `_ApplyChange`
        // calls nothing; a click does not unselect it.
        m_arrSelectIdxs.push_back(a_nSelectIdx);
        m_arrTempSelectIdxs.push_back(a_nSelectIdx);
    }
    _ApplyChange();
}

void GuiTabPage::SelectElements(const std::vector<int>& a_arrSelectIdxs) {
    if (a_arrSelectIdxs.empty())
        return;
    // Single mode takes the first index and ignores the rest.
    if (!m_bMultiSelect) {
        SelectElement(a_arrSelectIdxs.front());
        return;
    }
    m_arrTempUnselectIdxs.clear();
    m_arrTempSelectIdxs.clear();
    for (int index : a_arrSelectIdxs) {
        if (!_IsSelected(index)) {
            m_arrSelectIdxs.push_back(index);
            m_arrTempSelectIdxs.push_back(index);
        }
    }
    _ApplyChange();
}

void GuiTabPage::ReSelectElements(const std::vector<int>& a_arrSelectIdxs) {
    if (a_arrSelectIdxs.empty())
        return;
    // Old and new lists may overlap: going from {1, 2} to {2, 3} refreshes 1 and 2 as unselected,
    // then 2 and 3 as selected. Tab 2 is thus announced again, unlike in `SelectElements`, which
    // skips tabs that are already selected.
    m_arrTempUnselectIdxs = m_arrSelectIdxs;
    if (m_bMultiSelect)
        m_arrSelectIdxs = a_arrSelectIdxs;
    else
        m_arrSelectIdxs = {a_arrSelectIdxs.front()};
    m_arrTempSelectIdxs = m_arrSelectIdxs;
    _ApplyChange();
}

void GuiTabPage::UnSelectElements(const std::vector<int>& a_arrUnselectIdxs) {
    if (a_arrUnselectIdxs.empty())
        return;
    m_arrTempUnselectIdxs.clear();
    m_arrTempSelectIdxs.clear();
    for (int index : a_arrUnselectIdxs) {
        // Once erased, an index no longer counts as selected, so a duplicate in the request is
        // handled once.
        if (_IsSelected(index)) {
            std::erase(m_arrSelectIdxs, index);
            m_arrTempUnselectIdxs.push_back(index);
        }
    }
    _ApplyChange();
}

void GuiTabPage::UnselectAll() {
    m_arrTempUnselectIdxs = m_arrSelectIdxs;
    m_arrTempSelectIdxs.clear();
    m_arrSelectIdxs.clear();
    // The list of selected tabs is empty, so the tabs are redrawn but the selection callback is
    // not called.
    _ApplyChange();
}

void GuiTabPage::_ApplyChange() {
    // Copies: a callback may change the selection again while these are applied.
    const std::vector<int> unselected = m_arrTempUnselectIdxs;
    const std::vector<int> selected = m_arrTempSelectIdxs;
    const unsigned generation = m_generation;
    // Or destroy the tab page at once.
    const Handle<GuiTabPage> self(this);
    // Unselected tabs go first: their selected looks return to the pool for the new ones, and an
    // index in both lists ends up selected.
    for (int index : unselected) {
        if (!self || generation != m_generation)
            return;
        _RefreshIndex(index, false);
    }
    for (int index : selected) {
        if (!self || generation != m_generation)
            return;
        _RefreshIndex(index, true);
    }
    // Called once per change, after the tabs are redrawn, with the first newly selected index:
    // adding 4 and 6 reports 4.
    if (self && m_elementSelectChangedCallback && !selected.empty() && generation == m_generation)
        m_elementSelectChangedCallback(selected.front());
}

void GuiTabPage::_RefreshIndex(int a_index, bool a_bSelected) {
    const auto found = std::find_if(
        m_listUsingElements.begin(), m_listUsingElements.end(),
        [a_index](const std::shared_ptr<Element>& a_element) { return a_element->m_nLogicIndex == a_index; });
    if (found == m_listUsingElements.end())
        return;
    // Holds the element itself, as the callback may empty the list and leave `found` invalid.
    const std::shared_ptr<Element> element = *found;
    element->m_bSelected = a_bSelected;
    if (m_elementVisibleCallback)
        _ShowElement(*element);
}

GuiObject* GuiTabPage::GetElemenetByIndex(int a_index) const {
    if (a_index < 0 || a_index >= static_cast<int>(m_listUsingElements.size()))
        return nullptr;
    // `Setup` adds the tabs in order to an empty list, so the position in the list is also the
    // logical index.
    return m_listUsingElements[a_index]->GetObj();
}

void GuiTabPage::RemoveChild() {
    // The elements, their indices and the selection stay, so a later `Refresh` can give the tabs
    // their looks back from the pool.
    for (const std::shared_ptr<Element>& element : m_listUsingElements)
        _ReleaseLook(*element);
}

bool GuiTabPage::_IsSelected(int a_index) const {
    return Contains(m_arrSelectIdxs, a_index);
}

}  // namespace korvane
