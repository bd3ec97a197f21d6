#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace korvane {

/// A control that is on or off. A click flips it while it is interactable; its `graphic` (the checkmark)
/// shows only while it is on. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Toggle";
    static void Describe(Type<Toggle>& a_type);

    bool GetIsOn() const { return m_bIsOn; }
    /// Calls the `onValueChanged` listeners when the state changes.
    void SetIsOn(bool a_on) { Set(a_on, true); }
    void SetIsOnWithoutNotify(bool a_on) { Set(a_on, false); }
    /// The checkmark, shown only while on.
    Graphic* GetGraphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* a_graphic);
    ToggleGroup* GetGroup() const { return m_group.Get(); }
    /// Leaves the old group and joins the new one; a toggle that is on turns the others of it off.
    void SetGroup(ToggleGroup* a_group);
    UiEvent<bool>& GetOnValueChanged() { return m_onValueChanged; }

    void OnPointerClick(PointerEventData& a_event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool a_on, bool a_notify);
    void ShowGraphic() const;

    bool m_bIsOn = false;
    Handle<Graphic> m_graphic;
    Handle<ToggleGroup> m_group;
    UiEvent<bool> m_onValueChanged;
};

}  // namespace korvane
