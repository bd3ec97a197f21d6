/*
 * Keeps a list of options with one current index, and builds a temporary popup from a template to
 * change it. Show copies the template and its item, and puts a screen-wide blocker one sorting
 * step behind the list. A click on an item goes through Choose, which closes the popup and then
 * sets the value; a click on the blocker just calls Hide. The popup objects are held through
 * handles, and a live list handle is what counts as being open.
 */
#include "engine/ui/Dropdown.h"

#include <stdexcept>

#include "base/Format.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace korvane {
namespace {

// The list and its blocker stand above whatever else their canvas draws.
constexpr int kListSortingOrder = 30000;

// The child indices that lead from `a_root` down to `a_node`; empty when `a_node` is not below `a_root`.
std::vector<int> PathBelow(const Transform& a_root, const Transform& a_node) {
    std::vector<int> path;
    for (const Transform* node = &a_node; node != &a_root; node = node->GetParent()) {
        // Running out of parents before meeting the root means the node lies elsewhere in the
        // scene.
        if (!node || !node->GetParent())
            return {};
        // The walk climbs, so each index goes in front: child 2 of the root's child 0 gives {0,
        // 2}.
        path.insert(path.begin(), node->GetSiblingIndex());
    }
    return path;
}

// Replays a path from PathBelow in a copy of the same hierarchy. An empty path gives the root
// itself, and an index the copy does not have gives null.
Transform* Follow(Transform* a_root, const std::vector<int>& a_path) {
    for (int index : a_path) {
        if (!a_root || index >= a_root->GetChildCount())
            return nullptr;
        a_root = a_root->GetChild(index);
    }
    return a_root;
}

void GiveOwnCanvas(GameObject& a_object, int a_order) {
    // A template may bring its own canvas and raycaster.
    auto* canvas = a_object.GetComponent<Canvas>();
    if (!canvas)
        canvas = a_object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(a_order);
    if (!a_object.GetComponent<GraphicRaycaster>())
        a_object.AddComponent<GraphicRaycaster>();
}

}  // namespace

void OptionData::Describe(Type<OptionData>& a_type) {
    a_type.Field("text", &OptionData::text);
}

void Dropdown::Describe(Type<Dropdown>& a_type) {
    // The value is set without notifying listeners. Its index is checked against the options
    // present at that moment, so the options must be set before it.
    a_type.Base<Selectable>()
        .Property("options", &Dropdown::GetOptions, &Dropdown::SetOptions)
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValueWithoutNotify)
        .Property(
            "captionText", [](const Dropdown& a_self) { return Handle<Text>(a_self.GetCaptionText()); },
            [](Dropdown& a_self, const Handle<Text>& a_text) { a_self.SetCaptionText(a_text.Get()); })
        .Property(
            "template", [](const Dropdown& a_self) { return Handle<RectTransform>(a_self.GetTemplate()); },
            [](Dropdown& a_self, const Handle<RectTransform>& a_rect) { a_self.SetTemplate(a_rect.Get()); })
        .Property(
            "itemText", [](const Dropdown& a_self) { return Handle<Text>(a_self.GetItemText()); },
            [](Dropdown& a_self, const Handle<Text>& a_text) { a_self.SetItemText(a_text.Get()); });
}

Dropdown::~Dropdown() = default;

void Dropdown::SetOptions(std::vector<OptionData> a_options) {
    m_options = std::move(a_options);
    // With value 4, going from five options to three leaves value 2. Listeners are not told of
    // this correction.
    if (m_nValue >= GetOptionCount())
        m_nValue = m_options.empty() ? 0 : GetOptionCount() - 1;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& a_captions) {
    for (const std::string& caption : a_captions)
        m_options.push_back({caption});
    // Needed when the list was empty before: value 0 now has a caption to show.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    m_nValue = 0;
    RefreshShownValue();
}

void Dropdown::SetOptionText(int a_index, std::string a_text) {
    if (a_index < 0 || a_index >= GetOptionCount())
        throw std::out_of_range(
            Format("Dropdown: option {0} does not exist; there are {1}", a_index, GetOptionCount()));
    m_options[static_cast<size_t>(a_index)].text = std::move(a_text);
    RefreshShownValue();
}

const std::string& Dropdown::GetOptionText(int a_index) const {
    if (a_index < 0 || a_index >= GetOptionCount())
        throw std::out_of_range(
            Format("Dropdown: option {0} does not exist; there are {1}", a_index, GetOptionCount()));
    return m_options[static_cast<size_t>(a_index)].text;
}

void Dropdown::Set(int a_index, bool a_notify) {
    // 0 is the value of a dropdown without options, as it reads.
    if (a_index == 0 && m_options.empty())
        return;
    if (a_index < 0 || a_index >= GetOptionCount())
        throw std::out_of_range(
            Format("Dropdown: value {0} is not an option's index; there are {1} options", a_index, GetOptionCount()));
    // Setting the current value again notifies no one, so choosing the item that is already on
    // just closes the list.
    if (a_index == m_nValue)
        return;
    // Value and caption are updated before the listeners run, so a listener that reads them sees
    // the new choice.
    m_nValue = a_index;
    RefreshShownValue();
    if (a_notify)
        m_onValueChanged.Invoke(a_index);
}

void Dropdown::SetCaptionText(Text* a_text) {
    m_captionText = Handle<Text>(a_text);
    RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* a_template) {
    m_template = Handle<RectTransform>(a_template);
    // The template is only ever shown through its copies.
    if (a_template)
        a_template->GetGameObject()->SetActive(false);
}

