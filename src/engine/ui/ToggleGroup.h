#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace korvane {

class Toggle;

/// Keeps at most one of its toggles on. Without `allowSwitchOff` one stays on: clicking the one that is on
/// leaves it on, and a group whose toggles are all off turns its first one on when it is enabled or, for a
/// screen just made, before its first frame (its toggles join only after it is enabled).
class ToggleGroup : public Component {
public:
    static constexpr const char* kTypeName = "ToggleGroup";
    static void Describe(Type<ToggleGroup>& a_type);

    bool GetAllowSwitchOff() const { return m_bAllowSwitchOff; }
    void SetAllowSwitchOff(bool a_allow) { m_bAllowSwitchOff = a_allow; }

    /// Turns every other toggle of the group off, telling their listeners.
    void NotifyToggleOn(Toggle& a_toggle);
    bool AnyTogglesOn() const;
    /// The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns every toggle off, with or without telling their listeners, whatever `allowSwitchOff` says.
    void SetAllTogglesOff(bool a_notify = true);
    /// The enabled toggles of the group, in the order they joined.
    std::vector<Toggle*> GetToggles() const;

protected:
    void OnEnable() override { EnsureOneOn(); }
    void Start() override { EnsureOneOn(); }

private:
    friend class Toggle;
    void Register(Toggle& a_toggle);
    void Unregister(Toggle& a_toggle);
    void EnsureOneOn();

    bool m_bAllowSwitchOff = false;
    std::vector<Handle<Toggle>> m_toggles;
};

}  // namespace korvane
