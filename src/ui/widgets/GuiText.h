#pragma once

#include <string>

#include "ui/GuiControl.h"

namespace korvane {

class CustomGradient;
class LayoutElement;
class Text;

/// A text, localised by its key when the current language has it, with an optional gradient.
class GuiText : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiText";
    static void Describe(Type<GuiText>& a_type);

    /// False without a text. With a key the current language knows, the text becomes its value.
    bool Initialize(GuiObject* a_object) override;
    void Clear() override;

    /// The text's; an error when the text is missing.
    const std::string& GetText() const;
    void SetText(std::string a_text);
    /// Picks the gradient's colours by index, when there is a gradient.
    void SetGradient(int a_index);
    void SetFontSize(int a_size);
    /// The outline's (or shadow's) colour, when the object has one.
    void SetEffectColor(float a_r, float a_g, float a_b, float a_a);
    void SetEffectColor(const std::string& a_color);
    void SetColor(float a_r, float a_g, float a_b, float a_a);
    /// An HTML colour with its alpha replaced; one that does not parse changes nothing.
    void SetColor(const std::string& a_color, float a_alpha);
    void SetFont(const std::string& a_strPath);
    /// The layout element's preferred size, when there is one.
    void SetPreferred(float a_width, float a_height);
    float GetPreferredWidth() const;
    Text* GetTextComponent() const;

private:
    Text& RequireText() const;

    Handle<LayoutElement> m_layoutElement;
    Handle<CustomGradient> m_gradient;
    Handle<Text> m_text;
    std::string m_key;
};

}  // namespace korvane
