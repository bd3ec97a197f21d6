/*
 * Keeps an edited line as code points in `m_chars`, mirrors it as UTF-8 in `m_text` and shows it
 * with a caret. User edits change `m_chars` and the two selection ends, then `Changed` rebuilds
 * `m_text`, redraws and tells the listeners; text set by code goes through `Assign`, which filters
 * it anew. Uncommitted input-method text stays apart in `m_composition` and is merged for display,
 * so text and shown positions differ after the caret. Typed text, keys and drags have no effect
 * without focus.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Utf8.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VertexHelper.h"

namespace korvane {
namespace {

bool IsDigit(char32_t a_char) {
    return a_char >= U'0' && a_char <= U'9';
}

bool IsLatinLetter(char32_t a_char) {
    return (a_char >= U'a' && a_char <= U'z') || (a_char >= U'A' && a_char <= U'Z');
}

// Unscaled time, so the blink does not follow the game's time scale; 0 when there is no current
// world.
double Now() {
    const World* world = World::TryCurrent();
    return world ? world->GetTime().GetPreciseUnscaledTime() : 0.0;
}

}  // namespace

// The `text` property uses the silent setter, so writing it calls no `onValueChanged` listener.
// Focus, caret position and composition are not properties: they belong to a running edit.
void InputField::Describe(Type<InputField>& a_type) {
    a_type.Base<Selectable>()
        .Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify)
        .Property(
            "textComponent", [](const InputField& a_self) { return Handle<Text>(a_self.GetTextComponent()); },
            [](InputField& a_self, const Handle<Text>& a_text) { a_self.SetTextComponent(a_text.Get()); })
        .Property(
            "placeholder", [](const InputField& a_self) { return Handle<Graphic>(a_self.GetPlaceholder()); },
            [](InputField& a_self, const Handle<Graphic>& a_graphic) { a_self.SetPlaceholder(a_graphic.Get()); })
        .Property("characterLimit", &InputField::GetCharacterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &InputField::GetContentType, &InputField::SetContentType)
        .Property("caretColor", &InputField::GetCaretColor, &InputField::SetCaretColor)
        .Property("selectionColor", &InputField::GetSelectionColor, &InputField::SetSelectionColor)
        .Property("caretBlinkRate", &InputField::GetCaretBlinkRate, &InputField::SetCaretBlinkRate)
        .Property("caretWidth", &InputField::GetCaretWidth, &InputField::SetCaretWidth);
}

InputField::~InputField() = default;

void InputField::SetTextComponent(Text* a_text) {
    if (InputCaret* caret = m_caret.Get()) {
        // The caret is a child of the old text, so it goes with the change. The handle is cleared
        // first, so that `ShowText` below finds none and makes a new caret under the new text.
        m_caret = nullptr;
        Destroy(caret->GetGameObject());
    }
    m_textComponent = Handle<Text>(a_text);
    if (a_text)
        // Every character typed is shown as it is: markup would hide some and shift the positions.
        a_text->SetSupportRichText(false);
    ShowText();
}

void InputField::SetPlaceholder(Graphic* a_placeholder) {
    m_placeholder = Handle<Graphic>(a_placeholder);
    ShowText();
}

void InputField::SetCharacterLimit(int a_limit) {
    m_nCharacterLimit = std::max(0, a_limit);
    // Passing the current text through `Assign` again applies the new limit: "hello" with a limit
    // of 3 becomes "hel", and the listeners hear of it. If nothing is cut, they hear nothing.
    Assign(m_text, true);
}

void InputField::SetContentType(EContentType a_type) {
    m_contentType = a_type;
    Assign(m_text, true);
}

void InputField::SetCaretColor(const Color& a_color) {
    m_caretColor = a_color;
    ShowText();
}

void InputField::SetSelectionColor(const Color& a_color) {
    m_selectionColor = a_color;
    ShowText();
}

void InputField::SetCaretWidth(int a_width) {
    m_nCaretWidth = std::max(1, a_width);
    ShowText();
}

// Judges one character for position `a_at` of `a_text`, the text before the insertion. Numbers
// keep a minus sign in front: with "-5", a digit or a point at position 0 is refused, since "1-5"
// is no number, and so is a second minus. A decimal takes one point, wherever it stands after the
// sign.
bool InputField::Accepts(char32_t a_char, std::size_t a_at, const std::u32string& a_text) const {
    // One line: line breaks and other control characters never go in.
    if (a_char < 0x20 || a_char == 0x7f)
        return false;
    switch (m_contentType) {
        case EContentType::Standard:
        case EContentType::Password:
            return true;
        case EContentType::Pin:
            return IsDigit(a_char);
        case EContentType::Alphanumeric:
            return IsDigit(a_char) || IsLatinLetter(a_char);
        case EContentType::IntegerNumber:
        case EContentType::DecimalNumber:
            if (IsDigit(a_char))
                return !(a_at == 0 && !a_text.empty() && a_text.front() == U'-');
            if (a_char == U'-')
                return a_at == 0 && (a_text.empty() || a_text.front() != U'-');
            if (a_char == U'.' && m_contentType == EContentType::DecimalNumber)
                return a_text.find(U'.') == std::u32string::npos &&
                       !(a_at == 0 && !a_text.empty() && a_text.front() == U'-');
            return false;
    }
    return false;
}

// Builds the result one character at a time, judging each against what was kept so far, so the
// rules hold for the result and not for the input. As a decimal number, "1.2.3" gives "1.23": the
// second point is refused and the digit after it still goes in. Refused characters do not count
// toward the limit.
std::u32string InputField::Filter(std::u32string_view a_text) const {
    std::u32string kept;
    for (char32_t c : a_text) {
        if (m_nCharacterLimit > 0 && static_cast<int>(kept.size()) >= m_nCharacterLimit)
            break;
        if (Accepts(c, kept.size(), kept))
            kept.push_back(c);
    }
    return kept;
}

// Takes the text by value, because the setters pass `m_text` itself, which is overwritten here.
void InputField::Assign(std::string a_text, bool a_notify) {
    std::u32string chars = Filter(Utf8::ToUtf32(a_text));
    // Compared after filtering, so input that differs only in refused characters is no change and
    // calls no listener. The text is still shown again.
    if (chars == m_chars) {
        ShowText();
        return;
    }
    m_chars = std::move(chars);
    m_text = Utf8::FromUtf32(m_chars);
    // Both ends must stay within the text, as later edits index `m_chars` by them: a caret at 5
    // moves to 3 when the text is cut to three characters.
    m_nAnchor = std::min(m_nAnchor, Length());
    m_nFocus = std::min(m_nFocus, Length());
    ShowText();
    if (a_notify)
        m_onValueChanged.Invoke(m_text);
}

// Ends each user edit; the caller has already changed `m_chars` and the selection. The listeners
// come last, when text, positions and display agree, and since one may destroy the field, callers
// must not touch members afterwards without checking.
void InputField::Changed() {
    m_text = Utf8::FromUtf32(m_chars);
    RestartBlink();
    ShowText();
    m_onValueChanged.Invoke(m_text);
}

// Removes the characters between the two ends, whichever comes first: anchor 5 and focus 2 remove
// positions 2, 3 and 4 and leave both ends at 2. `m_text` stays out of date until the caller runs
// `Changed`.
bool InputField::DeleteSelection() {
    if (m_nAnchor == m_nFocus)
        return false;
    const int from = std::min(m_nAnchor, m_nFocus);
    m_chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(std::abs(m_nAnchor - m_nFocus)));
    m_nAnchor = m_nFocus = from;
    return true;
}

bool InputField::Insert(std::u32string_view a_insert) {
    // The selection goes first, which makes room under the limit. With a limit of 5, "abcde" and
    // "bcd" selected, inserting "xyzw" leaves "ae", then fills up to "axyze" and drops the "w".
    // The result is true even if no new character is accepted, because the deletion alone is a
    // change.
    bool changed = DeleteSelection();
    for (char32_t c : a_insert) {
        if (m_nCharacterLimit > 0 && Length() >= m_nCharacterLimit)
            break;
        if (!Accepts(c, static_cast<std::size_t>(m_nFocus), m_chars))
            continue;
        m_chars.insert(m_chars.begin() + m_nFocus, c);
        // Both ends advance together, so the next character is checked and inserted right after
        // this one and no selection remains.
        m_nAnchor = ++m_nFocus;
        changed = true;
    }
    return changed;
}

void InputField::SetCaretPosition(int a_position) {
    m_nAnchor = m_nFocus = std::clamp(a_position, 0, Length());
    RestartBlink();
    ShowText();
}

void InputField::SetSelectionAnchorPosition(int a_position) {
    m_nAnchor = std::clamp(a_position, 0, Length());
    ShowText();
}

void InputField::SetSelectionFocusPosition(int a_position) {
    m_nFocus = std::clamp(a_position, 0, Length());
    RestartBlink();
    ShowText();
}

// Moves the focus end; leaving the anchor behind is what makes or extends a selection. Callers may
// pass a position one step outside the text, as the arrow keys do, because it is clamped here.
void InputField::MoveTo(int a_position, bool a_select) {
    m_nFocus = std::clamp(a_position, 0, Length());
    if (!a_select)
        m_nAnchor = m_nFocus;
    RestartBlink();
    ShowText();
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    // Set before selecting, because `OnSelect` starts the edit without moving either end.
    m_nAnchor = m_nFocus = Length();
    Select();
}

// Ends the edit by one of two ways: when the event system has this object selected, that selection
// is cleared; otherwise `OnDeselect` is called directly, so the edit still closes and `onEndEdit`
// is still heard.
void InputField::DeactivateInputField() {
    if (!m_bFocused)
        return;
    if (UiSystem* system = UiSystem::Find();
        system && system->GetEventSystem().GetCurrentSelectedGameObject() == GetGameObject())
        system->GetEventSystem().SetSelectedGameObject(nullptr);  // comes back through OnDeselect
    else
        OnDeselect();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    // A repeated select does not restart a running edit, and a field that is not interactable gets
    // no edit or text input even when selected.
    if (m_bFocused || !IsInteractable())
        return;
    m_bFocused = true;
    RestartBlink();
    ShowText();
    if (UiSystem* system = UiSystem::Find())
        system->GetEventSystem().RequestTextInput(true, ScreenArea());
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    if (!m_bFocused)
        return;
    // Cleared before any listener runs, so a listener of `onEndEdit` that calls
    // `DeactivateInputField` returns at once instead of ending the edit twice.
    m_bFocused = false;
    // What the input method had not committed is dropped with the edit.
    m_composition.clear();
    m_nCompositionLength = m_nCompositionCursor = 0;
    m_nAnchor = m_nFocus;
    ShowText();
    if (UiSystem* system = UiSystem::Find())
        system->GetEventSystem().RequestTextInput(false);
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnPointerDown(PointerEventData& a_event) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    // The base class handles the press first; the caret is placed only if the field has focus
    // afterwards.
    Selectable::OnPointerDown(a_event);
    if (!m_bFocused)
        return;
    m_composition.clear();
    m_nCompositionLength = m_nCompositionCursor = 0;
    MoveTo(PositionAt(a_event.position, a_event.GetPressEventCamera()), false);
}

void InputField::OnDrag(PointerEventData& a_event) {
    // The anchor stays where the press put it and the focus follows the pointer. While text is
    // being composed, a drag does not move the caret, which marks where the composition stands.
    if (m_bFocused && m_composition.empty())
        MoveTo(PositionAt(a_event.position, a_event.GetPressEventCamera()), true);
}

void InputField::OnTextInput(const char* a_text) {
    if (!m_bFocused)
        return;
    // Committed text replaces the composition, so that is dropped before inserting. If nothing is
    // inserted or deleted, the text must still be shown again to take the composition off the
    // screen.
    m_composition.clear();
    m_nCompositionLength = m_nCompositionCursor = 0;
    if (Insert(Utf8::ToUtf32(Utf8::Sanitize(a_text))))
        Changed();
    else
        ShowText();
}

void InputField::OnTextEditing(const char* a_text, int a_cursor) {
    if (!m_bFocused)
        return;
    m_composition = Utf8::Sanitize(a_text);
    m_nCompositionLength = static_cast<int>(Utf8::Length(m_composition));
    // The cursor counts code points within the composition, so a cursor of 5 in a composition of
    // three characters becomes 3.
    m_nCompositionCursor = std::clamp(a_cursor, 0, m_nCompositionLength);
    // The composition takes the selection's place, as the text it becomes will.
    if (!m_composition.empty() && DeleteSelection()) {
        // A listener may destroy this field at once.
        const Handle<InputField> self(this);
        Changed();
        if (!self)
            return;
    }
    RestartBlink();
    ShowText();
}

void InputField::OnKeyDown(EKey a_key, bool a_shift) {
    // While the input method composes, the keys are its own.
    if (!m_bFocused || !m_composition.empty())
        return;
    const bool selected = m_nAnchor != m_nFocus;
    switch (a_key) {
        case EKey::Backspace:
        case EKey::Delete:
            if (!selected) {
                // With nothing selected, one character is selected and then deleted like any
                // selection. In "abc" with the caret at 2, backspace selects 1 to 2 and removes
                // "b", while delete removes "c". Backspace at the start gives -1 and delete at the
                // end gives the length; both leave without a change or a notice.
                const int from = a_key == EKey::Backspace ? m_nFocus - 1 : m_nFocus;
                if (from < 0 || from >= Length())
                    return;
                m_nAnchor = from;
                m_nFocus = from + 1;
            }
            DeleteSelection();
            Changed();
            return;
        case EKey::Left:
        case EKey::Right: {
            const bool left = a_key == EKey::Left;
            // Without shift, an arrow first collapses the selection to its edge on that side,
            // without a further step: with ends 1 and 4, left goes to 1 and right to 4.
            if (selected && !a_shift)
                MoveTo(left ? std::min(m_nAnchor, m_nFocus) : std::max(m_nAnchor, m_nFocus), false);
            else
                MoveTo(m_nFocus + (left ? -1 : 1), a_shift);
            return;
        }
        case EKey::Home:
        case EKey::End:
            MoveTo(a_key == EKey::Home ? 0 : Length(), a_shift);
            return;
        case EKey::SelectAll:
            // The anchor is set first, as `MoveTo` with selection moves only the focus.
            m_nAnchor = 0;
            MoveTo(Length(), true);
            return;
        case EKey::Return:
        case EKey::Escape:
            // Both keys keep the typed text; escape does not bring the earlier text back.
            DeactivateInputField();
            return;
        case EKey::Unknown:
            return;
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    // Before the base class disables, so the edit closes and `onEndEdit` is heard.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    // A selection is drawn as a steady highlight, so only a plain caret needs the blink.
    if (!m_bFocused || m_nAnchor != m_nFocus)
        return;
    bool lit = true;
    if (m_fCaretBlinkRate > 0.0f) {
        const double period = 1.0 / m_fCaretBlinkRate;
        // Lit for the first half of each period: at 0.85 blinks a second the period is about 1.18
        // s, with the caret lit for about 0.59 s. The mesh is rebuilt only when this state flips,
        // not each frame.
        lit = std::fmod(Now() - m_blinkStart, period) < period * 0.5;
    }
    if (lit != m_bCaretLit) {
        m_bCaretLit = lit;
        if (InputCaret* caret = m_caret.Get())
            caret->SetVerticesDirty();
    }
}

// Starts a new period at its lit half, so the caret stays visible while the user types or moves
// it.
void InputField::RestartBlink() {
    m_blinkStart = Now();
    m_bCaretLit = true;
}

// Turns a text position into one of the shown text, where the composition sits at the caret. With
// the caret at 2 and three composed characters, position 2 stays 2 and position 4 becomes 7.
int InputField::ToShown(int a_position) const {
    return a_position <= m_nFocus ? a_position : a_position + m_nCompositionLength;
}

// Brings the text, the placeholder and the caret in line with the state; setters and edits end
// here. Without a text component the placeholder is still switched.
void InputField::ShowText() {
    Text* text = m_textComponent.Get();
    if (text) {
        const bool masked = m_contentType == EContentType::Password || m_contentType == EContentType::Pin;
        // One star for each code point, not each byte, so shown positions match text positions.
        // Stars take one byte each, so the caret's position serves as the byte offset below; plain
        // text needs a conversion, as "é" takes two bytes.
        std::string shown = masked ? std::string(m_chars.size(), '*') : m_text;
        if (!m_composition.empty())
            shown.insert(masked ? static_cast<std::size_t>(m_nFocus) : Utf8::ByteOffset(m_text, m_nFocus),
                         m_composition);
        text->SetText(std::move(shown));
        EnsureCaret();
    }
    if (Graphic* placeholder = m_placeholder.Get())
        placeholder->SetEnabled(m_chars.empty() && m_composition.empty());
    if (InputCaret* caret = m_caret.Get())
        caret->SetVerticesDirty();
}

void InputField::EnsureCaret() {
    Text* text = m_textComponent.Get();
    if (m_caret.Get() || !text || !text->GetGameObject()->GetActiveInHierarchy())
        return;
    // A copied field finds the copy of its caret.
    for (Transform* child : text->GetTransform()->GetChildren())
        if (auto* copied = child->GetGameObject()->GetComponent<InputCaret>()) {
            // The copied caret must draw for this field, and reusing it avoids a second caret
            // under the same text.
            copied->SetField(this);
            m_caret = Handle<InputCaret>(copied);
            return;
        }
    GameObject* object = GameObject::Create("Caret", text->GetTransform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    // With the text's own pivot the two rectangles share one space, in which the text lays its characters out.
    if (RectTransform* textRect = text->GetRectTransform())
        rect->SetPivot(textRect->GetPivot());
    auto* caret = object->AddComponent<InputCaret>();
    caret->SetRaycastTarget(false);
    caret->SetField(this);
    m_caret = Handle<InputCaret>(caret);
}

// Packs x, the line's top and its bottom into a vector. The generator works in pixels, so its
// values are divided by the pixels per unit. A position past the last character stands at that
// character's right edge. The text component must exist; callers check it.
Vector3 InputField::ShownPositionToLocal(int a_shown) const {
    const Text* text = m_textComponent.Get();
    const TextGenerator& generator = text->GetCachedTextGenerator();
    const auto& characters = generator.GetCharacters();
    const auto& lines = generator.GetLines();
    const float unit = 1.0f / std::max(text->GetPixelsPerUnit(), 1e-6f);
    float x = 0.0f;
    int line = -1;
    if (a_shown < static_cast<int>(characters.size())) {
        x = characters[static_cast<std::size_t>(a_shown)].cursorPos.x;
        line = characters[static_cast<std::size_t>(a_shown)].line;
    } else if (!characters.empty()) {
        x = characters.back().cursorPos.x + characters.back().charWidth;
        line = characters.back().line;
    }
    if (line >= 0 && line < static_cast<int>(lines.size())) {
        const TextLineInfo& info = lines[static_cast<std::size_t>(line)];
        return {x * unit, info.topY * unit, (info.topY - info.height) * unit};
    }
    // No character drawn: the caret stands where the first would, as tall as the font, by the alignment.
    const Rect area = text->GetRectTransform()->GetRect();
    // The alignment counts three columns in each of three rows: 5 gives column 2 and row 1, so the
    // caret stands at the right edge and halfway down. In an area 100 high with a font size of 20,
    // its top is then 40 below the area's top.
    const int anchor = static_cast<int>(text->GetAlignment());
    const float column = static_cast<float>(anchor % 3) * 0.5f;
    const float row = static_cast<float>(anchor / 3) * 0.5f;
    const float height = static_cast<float>(text->GetFontSize());
    const float top = area.GetYMax() - (area.height - height) * row;
    return {area.x + area.width * column, top, top - height};
}

void InputField::FillCaret(VertexHelper& a_vertices) const {
    const Text* text = m_textComponent.Get();
    if (!m_bFocused || !text || !text->GetFont())
        return;
    if (m_nAnchor != m_nFocus) {
        const int from = ToShown(std::min(m_nAnchor, m_nFocus));
        const int to = ToShown(std::max(m_nAnchor, m_nFocus));
        // One highlight a line, from the selection's start (or the line's) to its end (or the line's).
        const TextGenerator& generator = text->GetCachedTextGenerator();
        const auto& characters = generator.GetCharacters();
        const float unit = 1.0f / std::max(text->GetPixelsPerUnit(), 1e-6f);
        for (const TextLineInfo& line : generator.GetLines()) {
            const int start = std::max(from, line.startCharIdx);
            const int end = std::min({to, line.endCharIdx, static_cast<int>(characters.size())});
            if (start >= end)
                continue;
            const Vector3 left = ShownPositionToLocal(start);
            // The right edge comes from the last selected character, because the position after it
            // may already stand at the start of the next line.
            const TextCharacterInfo& last = characters[static_cast<std::size_t>(end - 1)];
            const float right = (last.cursorPos.x + last.charWidth) * unit;
            a_vertices.AddRect({left.x, left.z}, {right, left.y}, {}, {}, m_selectionColor);
        }
        return;
    }
    if (m_nCompositionLength > 0) {
        // The composed text is underlined, so it reads as not yet typed.
        const Vector3 from = ShownPositionToLocal(m_nFocus);
        const Vector3 to = ShownPositionToLocal(m_nFocus + m_nCompositionLength);
        if (to.x > from.x)
            a_vertices.AddRect({from.x, from.z}, {to.x, from.z + 1.0f}, {}, {}, m_caretColor);
    }
    if (!m_bCaretLit)
        return;
    // During a composition the caret follows the input method's cursor: focus 4 and cursor 2 stand
    // at shown position 6. Otherwise the cursor is 0 and the caret stands at the focus.
    const Vector3 at = ShownPositionToLocal(m_nFocus + m_nCompositionCursor);
    a_vertices.AddRect({at.x, at.z}, {at.x + static_cast<float>(m_nCaretWidth), at.y}, {}, {}, m_caretColor);
}

int InputField::PositionAt(Vector2 a_screenPoint, const Camera* a_camera) const {
    const Text* text = m_textComponent.Get();
    if (!text || !text->GetRectTransform())
        return Length();
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*text->GetRectTransform(), a_screenPoint, a_camera);
    const TextGenerator& generator = text->GetCachedTextGenerator();
    const auto& lines = generator.GetLines();
    if (!local || lines.empty())
        return Length();
    const float scale = text->GetPixelsPerUnit();
    // Scaled to pixels once, so the generator's lines and characters can be compared without
    // converting each.
    const Vector2 point = *local * scale;
    std::size_t row = 0;
    // Stops at the first line whose bottom is not above the point. A point above the text thus
    // takes the first line, and one below it the last.
    while (row + 1 < lines.size() && point.y < lines[row].topY - lines[row].height)
        ++row;
    const TextLineInfo& line = lines[row];
    const auto& characters = generator.GetCharacters();
    int shown = line.endCharIdx;
    for (int i = line.startCharIdx; i < line.endCharIdx && i < static_cast<int>(characters.size()); ++i) {
        const TextCharacterInfo& info = characters[static_cast<std::size_t>(i)];
        // The nearer side of a character wins: for one at x 10 and 8 wide, a point at 13 gives the
        // position before it and one at 15 the next.
        if (point.x < info.cursorPos.x + info.charWidth * 0.5f) {
            shown = i;
            break;
        }
    }
    // Inside the composition counts as its start; after it, as the text after it.
    if (shown > m_nFocus)
        shown = std::max(m_nFocus, shown - m_nCompositionLength);
    return std::clamp(shown, 0, Length());
}

glm::vec4 InputField::ScreenArea() const {
    const Text* text = m_textComponent.Get();
    const RectTransform* rect = text ? text->GetRectTransform() : dynamic_cast<const RectTransform*>(GetTransform());
    if (!rect)
        return {};
    const Canvas* canvas = text ? text->GetCanvas() : nullptr;
    const Camera* camera = canvas ? canvas->GetEventCamera() : nullptr;
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite, so they span the rectangle. The minimum and the absolute
    // differences give x, y, width and height whichever corner projects lower.
    const Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Vector2 high = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

}  // namespace korvane
