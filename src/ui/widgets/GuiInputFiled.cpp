/*
 * Forwards each text change of the InputField on the same object to one replaceable callback.
 * Initialize subscribes, Clear and the destructor unsubscribe, and text access goes through
 * RequireField, which throws when the field is gone.
 */
#include "ui/widgets/GuiInputFiled.h"

#include <stdexcept>

#include "engine/ui/InputField.h"

namespace korvane {

GuiInputFiled::~GuiInputFiled() {
    Unsubscribe();
}

bool GuiInputFiled::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    // Without this, initialising again would leave two listeners and report each change twice.
    Unsubscribe();
    m_inputFiled = GetComponent<InputField>();
    if (!m_inputFiled)
        return false;
    m_inputFiled->GetOnValueChanged().AddListener(
        Callback<void(std::string)>::Bind(this, &GuiInputFiled::_OnValueChanged));
    return true;
}

void GuiInputFiled::Clear() {
    GuiControl::Clear();
    Unsubscribe();
    m_inputFiled = nullptr;
}

void GuiInputFiled::Unsubscribe() {
    // The field may have been destroyed before this widget, in which case the handle is empty and
    // there is nothing to remove.
    if (InputField* field = m_inputFiled.Get())
        field->GetOnValueChanged().RemoveListener(
            Callback<void(std::string)>::Bind(this, &GuiInputFiled::_OnValueChanged));
}

InputField* GuiInputFiled::GetInputField() const {
    return m_inputFiled.Get();
}

InputField& GuiInputFiled::RequireField() const {
    InputField* field = m_inputFiled.Get();
    if (!field)
        throw std::runtime_error("GuiInputFiled " + GetGameObject()->GetName() + " has no input field");
    return *field;
}

void GuiInputFiled::_OnValueChanged(std::string a_text) {
    if (m_onValueChanged)
        m_onValueChanged(a_text);
}

const std::string& GuiInputFiled::GetText() const {
    return RequireField().GetText();
}

void GuiInputFiled::SetText(std::string a_text) {
    // The callback is not called here; the report comes through the field's own change event.
    RequireField().SetText(std::move(a_text));
}

}  // namespace korvane
