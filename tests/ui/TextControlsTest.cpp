/*
 * Exercises input fields and dropdowns from the input event through to the text, the callbacks and
 * the drawn pixels. Text, composition and key events are injected into the platform, polled from
 * it, queued on the UI's event system and handled by the frame that follows. The fixture records
 * what the callbacks and the keyboard requests report, and the tests compare those records in
 * order. Checks of layout or pixels need a frame after the last change, since positions are read
 * from the text as it was last laid out.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace korvane::test {
namespace {

/// Dropdowns and input fields on the 160 x 120 screen (the canvas's origin is its centre), driven by pointer,
/// text, composition and key events that pass through the platform.
class TextControls : public UiTest {
protected:
    TextControls() : m_loader(std::make_unique<FolderFileSource>(std::string(KORVANE_SOURCE_DIR) + "/sample/Assets")) {
        RegisterRenderAssets(m_loader);
        m_world.SetFixedFrameTime(1.0 / 60.0);
        Ui().GetEventSystem().SetTextInputRequest([this](bool a_on, glm::vec4 a_area) {
            m_requests.push_back(a_on);
            m_area = a_area;
        });
    }
    ~TextControls() override {
        // The texts go before the fonts that the loader holds.
        m_world.DestroyImmediate(m_canvasObject);
        // m_loader is a member and is destroyed once this body ends, so the loader set up in the
        // constructor is unset first.
        SetRenderAssetLoader(nullptr);
    }

    static RectTransform* Stretched(const std::string& a_name, Transform* a_parent, Vector2 a_inset = {}) {
        // With the anchors at the parent's corners, the size delta is what the rectangle adds to
        // the parent's size. The inset is therefore the total over both sides: 10 on a 140-wide
        // field leaves 130, with 5 free on the left and 5 on the right.
        RectTransform* rect = Node(a_name, a_parent, {}, {-a_inset.x, -a_inset.y});
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        return rect;
    }

    /// Hands what the platform queued to the UI and runs a frame.
    void Deliver() {
        for (const InputEvent& event : m_platform.PollEvents())
            Ui().GetEventSystem().QueueInput(event);
        m_world.RunFrame();
    }
    void Type(const std::string& a_text) {
        // The whole string goes in as one text event, which is why a call adds one entry to
        // m_changes and not one for each character.
        m_platform.InjectText(a_text);
        Deliver();
    }
    void Compose(const std::string& a_text, int a_cursor) {
        m_platform.InjectComposition(a_text, a_cursor);
        Deliver();
    }
    void Press(EKey a_key, bool a_shift = false) {
        m_platform.InjectKey(a_key, a_shift);
        Deliver();
    }

    /// A 140 x 30 field across the middle (x 10 to 150, y 45 to 75) on a light ground, its text of size 16 in
    /// black, inset by 5, and a placeholder.
    InputField* MakeField() {
        UiImage* ground = Box("Field", Root(), {0, 0}, {140, 30}, {0.9f, 0.9f, 0.9f, 1});
        auto* field = ground->GetGameObject()->AddComponent<InputField>();
        for (const char* name : {"Placeholder", "Text"}) {
            auto* text = Stretched(name, ground->GetRectTransform(), {10, 0})->GetGameObject()->AddComponent<Text>();
            text->SetFontPath("Fonts/Default");
            text->SetFontSize(16);
            text->SetAlignment(ETextAnchor::MiddleLeft);
            text->SetColor(Color::Black());
            (std::string(name) == "Text" ? m_text : m_placeholder) = text;
        }
        m_placeholder->SetText("Name");
        field->SetTextComponent(m_text);
        field->SetPlaceholder(m_placeholder);
        // A rate of 0 keeps the caret lit, so pixel checks do not depend on when the frame is
        // taken.
        field->SetCaretBlinkRate(0);
        field->GetOnValueChanged().AddListener([this](std::string a_text) { m_changes.push_back(a_text); });
        field->GetOnEndEdit().AddListener([this](std::string a_text) { m_ends.push_back(a_text); });
        Frame();
        return field;
    }

    /// Where text position `a_index` of the field's text stands on screen, half way up the field.
    Vector2 ScreenAt(int a_index) const {
        // The generator's positions are in pixels from the middle of the text's rectangle, so they
        // are divided by the pixels per unit and added to the field's centre at x 80. An index
        // past the last entry gives the last character's right edge. The text must have been laid
        // out and hold at least one entry, as back() has no meaning on an empty list.
        const auto& characters = m_text->GetCachedTextGenerator().GetCharacters();
        const float unit = 1.0f / m_text->GetPixelsPerUnit();
        const float x = a_index < static_cast<int>(characters.size())
                            ? characters[static_cast<size_t>(a_index)].cursorPos.x
                            : characters.back().cursorPos.x + characters.back().charWidth;
        return {80.0f + x * unit, 60.0f};
    }

    /// The columns of the screen's middle row where pixels of one colour lie.
    static std::vector<int> Columns(const Image& a_image, glm::ivec4 a_color) {
        std::vector<int> columns;
        // Rows 50 to 69 are searched, and the break adds a column once however many of its pixels
        // match. Columns come out from left to right, so front() and back() are the edges of what
        // was found.
        for (int x = 0; x < a_image.GetWidth(); ++x)
            for (int y = 50; y < 70; ++y)
                if (Near(At(a_image, x, y), a_color, 40)) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    }

    AssetLoader m_loader;
    Text* m_text = nullptr;
    Text* m_placeholder = nullptr;
    std::vector<std::string> m_changes;
    std::vector<std::string> m_ends;
    std::vector<bool> m_requests;
    glm::vec4 m_area{0.0f};
};

TEST_F(TextControls, AFieldTakesTypedTextAtItsCaretAndEndsTheEditOnReturn) {
    InputField* field = MakeField();
    Type("ignored");
    EXPECT_EQ(field->GetText(), "") << "text reaches only a focused field";
    EXPECT_TRUE(m_placeholder->GetEnabled());

    Tap({80, 60});
    ASSERT_TRUE(field->IsFocused());
    ASSERT_EQ(m_requests, std::vector<bool>{true}) << "the keyboard is asked for";
    EXPECT_NEAR(m_area.z, 130, 1) << "beside the text's rectangle";
    Type("héllo 你好");
    EXPECT_EQ(field->GetText(), "héllo 你好");
    EXPECT_EQ(m_text->GetText(), "héllo 你好");
    EXPECT_FALSE(m_placeholder->GetEnabled());
    // Five letters, a space and two Chinese characters make 8, although they take 13 bytes in
    // UTF-8. Two steps left then put the caret at 6, just after the space.
    EXPECT_EQ(field->GetCaretPosition(), 8) << "positions count code points";
    Press(EKey::Left);
    Press(EKey::Left);
    Type("X");
    EXPECT_EQ(field->GetText(), "héllo X你好");
    EXPECT_EQ(m_changes, (std::vector<std::string>{"héllo 你好", "héllo X你好"}));

    Press(EKey::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(m_ends, std::vector<std::string>{"héllo X你好"});
    EXPECT_EQ(m_requests, (std::vector<bool>{true, false}));
    Type("more");
    EXPECT_EQ(field->GetText(), "héllo X你好");

    // A press elsewhere ends an edit too, once.
    Tap({80, 60});
    Tap({5, 5});
    Tap({5, 5});
    // One end came from Return and one from the first tap outside; the second tap finds no edit to
    // end.
    EXPECT_EQ(m_ends.size(), 2u);
}

TEST_F(TextControls, AFieldKeepsOnlyWhatItsContentTypeAndLimitAccept) {
    InputField* field = MakeField();
    struct Case {
        EContentType type;
        // Counted in code points, with 0 for no limit.
        int limit;
        const char* typed;
        const char* kept;
        const char* shown;
    };
    // Refused characters do not use up the limit: of "12a345" with a limit of 4 the letter is
    // dropped and 1234 is kept, not 123. In the number types a minus counts at the front alone,
    // and a decimal number takes one point. The hidden types show one star for each code point, so
    // the six of "pa55 é" give six stars.
    const Case cases[] = {
        {EContentType::Standard, 0, "ab\ncd\t", "abcd", "abcd"},
        {EContentType::Standard, 3, "你好吗呀", "你好吗", "你好吗"},
        {EContentType::IntegerNumber, 0, "-12-3a.4", "-1234", "-1234"},
        {EContentType::DecimalNumber, 0, "-1.2.3x", "-1.23", "-1.23"},
        {EContentType::Alphanumeric, 0, "a b_C9é", "abC9", "abC9"},
        {EContentType::Password, 0, "pa55 é", "pa55 é", "******"},
        {EContentType::Pin, 4, "12a345", "1234", "****"},
    };
    for (const Case& c : cases) {
        // The field is emptied before the type and the limit change, so that the text of the
        // previous case does not meet the new rules.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.kept) << "typed " << c.typed;
        EXPECT_EQ(m_text->GetText(), c.shown) << "typed " << c.typed;
        field->DeactivateInputField();
    }

    // Text set by code obeys the same rules, and a lower limit cuts what is there.
    field->SetContentType(EContentType::Standard);
    // The last case left a limit of 4, which would cut "abcdef".
    field->SetCharacterLimit(0);
    field->SetText("abc\ndef");
    EXPECT_EQ(field->GetText(), "abcdef");
    m_changes.clear();
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(m_changes, std::vector<std::string>{"ab"});
    // The replacement character takes three bytes but counts as one, so it fits the limit of 2.
    field->SetText("\xff");
    EXPECT_EQ(field->GetText(), "\xEF\xBF\xBD") << "broken text goes in as the replacement character";
}

TEST_F(TextControls, KeysEditAndSelectAndTypingReplacesTheSelection) {
    InputField* field = MakeField();
    field->SetText("abcdef");
    field->ActivateInputField();
    // Runs a frame without input so that the field is active before the first key. The clear below
    // drops the change that SetText reported.
    Deliver();
    m_changes.clear();

    Press(EKey::Backspace);
    EXPECT_EQ(field->GetText(), "abcde");
    Press(EKey::Home);
    Press(EKey::Backspace);
    EXPECT_EQ(m_changes.size(), 1u) << "nothing before the caret: no change heard";
    Press(EKey::Right, true);
    Press(EKey::Right, true);
    EXPECT_EQ(field->GetSelectionAnchorPosition(), 0);
    EXPECT_EQ(field->GetSelectionFocusPosition(), 2);
    Type("Z");
    EXPECT_EQ(field->GetText(), "Zcde");
    Press(EKey::Delete);
    EXPECT_EQ(field->GetText(), "Zde");
    Press(EKey::End, true);
    // Shift and End selected from 1 to 3, so Left goes to 1; without a selection it would have
    // gone from 3 to 2.
    Press(EKey::Left);
    EXPECT_EQ(field->GetCaretPosition(), 1) << "left with a selection goes to its start";
    Press(EKey::SelectAll);
    Press(EKey::Delete);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(m_placeholder->GetEnabled());
    EXPECT_EQ(m_changes, (std::vector<std::string>{"abcde", "Zcde", "Zde", ""}));
}

TEST_F(TextControls, AComposingInputMethodShowsItsTextAtTheCaretUntilItCommits) {
    InputField* field = MakeField();
    field->ActivateInputField();
    Type("ab");
    Press(EKey::Left);
    m_changes.clear();

    Compose("ni", 2);
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(field->GetCompositionString(), "ni");
    // The composition is shown between a and b but is not part of the field's text, and no change
    // is heard until it is committed.
    EXPECT_EQ(m_text->GetText(), "anib");
    Press(EKey::Backspace);
    EXPECT_EQ(m_text->GetText(), "anib") << "keys belong to the input method while it composes";
    Type("你");
    EXPECT_EQ(field->GetText(), "a你b");
    EXPECT_EQ(m_text->GetText(), "a你b");
    EXPECT_EQ(field->GetCaretPosition(), 2);
    EXPECT_EQ(m_changes, std::vector<std::string>{"a你b"});

    // A composition over a selection takes its place; one left behind when the edit ends is dropped.
    field->SetSelectionAnchorPosition(0);
    // Moving the anchor to 0 leaves the focus at 2, so "a你" is selected; it leaves the text as
    // soon as composing starts, not when the composition is committed.
    Compose("x", 1);
    EXPECT_EQ(field->GetText(), "b");
    EXPECT_EQ(m_text->GetText(), "xb");
    Tap({5, 5});
    EXPECT_EQ(m_text->GetText(), "b");
    EXPECT_EQ(m_ends, std::vector<std::string>{"b"});
    Compose("late", 0);
    EXPECT_EQ(m_text->GetText(), "b");
}

TEST_F(TextControls, ThePointerPlacesTheCaretAndDragsASelection) {
    InputField* field = MakeField();
    field->SetText("abcdef");
    Frame();
    // One pixel to the right of the boundary is still nearest to position 3.
    Tap(ScreenAt(3) + Vector2{1, 0});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetCaretPosition(), 3);
    Tap({140, 60});
    EXPECT_EQ(field->GetCaretPosition(), 6) << "past the end of the text";
    // x 12 is inside the field, which starts at 10, but left of the text, which starts at 15.
    Tap({12, 60});
    EXPECT_EQ(field->GetCaretPosition(), 0);

    Pointer(EInputEvent::PointerDown, ScreenAt(1));
    Pointer(EInputEvent::PointerMove, ScreenAt(5));
    Pointer(EInputEvent::PointerUp, ScreenAt(5));
    EXPECT_EQ(field->GetSelectionAnchorPosition(), 1);
    EXPECT_EQ(field->GetSelectionFocusPosition(), 5);
}

TEST_F(TextControls, TheCaretAndTheSelectionDrawWhereTheTextStands) {
    InputField* field = MakeField();
    // Neither the light grey ground nor the black text comes near pure red or blue, so the caret
    // and the selection can be found by colour.
    field->SetCaretColor({1, 0, 0, 1});
    field->SetSelectionColor({0, 0, 1, 1});
    field->SetText("abc");
    const glm::ivec4 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_TRUE(Columns(Frame(), red).empty()) << "no caret before focus";

    field->ActivateInputField();
    Image image = Frame();
    const float end = ScreenAt(3).x;
    std::vector<int> caret = Columns(image, red);
    ASSERT_FALSE(caret.empty());
    EXPECT_NEAR(caret.front(), end, 1.5) << "after the last character";
    EXPECT_LE(caret.size(), 2u);

    Press(EKey::Home);
    caret = Columns(Frame(), red);
    ASSERT_FALSE(caret.empty());
    EXPECT_NEAR(caret.front(), ScreenAt(0).x, 1.5);

    Press(EKey::SelectAll);
    image = Frame();
    EXPECT_TRUE(Columns(image, red).empty()) << "a selection shows no caret";
    const std::vector<int> selection = Columns(image, blue);
    ASSERT_FALSE(selection.empty());
    EXPECT_NEAR(selection.front(), ScreenAt(0).x, 1.5);
    EXPECT_NEAR(selection.back(), end, 1.5);

    // While an input method composes, the caret stands at its cursor inside the composition, which is underlined.
    Press(EKey::End);
    Compose("xy", 1);
    image = Frame();
    const auto redHeight = [&](int a_x) {
        int height = 0;
        // The caret and the underline share a colour and are told apart by height: a caret fills
        // more than 8 rows, an underline fewer than 3. Taking the tallest of three neighbouring
        // columns allows for rounding of the position.
        for (int x = a_x - 1; x <= a_x + 1; ++x) {
            int column = 0;
            for (int y = 40; y < 80; ++y)
                column += Near(At(image, x, y), red, 40) ? 1 : 0;
            height = std::max(height, column);
        }
        return height;
    };
    EXPECT_GT(redHeight(static_cast<int>(ScreenAt(4).x)), 8) << "the caret, after the composed x";
    // The shown text is "abcxy", so index 6 gives the right edge of the y, and this looks 2 pixels
    // beyond it.
    EXPECT_LT(redHeight(static_cast<int>(ScreenAt(6).x) + 2), 3) << "nothing after the text";
    bool underlined = false;
    // Looks below the field's middle, half way between positions 3 and 4, which is under the
    // composed x.
    for (int y = 40; y < 60; ++y)
        underlined = underlined || Near(At(image, static_cast<int>(ScreenAt(3).x + ScreenAt(4).x) / 2, y), red, 40);
    EXPECT_TRUE(underlined);
    Compose("", 0);

    // A blinking caret goes dark half the time and comes back.
    Press(EKey::End);
    field->SetCaretBlinkRate(1);
    Press(EKey::End);
    std::vector<bool> lit;
    // Seven samples at least 10 frames apart span more than a second, a full period at a rate of
    // 1, so both a lit and a dark one must turn up.
    for (int frame = 0; frame < 70; frame += 10) {
        for (int i = 0; i < 10; ++i)
            m_world.RunFrame();
        lit.push_back(!Columns(Frame(), red).empty());
    }
    EXPECT_NE(std::count(lit.begin(), lit.end(), true), 0);
    EXPECT_NE(std::count(lit.begin(), lit.end(), false), 0);
}

/// A 100 x 20 dropdown near the top (y 90 to 110) with three options; its list template below it holds one
/// 20-high item, so the open list's items stand at y 80, 60 and 40. A red bar drawn after the dropdown
/// crosses the middle item.
class DropdownTest : public TextControls {
protected:
    Dropdown* MakeDropdown() {
        UiImage* ground = Box("Dropdown", Root(), {0, 40}, {100, 20}, {0.3f, 0.3f, 0.3f, 1});
        auto* dropdown = ground->GetGameObject()->AddComponent<Dropdown>();
        dropdown->SetCaptionText(Stretched("Label", ground->GetRectTransform())->GetGameObject()->AddComponent<Text>());
        // The template's centre is at y 60, so it spans 30 to 90. Its item hangs from the top
        // edge, and the open list's items go down from there in steps of 20.
        UiImage* list = Box("Template", ground->GetRectTransform(), {0, -40}, {100, 60}, {0, 0, 0.5f, 1});
        RectTransform* item = Node("Item", list->GetRectTransform(), {0, 0}, {0, 20});
        item->SetAnchorMin({0, 1});
        item->SetAnchorMax({1, 1});
        item->SetPivot({0.5f, 1});
        item->GetGameObject()->AddComponent<UiImage>()->SetColor({0, 1, 0, 1});
        item->GetGameObject()->AddComponent<Toggle>();
        auto* itemText = Stretched("Item Label", item)->GetGameObject()->AddComponent<Text>();
        dropdown->SetTemplate(list->GetRectTransform());
        dropdown->SetItemText(itemText);
        dropdown->AddOptions({"Easy", "Normal", "Hard"});
        dropdown->GetOnValueChanged().AddListener([this](int a_index) { m_chosen.push_back(a_index); });
        // Covers y 57 to 63, across the middle of the second item, so the pixel at (80, 60) tells
        // whether the list is open: green for the item, red for the bar.
        Box("Bar", Root(), {0, 0}, {160, 6}, {1, 0, 0, 1});
        Frame();
        return dropdown;
    }

    std::vector<int> m_chosen;
};

TEST_F(DropdownTest, AClickOpensTheListAboveEverythingAndAnItemChoosesItsOption) {
    Dropdown* dropdown = MakeDropdown();
    EXPECT_EQ(dropdown->GetCaptionText()->GetText(), "Easy");
    EXPECT_TRUE(Near(At(Frame(), 80, 60), {255, 0, 0, 255})) << "the bar, while the list is closed";

    Tap({80, 100});
    ASSERT_TRUE(dropdown->IsExpanded());
    Transform* content = dropdown->GetList()->GetTransform();
    std::vector<std::string> captions;
    // Inactive children are left out, so that the captions are those of the items on show.
    for (Transform* child : content->GetChildren())
        if (child->GetGameObject()->GetActiveSelf())
            captions.push_back(child->GetGameObject()->GetComponentInChildren<Text>()->GetText());
    EXPECT_EQ(captions, (std::vector<std::string>{"Easy", "Normal", "Hard"}));
    EXPECT_TRUE(Near(At(Frame(), 80, 60), {0, 255, 0, 255})) << "the list's item covers the bar drawn after it";

    Tap({80, 40});
    EXPECT_EQ(dropdown->GetValue(), 2);
    EXPECT_EQ(m_chosen, std::vector<int>{2});
    EXPECT_EQ(dropdown->GetCaptionText()->GetText(), "Hard");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(Near(At(Frame(), 80, 60), {255, 0, 0, 255})) << "the list is gone";

    // A click beside the open list closes it and reaches nothing below; the current item chooses nothing new.
    Tap({80, 100});
    Tap({150, 10});
    EXPECT_FALSE(dropdown->IsExpanded());
    Tap({80, 100});
    Tap({80, 40});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(m_chosen, std::vector<int>{2});
}

TEST_F(DropdownTest, AnIndexOutsideTheOptionsIsAnErrorThatChangesNothing) {
    Dropdown* dropdown = MakeDropdown();
    dropdown->SetValue(1);
    // 3 is the first index past the three options. The value 1 set above must survive each failed
    // call, with no further choice reported.
    for (int bad : {3, -1, 1 << 30}) {
        EXPECT_THROW(dropdown->SetValue(bad), std::out_of_range) << bad;
        EXPECT_THROW(dropdown->SetOptionText(bad, "x"), std::out_of_range) << bad;
        EXPECT_THROW(dropdown->GetOptionText(bad), std::out_of_range) << bad;
    }
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_EQ(m_chosen, std::vector<int>{1});

    dropdown->SetOptionText(1, "Medium");
    EXPECT_EQ(dropdown->GetCaptionText()->GetText(), "Medium");
    // The value 1 no longer has an option and falls back to 0, the one index left.
    dropdown->SetOptions({{"Only"}});
    EXPECT_EQ(dropdown->GetValue(), 0) << "kept within fewer options";
    EXPECT_EQ(dropdown->GetCaptionText()->GetText(), "Only");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->GetCaptionText()->GetText(), "");
    EXPECT_NO_THROW(dropdown->SetValue(0)) << "the value of a dropdown without options";
    EXPECT_THROW(dropdown->SetValue(1), std::out_of_range);
    Tap({80, 100});
    EXPECT_TRUE(dropdown->IsExpanded()) << "an empty list opens";
    // Closes the empty list, so that the next tap on the dropdown is one that would open it.
    Tap({150, 10});

    // Without an item inside the template there is nothing to show.
    dropdown->SetItemText(nullptr);
    Tap({80, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ACopyKeepsItsOptionsAndOpensItsOwnList) {
    Dropdown* original = MakeDropdown();
    original->SetValue(1);
    GameObject* copy = Instantiate(*original->GetGameObject(), Root());
    m_world.Destroy(original->GetGameObject());
    // Destroy leaves the removal to the frame. Until then the original lies at the same spot as
    // the copy and could take the taps meant for it.
    Frame();
    auto* dropdown = copy->GetComponent<Dropdown>();
    ASSERT_EQ(dropdown->GetOptions(), (std::vector<OptionData>{{"Easy"}, {"Normal"}, {"Hard"}}));
    EXPECT_EQ(dropdown->GetValue(), 1);
    // The copy's template has to be the one below the copy itself, since the original's goes away
    // with the original.
    EXPECT_TRUE(dropdown->GetTemplate()->IsChildOf(*copy->GetTransform()));
    Tap({80, 100});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({80, 40});
    EXPECT_EQ(dropdown->GetCaptionText()->GetText(), "Hard");
}

TEST_F(TextControls, ACopiedFieldDrawsOneCaret) {
    InputField* original = MakeField();
    original->SetCaretColor({1, 0, 0, 1});
    original->SetText("ab");
    original->ActivateInputField();
    // Runs the original with its field active before the copy is made, so that a caret it has by
    // then is copied along.
    Frame();
    GameObject* copy = Instantiate(*original->GetGameObject(), Root());
    m_world.Destroy(original->GetGameObject());
    Frame();
    auto* field = copy->GetComponent<InputField>();
    field->ActivateInputField();
    const Image image = Frame();
    EXPECT_EQ(Columns(image, {255, 0, 0, 255}).size(), 1u);
    // Two carets in the same place would still light a single column, so the components are
    // counted too.
    EXPECT_EQ(copy->GetComponentsInChildren<InputCaret>().size(), 1u);
}

TEST_F(DropdownTest, AChoiceSurvivesAListenerThatDestroysTheDropdown) {
    Dropdown* dropdown = MakeDropdown();
    GameObject* object = dropdown->GetGameObject();
    // The listener from MakeDropdown was added first and records the choice; this one asks for the
    // dropdown's destruction during the same notification.
    dropdown->GetOnValueChanged().AddListener([this, object](int) { m_world.Destroy(object); });
    Tap({80, 100});
    Tap({80, 60});
    EXPECT_EQ(m_chosen, std::vector<int>{1});
    Tap({150, 10});
    EXPECT_TRUE(Near(At(Frame(), 80, 60), {255, 0, 0, 255})) << "neither list nor dropdown is left";

    // Destroyed with its list open, it takes the list and the blocker with it.
    Dropdown* second = MakeDropdown();
    Tap({80, 100});
    ASSERT_TRUE(second->IsExpanded());
    m_world.Destroy(second->GetGameObject());
    Frame();
    // A blocker left behind would still lie over the screen and meet this tap.
    Tap({150, 10});
    EXPECT_TRUE(Near(At(Frame(), 80, 60), {255, 0, 0, 255}));
}

}  // namespace
}  // namespace korvane::test
