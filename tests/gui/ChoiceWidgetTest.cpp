/*
 * Tests the toggle, dropdown and input field widgets as part of a screen loaded from a JSON
 * template. The fixture serves that template from memory, loads it through a GuiScene and fetches
 * the widgets by their control numbers. Tests then tap or type at screen positions, or call the
 * widgets directly, and compare what the listeners hear with the state of the engine component
 * underneath. Some listeners unload the whole screen while they are being called, which leaves the
 * fixture's widget pointers unusable.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/GuiObject.h"
#include "ui/GuiScene.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/GuiControlCasts.h"
#include "ui/widgets/GuiDropDown.h"
#include "ui/widgets/GuiInputFiled.h"
#include "ui/widgets/GuiToggle.h"

namespace korvane {
namespace {

// On the 160 x 120 test screen: a toggle centred at (30, 90), a dropdown at (110, 90) whose open list has
// its items at y 70, 50 and 30, and an input field across (80, 30). Widgets 4 to 6 lack their components.
const char* const kChoices =
    R"({"root": {"name": "Choices", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
  "children": [
    {"name": "Sound", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-50, 30], "sizeDelta": [30, 20]}},
        {"type": "Image"}, {"type": "Toggle", "fields": {"graphic": {"ref": "check"}}}, {"type": "GuiToggle", "fields": {"m_nID": 1}}],
     "children": [{"name": "Check", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 10]}},
        {"type": "Image", "id": "check"}]}]},
    {"name": "Mode", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [30, 30], "sizeDelta": [80, 20]}},
        {"type": "Image"},
        {"type": "Dropdown", "fields": {"captionText": {"ref": "caption"}, "template": {"ref": "list"}, "itemText": {"ref": "item"},
            "options": [{"text": "Easy"}, {"text": "Normal"}, {"text": "Hard"}]}},
        {"type": "GuiDropDown", "fields": {"m_nID": 2}}],
     "children": [
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "id": "caption"}]},
        {"name": "Template", "active": false, "components": [
            {"type": "RectTransform", "id": "list", "fields": {"anchoredPosition": [0, -40], "sizeDelta": [80, 60]}}, {"type": "Image"}],
         "children": [{"name": "Item", "components": [{"type": "RectTransform",
                "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 20]}},
                {"type": "Image"}, {"type": "Toggle"}],
             "children": [{"name": "Item Label", "components": [{"type": "RectTransform"}, {"type": "Text", "id": "item"}]}]}]}]},
    {"name": "Name", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, -30], "sizeDelta": [140, 24]}},
        {"type": "Image"}, {"type": "InputField", "fields": {"textComponent": {"ref": "typed"}, "caretBlinkRate": 0}},
        {"type": "GuiInputFiled", "fields": {"m_nID": 3}}],
     "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "id": "typed"}]}]},
    {"name": "NoToggle", "components": [{"type": "RectTransform"}, {"type": "GuiToggle", "fields": {"m_nID": 4}}]},
    {"name": "NoDropdown", "components": [{"type": "RectTransform"}, {"type": "GuiDropDown", "fields": {"m_nID": 5}}]},
    {"name": "NoField", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}}, {"type": "Image"}, {"type": "GuiInputFiled", "fields": {"m_nID": 6}}]}]}})";

// Adds the template to the shared GUI files. LoadGuiObject is given "UI/Choices", the same path
// without the extension.
std::map<std::string, std::string> ChoiceFiles() {
    std::map<std::string, std::string> files = test::GuiFiles();
    files["UI/Choices.template"] = kChoices;
    return files;
}

class ChoiceWidgetTest : public test::UiTest {
protected:
    ChoiceWidgetTest() : loader(std::make_unique<test::MemoryFiles>(ChoiceFiles())) {
        RegisterGuiTypes();
        // The results of these two calls are unused; they are made for their effect, before the
        // loader is attached and the scene created.
        TypeOf<Camera>();
        TypeOf<Light>();
        // The loader has to be attached before LoadGuiObject asks for the template.
        loader.AttachToWorld();
        scene = GuiManager::Get()->CreateGuiScene("Main");
        screen = scene->LoadGuiObject("Choices", "UI/Choices");
        screen->Show(false, nullptr);
        screen->SetOpenOrder(1);
        // The numbers are the m_nID values in the template. A cast gives null when the control is
        // of another class, which the first test rules out.
        toggle = ToToggle(screen->GetControl(1));
        dropdown = ToDropDown(screen->GetControl(2));
        field = ToInputFiled(screen->GetControl(3));
        Frame();
    }
    // Runs before the members are destroyed, so the loader and the scene pointer still exist while
    // the manager is taken down.
    ~ChoiceWidgetTest() override { GuiManager::Destroy(); }

    // Takes the path of real input: the platform turns the text into events, these are queued in
    // the event system, and the frame delivers them. The text goes to the field tapped before.
    void Type(const std::string& a_text) {
        m_platform.InjectText(a_text);
        for (const InputEvent& event : m_platform.PollEvents())
            Ui().GetEventSystem().QueueInput(event);
        m_world.RunFrame();
    }

    AssetLoader loader;
    std::shared_ptr<GuiScene> scene;
    GuiObject* screen = nullptr;
    GuiToggle* toggle = nullptr;
    GuiDropDown* dropdown = nullptr;
    GuiInputFiled* field = nullptr;
};

TEST_F(ChoiceWidgetTest, CastsNameTheWidgetsClass) {
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(dropdown, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(ToDropDown(toggle), nullptr);
    EXPECT_EQ(ToInputFiled(dropdown), nullptr);
    EXPECT_EQ(ToToggle(field), nullptr);
    EXPECT_EQ(ToToggle(nullptr), nullptr);
}

TEST_F(ChoiceWidgetTest, AToggleTellsItsNewStateOnEveryTapButNotWhenSet) {
    std::vector<bool> heard;
    toggle->SetOnClick([&](bool a_on) { heard.push_back(a_on); });
    Tap({30, 90});
    Tap({30, 90});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // Two taps left the toggle off, so this is a real change of state and the silence is not due
    // to nothing having changed.
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->GetToggle()->GetIsOn());
    EXPECT_EQ(heard.size(), 2u) << "setting the state is not a click";
    // The toggle covers x 15 to 45 and the dropdown starts at 70, so 60 falls in the gap between
    // them.
    Tap({60, 90});
    EXPECT_EQ(heard.size(), 2u) << "a tap beside it";
}

TEST_F(ChoiceWidgetTest, ADropdownReportsTheOptionChosenFromItsList) {
    std::vector<int> chosen;
    dropdown->SetOnValueChanged([&](int a_index) { chosen.push_back(a_index); });
    Tap({110, 90});
    ASSERT_TRUE(dropdown->GetDropdown()->IsExpanded());
    // The list's centre is 40 below the dropdown, at y 50, and its three items are 20 high, so the
    // last one is centred at 30. The input field lies under this point too, and the open list has
    // to take the tap.
    Tap({110, 30});
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(dropdown->GetDropdown()->GetCaptionText()->GetText(), "Hard");

    dropdown->SetInteractable(false);
    // The list closed when "Hard" was chosen, so a tap that still worked would open it again.
    Tap({110, 90});
    EXPECT_FALSE(dropdown->GetDropdown()->IsExpanded());
}

TEST_F(ChoiceWidgetTest, ScriptsFillTheOptionsInOrderAndChooseWithinThem) {
    Dropdown& options = *dropdown->GetDropdown();
    // An index below the count renames that option, and one equal to the count appends: 1 replaces
    // "Normal", while 3 adds a fourth.
    dropdown->UpdateItemName(1, "Fair");
    dropdown->UpdateItemName(3, "Brutal");
    EXPECT_EQ(options.GetOptionCount(), 4);
    EXPECT_EQ(options.GetOptionText(1), "Fair");
    EXPECT_EQ(options.GetOptionText(3), "Brutal");
    // Beyond one past the end, or below 0: an error that leaves the options as they were.
    for (int bad : {5, -1})
        EXPECT_THROW(dropdown->UpdateItemName(bad, "x"), std::out_of_range) << bad;
    EXPECT_EQ(options.GetOptionCount(), 4);

    std::vector<int> chosen;
    dropdown->SetOnValueChanged([&](int a_index) { chosen.push_back(a_index); });
    // Unlike the toggle's SetIsOn, choosing by index does tell the listener, both for 2 and for
    // the fallback to 0.
    dropdown->SetDropIndex(2);
    dropdown->SetDropIndex(5);
    EXPECT_EQ(options.GetValue(), 0) << "an index past the options chooses the first";
    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
    // A negative index raises an error instead of falling back to the first option, and the value
    // stays as it was.
    EXPECT_THROW(dropdown->SetDropIndex(-1), std::out_of_range);
    EXPECT_EQ(options.GetValue(), 0);
}

TEST_F(ChoiceWidgetTest, AListenerMayUnloadTheScreenOfItsDropdownOrToggle) {
    dropdown->SetOnValueChanged([&](int) { scene->UnloadGuiObject("Choices"); });
    Tap({110, 90});
    // This is the middle item, index 1. It differs from the current 0, so the listener is called
    // and removes the screen while its own dropdown is still handling the tap.
    Tap({110, 50});
    EXPECT_EQ(scene->FindGuiObject("Choices"), nullptr);
    // A further frame brings out anything that was left pointing at the removed screen.
    Frame();

    // The pointers fetched by the constructor belong to the unloaded screen, so the toggle is
    // looked up anew.
    screen = scene->LoadGuiObject("Choices", "UI/Choices");
    screen->Show(false, nullptr);
    ToToggle(screen->GetControl(1))->SetOnClick([&](bool) { scene->UnloadGuiObject("Choices"); });
    Frame();
    Tap({30, 90});
    EXPECT_EQ(scene->FindGuiObject("Choices"), nullptr);
    Frame();
}

TEST_F(ChoiceWidgetTest, AListenerMayUnloadTheScreenOfItsFieldWhileTheUserTypes) {
    field->SetOnValueChanged([&](const std::string&) { scene->UnloadGuiObject("Choices"); });
    Tap({80, 30});
    Type("A");
    EXPECT_EQ(scene->FindGuiObject("Choices"), nullptr);
    // The field that was being typed into is gone by now, and the event system must cope with more
    // text arriving.
    Type("B");
    Frame();
}

TEST_F(ChoiceWidgetTest, AFieldReportsTypedAndSetText) {
    std::vector<std::string> heard;
    field->SetOnValueChanged([&](const std::string& a_text) { heard.push_back(a_text); });
    Tap({80, 30});
    // Text injected in one piece is reported once, as "Ann", not letter by letter.
    Type("Ann");
    EXPECT_EQ(field->GetText(), "Ann");
    field->SetText("Bob");
    EXPECT_EQ(field->GetInputField()->GetText(), "Bob");
    EXPECT_EQ(heard, (std::vector<std::string>{"Ann", "Bob"}));

    // Once cleared, the widget hears the field no more.
    InputField* input = field->GetInputField();
    // The input field is fetched beforehand so that it can be changed directly, past the widget
    // that has let go of it.
    field->Clear();
    input->SetText("Cy");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ChoiceWidgetTest, AWidgetWithoutItsComponentRaisesWhenUsed) {
    // Controls 4 to 6 have the widget but not the engine component it works on. Looking them up
    // succeeds, and the error comes when a call needs the component.
    GuiToggle* bareToggle = ToToggle(screen->GetControl(4));
    GuiDropDown* bareDropdown = ToDropDown(screen->GetControl(5));
    GuiInputFiled* bareField = ToInputFiled(screen->GetControl(6));
    ASSERT_NE(bareToggle, nullptr) << "it stays registered with its screen";
    ASSERT_NE(bareDropdown, nullptr);
    ASSERT_NE(bareField, nullptr);
    EXPECT_THROW(bareToggle->SetIsOn(true), std::runtime_error);
    EXPECT_THROW(bareDropdown->SetDropIndex(0), std::runtime_error);
    EXPECT_THROW(bareDropdown->UpdateItemName(0, "x"), std::runtime_error);
    EXPECT_THROW(bareField->SetText("x"), std::runtime_error);
    // The cast to void marks the returned text as dropped on purpose.
    EXPECT_THROW(static_cast<void>(bareField->GetText()), std::runtime_error);
}

}  // namespace
}  // namespace korvane
