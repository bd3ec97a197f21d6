/*
 * Keeps the member toggles as handles in joining order and turns the others off when one goes on.
 * Toggles come and go through `Register` and `Unregister`, which they call on enable, disable and
 * a change of group. The group writes their state itself, so this turning off is not held back by
 * the rule in `Toggle::Set`.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/ui/Toggle.h"

namespace korvane {

void ToggleGroup::Describe(Type<ToggleGroup>& a_type) {
    a_type.Property("allowSwitchOff", &ToggleGroup::GetAllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::GetToggles() const {
    std::vector<Toggle*> toggles;
    for (const Handle<Toggle>& handle : m_toggles)
        if (Toggle* toggle = handle.Get())
            toggles.push_back(toggle);
    return toggles;
}

// Joining twice changes nothing: the toggle keeps its first place, which decides who is `front()`
// in `EnsureOneOn`.
void ToggleGroup::Register(Toggle& a_toggle) {
    for (const Handle<Toggle>& handle : m_toggles)
        if (handle.Get() == &a_toggle)
            return;
    m_toggles.emplace_back(&a_toggle);
}

// Also drops the handles of toggles that no longer exist.
void ToggleGroup::Unregister(Toggle& a_toggle) {
    std::erase_if(m_toggles,
                  [&](const Handle<Toggle>& a_handle) { return !a_handle.Get() || a_handle.Get() == &a_toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& a_toggle) {
    // Over a copy of handles: a listener may leave the group or destroy a toggle at once.
    std::vector<Handle<Toggle>> toggles;
    for (Toggle* toggle : GetToggles())
        toggles.emplace_back(toggle);
    for (const Handle<Toggle>& handle : toggles) {
        Toggle* other = handle.Get();
        // State is read just before each turn, so a toggle that an earlier listener switched off
        // is not told a second time.
        if (other && other != &a_toggle && other->GetIsOn()) {
            other->m_bIsOn = false;
            other->ShowGraphic();
            other->m_onValueChanged.Invoke(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = GetToggles();
    std::erase_if(on, [](const Toggle* a_toggle) { return !a_toggle->GetIsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool a_notify) {
    for (Toggle* toggle : ActiveToggles()) {
        toggle->m_bIsOn = false;
        toggle->ShowGraphic();
        if (a_notify)
            toggle->m_onValueChanged.Invoke(false);
    }
}

// Goes through `SetIsOn`, so listeners hear of the toggle chosen here.
void ToggleGroup::EnsureOneOn() {
    const std::vector<Toggle*> toggles = GetToggles();
    if (!m_bAllowSwitchOff && !toggles.empty() && !AnyTogglesOn())
        toggles.front()->SetIsOn(true);
}

}  // namespace korvane
