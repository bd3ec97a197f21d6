/*
 * Reads and writes the string of the Text component looked up on the widget's own object at
 * initialization.
 */
#include "ui/widgets/GuiPicLinkText.h"

#include <stdexcept>

#include "engine/ui/Text.h"

namespace korvane {

bool GuiPicLinkText::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_text = GetComponent<Text>();
    return true;
}

// Initialize succeeds even without a Text, so the lack shows only here, as an exception naming the
// object.
Text& GuiPicLinkText::RequireText() const {
    Text* text = m_text.Get();
    if (!text)
        throw std::runtime_error("GuiPicLinkText " + GetGameObject()->GetName() + " has no text");
    return *text;
}

const std::string& GuiPicLinkText::GetText() const {
    return RequireText().GetText();
}

void GuiPicLinkText::SetText(std::string a_text) {
    RequireText().SetText(std::move(a_text));
}

}  // namespace korvane
