#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace korvane {

class InputCaret;
class VertexHelper;

/// What an input field accepts. `Password` and `Pin` show each character as "*"; `Pin` takes digits only.
enum class EContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };

/// One line of text that the user edits. A press focuses it and places the caret; a drag selects. While it is
/// focused, typed and input-method text goes in at the caret, replacing the selection; the text the input
/// method is still composing shows at the caret until it is committed. Backspace, delete, left, right, home and
/// end edit and move (with shift, they select), select-all selects everything; return, escape, or a press
/// elsewhere ends the edit.
///
/// It shows its text on `textComponent`, and `placeholder` while the text is empty and nothing is composed.
/// Lengths and positions count code points.
class InputField : public Selectable, public IDragHandler, public ITextInputHandler {
public:
    static constexpr const char* kTypeName = "InputField";
    static void Describe(Type<InputField>& a_type);

    ~InputField() override;

    const std::string& GetText() const { return m_text; }
    /// Keeps what the content type accepts, up to the character limit; the listeners of `onValueChanged`
    /// hear of a change.
    void SetText(std::string a_text) { Assign(std::move(a_text), true); }
    void SetTextWithoutNotify(std::string a_text) { Assign(std::move(a_text), false); }

    Text* GetTextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* a_text);
    Graphic* GetPlaceholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* a_placeholder);

    /// 0 for none. Lowering it cuts the text.
    int GetCharacterLimit() const { return m_nCharacterLimit; }
    void SetCharacterLimit(int a_limit);
    EContentType GetContentType() const { return m_contentType; }
    /// Drops from the text what the new type does not accept.
    void SetContentType(EContentType a_type);

    const Color& GetCaretColor() const { return m_caretColor; }
    void SetCaretColor(const Color& a_color);
    const Color& GetSelectionColor() const { return m_selectionColor; }
    void SetSelectionColor(const Color& a_color);
    /// Blinks a second; 0 keeps the caret lit.
    float GetCaretBlinkRate() const { return m_fCaretBlinkRate; }
    void SetCaretBlinkRate(float a_rate) { m_fCaretBlinkRate = a_rate < 0.0f ? 0.0f : a_rate; }
    int GetCaretWidth() const { return m_nCaretWidth; }
    void SetCaretWidth(int a_width);

    /// Where typed text goes in; the end of the selection that moves.
    int GetCaretPosition() const { return m_nFocus; }
    /// Moves the caret, clamped to the text, and drops the selection.
    void SetCaretPosition(int a_position);
    /// The selection's other end; equal to the caret when nothing is selected.
    int GetSelectionAnchorPosition() const { return m_nAnchor; }
    void SetSelectionAnchorPosition(int a_position);
    int GetSelectionFocusPosition() const { return m_nFocus; }
    void SetSelectionFocusPosition(int a_position);
    /// The input method's text that is not committed yet.
    const std::string& GetCompositionString() const { return m_composition; }

    bool IsFocused() const { return m_bFocused; }
    /// Focuses the field, with the caret at the end of the text.
    void ActivateInputField();
    /// Ends the edit as a press elsewhere would.
    void DeactivateInputField();

    UiEvent<std::string>& GetOnValueChanged() { return m_onValueChanged; }
    /// Heard when an edit ends, with the text.
    UiEvent<std::string>& GetOnEndEdit() { return m_onEndEdit; }

    void OnPointerDown(PointerEventData& a_event) override;
    void OnDrag(PointerEventData& a_event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const char* a_text) override;
    void OnTextEditing(const char* a_text, int a_cursor) override;
    void OnKeyDown(EKey a_key, bool a_shift) override;

    /// The caret or the selection's highlight, in the text's own space: what `InputCaret` draws.
    void FillCaret(VertexHelper& a_vertices) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Assign(std::string a_text, bool a_notify);
    // The text with `a_insert` put in at the caret in place of the selection, as far as the content type and
    // the limit let it; true when something changed.
    bool Insert(std::u32string_view a_insert);
    bool DeleteSelection();
    bool Accepts(char32_t a_char, std::size_t a_at, const std::u32string& a_text) const;
    std::u32string Filter(std::u32string_view a_text) const;
    void Changed();
    void ShowText();
    void MoveTo(int a_position, bool a_select);
    int Length() const { return static_cast<int>(m_chars.size()); }
    // The text position under a screen point.
    int PositionAt(Vector2 a_screenPoint, const Camera* a_camera) const;
    // Where a position of the shown text stands in the text's space: x, the line's top and its bottom.
    Vector3 ShownPositionToLocal(int a_shown) const;
    int ToShown(int a_position) const;
    void EnsureCaret();
    void RestartBlink();
    glm::vec4 ScreenArea() const;

    std::string m_text;
    // The text as code points, which every position counts in.
    std::u32string m_chars;
    Handle<Text> m_textComponent;
    Handle<Graphic> m_placeholder;
    int m_nCharacterLimit = 0;
    EContentType m_contentType = EContentType::Standard;
    Color m_caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color m_selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    float m_fCaretBlinkRate = 0.85f;
    int m_nCaretWidth = 1;

    bool m_bFocused = false;
    int m_nAnchor = 0;
    int m_nFocus = 0;
    std::string m_composition;
    int m_nCompositionLength = 0;
    int m_nCompositionCursor = 0;
    double m_blinkStart = 0.0;
    bool m_bCaretLit = false;
    Handle<InputCaret> m_caret;

    UiEvent<std::string> m_onValueChanged;
    UiEvent<std::string> m_onEndEdit;
};

}  // namespace korvane
