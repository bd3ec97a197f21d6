#pragma once

#include <string>

#include "ui/GuiControl.h"

namespace korvane {

class InputField;

/// An input field whose every change of text reaches `OnValueChanged`.
class GuiInputFiled : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiInputFiled";
    static void Describe(Type<GuiInputFiled>& a_type) { a_type.Base<GuiControl>(); }

    using ValueCallback = Callback<void(const std::string&)>;

    ~GuiInputFiled() override;

    /// False without an input field.
    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    void SetOnValueChanged(ValueCallback a_onValueChanged) { m_onValueChanged = std::move(a_onValueChanged); }
    const ValueCallback& GetOnValueChanged() const { return m_onValueChanged; }
    /// The field's text; an error when the field is missing. Setting a new text calls `OnValueChanged`.
    const std::string& GetText() const;
    void SetText(std::string a_text);
    void Show() { GuiControl::Show(false, nullptr); }
    void Hide() { GuiControl::Hide(false, nullptr); }
    InputField* GetInputField() const;

private:
    InputField& RequireField() const;
    void Unsubscribe();
    void _OnValueChanged(std::string a_text);

    Handle<InputField> m_inputFiled;
    ValueCallback m_onValueChanged;
};

}  // namespace korvane
