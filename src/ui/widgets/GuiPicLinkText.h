#pragma once

#include <string>

#include "ui/GuiControl.h"

namespace korvane {

class Text;

/// A handle on the text of its object, by which scripts set a rich line's text.
class GuiPicLinkText : public GuiControl {
public:
    static constexpr const char* kTypeName = "GuiPicLinkText";
    static void Describe(Type<GuiPicLinkText>& a_type) { a_type.Base<GuiControl>(); }

    bool Initialize(GuiObject* a_object) override;

    /// The text's; an error when the object has no text.
    const std::string& GetText() const;
    void SetText(std::string a_text);

private:
    Text& RequireText() const;

    Handle<Text> m_text;
};

}  // namespace korvane