void Dropdown::RefreshShownValue() const {
    // The index can be used unchecked because the methods that change the options or the value
    // keep it within a list that is not empty.
    if (Text* caption = m_captionText.Get())
        caption->SetText(m_options.empty() ? std::string() : m_options[static_cast<size_t>(m_nValue)].text);
}

void Dropdown::Show() {
    RectTransform* templ = m_template.Get();
    Text* itemText = m_itemText.Get();
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    // These checks come before anything is created, so a refused call leaves no objects behind.
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable() || !templ || !itemText || !canvas)
        return;
    auto* itemToggle = itemText->GetGameObject()->GetComponentInParent<Toggle>(true);
    const std::vector<int> itemPath = itemToggle ? PathBelow(*templ, *itemToggle->GetTransform()) : std::vector<int>{};
    // Also empty when the toggle sits on the template's own root, since the item has to be a
    // descendant that can be repeated inside the list.
    if (itemPath.empty())
        return;
    // The toggle and text belong to the template. Child indices, unlike pointers, lead to their
    // counterparts in each copy; this path is empty if the text sits on the toggle's own object.
    const std::vector<int> textPath = PathBelow(*itemToggle->GetTransform(), *itemText->GetTransform());

    m_blocker = Handle<GameObject>(MakeBlocker(*canvas->GetRootCanvas()));

    GameObject* list = Instantiate(*templ->GetGameObject(), templ->GetParent());
    list->SetName("Dropdown List");
    GiveOwnCanvas(*list, kListSortingOrder);
    // Stored before the lookup below, so that Hide can remove both the list and the blocker if it
    // fails.
    m_list = Handle<GameObject>(list);

    Transform* prototype = Follow(list->GetTransform(), itemPath);
    auto* itemRect = dynamic_cast<RectTransform*>(prototype);
    if (!itemRect) {
        Hide();
        return;
    }
    const float itemHeight = itemRect->GetRect().height;
    Transform* content = itemRect->GetParent();
    for (int i = 0; i < GetOptionCount(); ++i) {
        GameObject* item = Instantiate(*itemRect->GetGameObject(), content);
        item->SetName(Format("Item {0}: {1}", i, m_options[static_cast<size_t>(i)].text));
        auto* rect = static_cast<RectTransform*>(item->GetTransform());
        // Y points up, so later items are moved by a negative offset: with height 20 and the
        // prototype at y -10, the items stand at -10, -30 and -50.
        rect->SetAnchoredPosition(itemRect->GetAnchoredPosition() - Vector2{0.0f, itemHeight * static_cast<float>(i)});
        if (Transform* label = Follow(rect, textPath))
            if (auto* caption = label->GetGameObject()->GetComponent<Text>())
                caption->SetText(m_options[static_cast<size_t>(i)].text);
        auto* toggle = item->GetComponent<Toggle>();
        // Set silently and before the listener is added, otherwise marking the current item would
        // count as a choice and close the list.
        toggle->SetIsOnWithoutNotify(i == m_nValue);
        // Any click on an item chooses it, also on the one that is already on.
        toggle->GetOnValueChanged().AddListener([self = Handle<Dropdown>(this), i](bool) {
            // The handle reads null once the dropdown is gone, where a captured raw pointer would
            // dangle.
            if (Dropdown* dropdown = self.Get())
                dropdown->Choose(i);
        });
    }
    // Turned off only after the loop, so the copies are not taken from an inactive object.
    itemRect->GetGameObject()->SetActive(false);
    // Five items of height 20 make the content's size delta 100 high. If the items sit directly
    // under the list's root, the root keeps the template's size.
    if (auto* contentRect = dynamic_cast<RectTransform*>(content); contentRect && content != list->GetTransform()) {
        Vector2 size = contentRect->GetSizeDelta();
        size.y = itemHeight * static_cast<float>(GetOptionCount());
        contentRect->SetSizeDelta(size);
    }
    list->SetActive(true);
}

GameObject* Dropdown::MakeBlocker(Canvas& a_root) {
    GameObject* blocker = GameObject::Create("Blocker", a_root.GetTransform());
    auto* rect = blocker->AddComponent<RectTransform>();
    // Anchors at opposite corners with no size delta stretch the blocker over the whole root
    // canvas, whatever its size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    // One below the list, so that the list's items stay in front and get their clicks.
    GiveOwnCanvas(*blocker, kListSortingOrder - 1);
    // Invisible, but it takes the pointer: a click beside the list closes it and reaches nothing below.
    blocker->AddComponent<UiImage>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    blocker->AddComponent<Button>()->GetOnClick().AddListener([self = Handle<Dropdown>(this)] {
        if (Dropdown* dropdown = self.Get())
            dropdown->Hide();
    });
    return blocker;
}

void Dropdown::Choose(int a_index) {
    // The list goes first: a listener of the value may destroy this dropdown.
    Hide();
    // The options may have shrunk while the list was open. An index that no longer exists is
    // ignored instead of making SetValue throw.
    if (a_index < GetOptionCount())
        SetValue(a_index);
}

void Dropdown::Hide() {
    // Does nothing when no list is open. Each handle is cleared before its object is touched, so a
    // nested call finds that part already gone.
    for (Handle<GameObject>* part : {&m_list, &m_blocker})
        if (GameObject* object = part->Get()) {
            *part = nullptr;
            object->SetActive(false);
            Destroy(object);
        }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    Show();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it would stay and keep
    // taking clicks if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

}  // namespace korvane
