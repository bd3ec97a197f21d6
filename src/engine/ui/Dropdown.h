#pragma once

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace korvane {

/// One choice of a dropdown: the caption it shows.
struct OptionData {
    static constexpr const char* kTypeName = "OptionData";
    static void Describe(Type<OptionData>& a_type);

    std::string text;

    friend bool operator==(const OptionData&, const OptionData&) = default;
};

/// A control that shows the caption of one of its options and, when clicked, opens a list of them all. The
/// list is a copy of `template` (kept inactive, below the dropdown), whose item is the toggle around
/// `itemText`; the item is copied once for each option, one under the other, and the current one is on.
/// The list draws above everything on its canvas, with a blocker behind it over the whole screen: a click on an
/// item chooses it, a click anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Dropdown";
    static void Describe(Type<Dropdown>& a_type);

    ~Dropdown() override;

    const std::vector<OptionData>& GetOptions() const { return m_options; }
    /// Replaces the options; the value is kept within them.
    void SetOptions(std::vector<OptionData> a_options);
    void AddOptions(const std::vector<std::string>& a_captions);
    void ClearOptions();
    int GetOptionCount() const { return static_cast<int>(m_options.size()); }
    /// Throws `std::out_of_range` for an index that is not an option's.
    void SetOptionText(int a_index, std::string a_text);
    const std::string& GetOptionText(int a_index) const;

    /// The index of the option shown; 0 while there are no options.
    int GetValue() const { return m_nValue; }
    /// Throws `std::out_of_range` for an index that is not an option's (0 is allowed while there are none),
    /// and leaves the value as it was; the listeners hear of a change.
    void SetValue(int a_index) { Set(a_index, true); }
    void SetValueWithoutNotify(int a_index) { Set(a_index, false); }
    UiEvent<int>& GetOnValueChanged() { return m_onValueChanged; }

    /// Shows the current option's caption.
    Text* GetCaptionText() const { return m_captionText.Get(); }
    void SetCaptionText(Text* a_text);
    RectTransform* GetTemplate() const { return m_template.Get(); }
    void SetTemplate(RectTransform* a_template);
    /// The caption of an item, inside `template`.
    Text* GetItemText() const { return m_itemText.Get(); }
    void SetItemText(Text* a_text) { m_itemText = Handle<Text>(a_text); }

    /// Opens the list; nothing happens while it is open, or without a template and an item text inside it.
    void Show();
    /// Closes the list.
    void Hide();
    bool IsExpanded() const { return m_list.Get() != nullptr; }
    /// The open list's root, or null.
    GameObject* GetList() const { return m_list.Get(); }

    void OnPointerClick(PointerEventData& a_event) override;

protected:
    void OnDisable() override;

private:
    void Set(int a_index, bool a_notify);
    void RefreshShownValue() const;
    GameObject* MakeBlocker(Canvas& a_root);
    void Choose(int a_index);

    std::vector<OptionData> m_options;
    int m_nValue = 0;
    Handle<Text> m_captionText;
    Handle<RectTransform> m_template;
    Handle<Text> m_itemText;
    Handle<GameObject> m_list;
    Handle<GameObject> m_blocker;
    UiEvent<int> m_onValueChanged;
};

}  // namespace korvane
