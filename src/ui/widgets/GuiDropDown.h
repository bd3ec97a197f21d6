#pragma once

#include <string>

#include "ui/GuiControl.h"

namespace korvane {

class Dropdown;

/// A dropdown whose choice reaches `onValueChanged` with the option's index. Scripts fill its options one
/// by one with `UpdateItemName`.
class GuiDropDown : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiDropDown";
    static void Describe(Type<GuiDropDown>& a_type) { a_type.Base<GuiControl>(); }

    using ValueCallback = Callback<void(int)>;

    ~GuiDropDown() override;

    /// False without a dropdown.
    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    void SetOnValueChanged(ValueCallback a_onValueChanged) { m_onValueChanged = std::move(a_onValueChanged); }
    const ValueCallback& GetOnValueChanged() const { return m_onValueChanged; }
    /// The dropdown's; an error when the dropdown is missing, as for every operation below.
    bool GetInteractable() const;
    void SetInteractable(bool a_interactable);
    /// Names option `a_index`; an index one past the last option appends it. Any other index outside the
    /// options is an error that changes nothing.
    void UpdateItemName(int a_index, const std::string& a_name);
    /// Chooses option `a_index`, or the first when there are not that many; a negative index is an error.
    void SetDropIndex(int a_index);
    Dropdown* GetDropdown() const;

private:
    Dropdown& RequireDropdown() const;
    void Unsubscribe();
    void _OnValueChanged(int a_index);

    ValueCallback m_onValueChanged;
    Handle<Dropdown> m_dropDown;
};

}  // namespace korvane
