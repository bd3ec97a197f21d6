/*
 * Flips an on/off state on a click and keeps the graphic's tint in step with it. `Set` carries the
 * changes asked of this toggle; the group, as a friend, writes the state of the other toggles
 * directly and so does not pass through `Set`. Membership follows enabling: a toggle registers
 * when enabled and unregisters when disabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace korvane {

// `isOn` is written through the silent setter, so setting the property calls no listeners of this
// toggle.
void Toggle::Describe(Type<Toggle>& a_type) {
    a_type.Base<Selectable>()
        .Property("isOn", &Toggle::GetIsOn, &Toggle::SetIsOnWithoutNotify)
        .Property(
            "graphic", [](const Toggle& a_self) { return Handle<Graphic>(a_self.GetGraphic()); },
            [](Toggle& a_self, const Handle<Graphic>& a_graphic) { a_self.SetGraphic(a_graphic.Get()); })
        .Property(
            "group", [](const Toggle& a_self) { return Handle<ToggleGroup>(a_self.GetGroup()); },
            [](Toggle& a_self, const Handle<ToggleGroup>& a_group) { a_self.SetGroup(a_group.Get()); });
}

// A toggle that is off leaves its graphic at alpha 0, so the graphic being let go gets opaque
// white back.
void Toggle::SetGraphic(Graphic* a_graphic) {
    if (Graphic* old = m_graphic.Get(); old && old != a_graphic)
        old->SetTint(Color::White());
    m_graphic = Handle<Graphic>(a_graphic);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* a_group) {
    if (ToggleGroup* old = m_group.Get())
        old->Unregister(*this);
    m_group = Handle<ToggleGroup>(a_group);
    // While disabled the toggle only remembers the group; `OnEnable` joins it later.
    if (a_group && IsActiveAndEnabled()) {
        a_group->Register(*this);
        if (m_bIsOn)
            a_group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool a_on, bool a_notify) {
    if (a_on == m_bIsOn)
        return;
    ToggleGroup* group = IsActiveAndEnabled() ? m_group.Get() : nullptr;
    // The last one on stays on unless its group lets every toggle be off.
    if (!a_on && group && !group->GetAllowSwitchOff() && group->ActiveToggles().size() == 1)
        return;
    // State and tint change before any listener runs, so the others' listeners already see this
    // toggle on.
    m_bIsOn = a_on;
    ShowGraphic();
    // The others' listeners may destroy this toggle at once.
    const Handle<Toggle> self(this);
    if (a_on && group)
        group->NotifyToggleOn(*this);
    if (a_notify && self)
        m_onValueChanged.Invoke(a_on);
}

void Toggle::ShowGraphic() const {
    // By tint, not by enabling: a hidden checkmark keeps its place in any layout.
    if (Graphic* graphic = m_graphic.Get())
        graphic->SetTint(m_bIsOn ? Color::White() : Color{1.0f, 1.0f, 1.0f, 0.0f});
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!m_bIsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
    if (ToggleGroup* group = m_group.Get()) {
        group->Register(*this);
        if (m_bIsOn)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = m_group.Get())
        group->Unregister(*this);
    Selectable::OnDisable();
}

}  // namespace korvane
