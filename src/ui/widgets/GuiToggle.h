#pragma once

#include "engine/ui/EventHandlers.h"
#include "ui/GuiControl.h"

namespace korvane {

class Toggle;

/// A toggle that tells `OnClick` its state on every click. The state is read when this widget hears the
/// click, so a widget placed after its toggle on the object hears the state that the click has just set.
class GuiToggle : public GuiControl, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "GuiToggle";
    static void Describe(Type<GuiToggle>& a_type) { a_type.Base<GuiControl>(); }

    using ClickCallback = Callback<void(bool)>;

    /// False without a toggle.
    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    void OnPointerClick(PointerEventData& a_event) override;

    void SetOnClick(ClickCallback a_listener) { m_listener = std::move(a_listener); }
    const ClickCallback& GetOnClick() const { return m_listener; }
    /// The toggle's state; an error when the toggle is missing. Setting it does not call `OnClick`.
    bool GetIsOn() const;
    void SetIsOn(bool a_on);
    Toggle* GetToggle() const;

private:
    Toggle& RequireToggle() const;

    ClickCallback m_listener;
    Handle<Toggle> m_tg;
};

}  // namespace korvane
