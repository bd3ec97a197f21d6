/*
 * Connects a Dropdown on the same object to one replaceable callback and checks indices before
 * they reach it. Initialize finds the dropdown and adds a listener, which Clear and the destructor
 * take off again. Operations that need the dropdown go through RequireDropdown, which throws when
 * the handle is empty.
 */
#include "ui/widgets/GuiDropDown.h"

#include <stdexcept>

#include "engine/ui/Dropdown.h"

namespace korvane {

GuiDropDown::~GuiDropDown() {
    Unsubscribe();
}

bool GuiDropDown::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    // A repeated Initialize drops the earlier listener first; otherwise one choice would be
    // reported twice.
    Unsubscribe();
    m_dropDown = GetComponent<Dropdown>();
    if (!m_dropDown)
        return false;
    m_dropDown->GetOnValueChanged().AddListener(Callback<void(int)>::Bind(this, &GuiDropDown::_OnValueChanged));
    return true;
}

void GuiDropDown::Clear() {
    GuiControl::Clear();
    // This must come before the handle is emptied, because Unsubscribe finds the dropdown through
    // it.
    Unsubscribe();
    m_dropDown = nullptr;
}

void GuiDropDown::Unsubscribe() {
    if (Dropdown* dropdown = m_dropDown.Get())
        dropdown->GetOnValueChanged().RemoveListener(Callback<void(int)>::Bind(this, &GuiDropDown::_OnValueChanged));
}

Dropdown* GuiDropDown::GetDropdown() const {
    return m_dropDown.Get();
}

Dropdown& GuiDropDown::RequireDropdown() const {
    Dropdown* dropdown = m_dropDown.Get();
    if (!dropdown)
        throw std::runtime_error("GuiDropDown " + GetGameObject()->GetName() + " has no dropdown");
    return *dropdown;
}

void GuiDropDown::_OnValueChanged(int a_index) {
    if (m_onValueChanged)
        m_onValueChanged(a_index);
}

bool GuiDropDown::GetInteractable() const {
    return RequireDropdown().GetInteractable();
}

void GuiDropDown::SetInteractable(bool a_interactable) {
    RequireDropdown().SetInteractable(a_interactable);
}

void GuiDropDown::UpdateItemName(int a_index, const std::string& a_name) {
    Dropdown& dropdown = RequireDropdown();
    const int count = dropdown.GetOptionCount();
    if (a_index < 0 || a_index > count)
        throw std::out_of_range("GuiDropDown " + GetGameObject()->GetName() + ": no option " + std::to_string(a_index) +
                                " among " + std::to_string(count));
    // With three options, index 3 appends an empty option that is then named, while index 4 has
    // already thrown.
    if (a_index == count)
        dropdown.AddOptions({std::string()});
    dropdown.SetOptionText(a_index, a_name);
}

void GuiDropDown::SetDropIndex(int a_index) {
    Dropdown& dropdown = RequireDropdown();
    if (a_index < 0)
        throw std::out_of_range("GuiDropDown " + GetGameObject()->GetName() + ": no option " + std::to_string(a_index));
    // With three options, index 5 selects option 0.
    dropdown.SetValue(a_index < dropdown.GetOptionCount() ? a_index : 0);
}

}  // namespace korvane
