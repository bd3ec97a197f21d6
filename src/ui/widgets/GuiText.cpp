/*
 * Keeps handles to an object's text, gradient and layout element and passes styling calls on to
 * them. Initialize looks the three up and must succeed before the text is used. The text is
 * mandatory: calls that need it go through RequireText, which throws without one. The gradient,
 * layout element and outline are optional, and calls to them do nothing when they are absent.
 */
#include "ui/widgets/GuiText.h"

#include <stdexcept>

#include "core/TR.h"
#include "engine/text/HtmlColor.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CustomGradient.h"

namespace korvane {

void GuiText::Describe(Type<GuiText>& a_type) {
    a_type.Base<GuiControl>().Field("m_key", &GuiText::m_key);
}

bool GuiText::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_text = GetComponent<Text>();
    m_gradient = GetComponent<CustomGradient>();
    m_layoutElement = GetComponent<LayoutElement>();
    if (!m_text)
        return false;
    // With an empty key, or one the language lacks, the component keeps the text it already had.
    if (!m_key.empty() && TR::HasKey(m_key))
        m_text->SetText(TR::Value(m_key));
    return true;
}

void GuiText::Clear() {
    GuiControl::Clear();
}

Text* GuiText::GetTextComponent() const {
    return m_text.Get();
}

// Checks the handle on each call, so a widget whose Initialize returned false fails here with the
// object's name instead of dereferencing null.
Text& GuiText::RequireText() const {
    Text* text = m_text.Get();
    if (!text)
        throw std::runtime_error("GuiText " + GetGameObject()->GetName() + " has no text");
    return *text;
}

const std::string& GuiText::GetText() const {
    return RequireText().GetText();
}

void GuiText::SetText(std::string a_text) {
    RequireText().SetText(std::move(a_text));
}

void GuiText::SetGradient(int a_index) {
    if (CustomGradient* gradient = m_gradient.Get())
        gradient->SetGradienIndex(a_index);
}

void GuiText::SetFontSize(int a_size) {
    RequireText().SetFontSize(a_size);
}

// The outline, not the first shadow: a text may carry both, and the shadow keeps its own colour.
void GuiText::SetEffectColor(float a_r, float a_g, float a_b, float a_a) {
    if (Outline* effect = GetComponent<Outline>())
        effect->SetEffectColor({a_r, a_g, a_b, a_a});
}

// The alpha that parsing yields is kept here, whereas the string form of SetColor replaces it.
void GuiText::SetEffectColor(const std::string& a_color) {
    Outline* effect = GetComponent<Outline>();
    if (!effect)
        return;
    if (const std::optional<Color> color = HtmlColor::Parse(a_color))
        effect->SetEffectColor(*color);
}

void GuiText::SetColor(float a_r, float a_g, float a_b, float a_a) {
    RequireText().SetColor({a_r, a_g, a_b, a_a});
}

void GuiText::SetColor(const std::string& a_color, float a_alpha) {
    // Fetched before parsing, so a missing text throws even when the colour string is malformed.
    Text& text = RequireText();
    if (std::optional<Color> color = HtmlColor::Parse(a_color)) {
        color->a = a_alpha;
        text.SetColor(*color);
    }
}

void GuiText::SetFont(const std::string& a_strPath) {
    RequireText().SetFontPath(a_strPath);
}

void GuiText::SetPreferred(float a_width, float a_height) {
    if (LayoutElement* element = m_layoutElement.Get()) {
        element->SetPreferredWidth(a_width);
        element->SetPreferredHeight(a_height);
    }
}

// Asks the text itself, not the layout element that SetPreferred writes to, so the two widths may
// differ.
float GuiText::GetPreferredWidth() const {
    return RequireText().GetPreferredWidth();
}

}  // namespace korvane
