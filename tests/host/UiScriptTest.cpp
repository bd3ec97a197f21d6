/*
 * Builds a small screen of UI components, hands each to Lua as a global, and uses it in two ways:
 * each case file in the folder runs against a fresh screen, and one test walks the registered
 * members with wrong arguments. The order is fixed: bind the types, define `SetGlobal` in Lua,
 * call `Build`, then run the scripts that read those globals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTypes.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"
#include "support/LuaCases.h"

namespace korvane {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/host/ui";

// Makes an object with a `RectTransform` of the given size under `a_parent`; a null parent is used
// for the canvas, the root of the screen. It returns the rect so that callers can nest further
// nodes under it or reach the object to add components.
RectTransform* Node(const std::string& a_name, Transform* a_parent, Vector2 a_size) {
    GameObject* object = GameObject::Create(a_name, a_parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(a_size);
    return rect;
}

/// Each file in ui/ runs against a small screen made here: a canvas with a group, an image, a text without a font, a
/// button, two toggles of one group, a slider, a scroll bar and a scroll rect, all held in globals of those names; also
/// a `dropdown` with a list template, and an input `field` with its text. `doomed` is an image whose object is already
/// destroyed.
class UiScreen : public testing::Test {
protected:
    UiScreen() { RegisterUiTypes(); }

    template <class T>
    void Global(const std::string& a_name, T* a_value) {
        // Goes through a Lua function that the test must already have defined, and passes a typed
        // pointer, so `BindAll` has to come first as well.
        m_domain.Function<void(std::string, T*)>("SetGlobal")(a_name, a_value);
    }

    void Build() {
        RectTransform* root = Node("Canvas", nullptr, {160, 120});
        Global("canvas", root->GetGameObject()->AddComponent<Canvas>());
        root->GetGameObject()->AddComponent<GraphicRaycaster>();
        Global("group", root->GetGameObject()->AddComponent<CanvasGroup>());
        Global("image", Node("Image", root, {40, 20})->GetGameObject()->AddComponent<UiImage>());
        Global("label", Node("Label", root, {80, 20})->GetGameObject()->AddComponent<Text>());

        RectTransform* button = Node("Button", root, {30, 10});
        button->GetGameObject()->AddComponent<UiImage>();
        Global("button", button->GetGameObject()->AddComponent<Button>());

        RectTransform* row = Node("Row", root, {100, 20});
        Global("row", row->GetGameObject()->AddComponent<HorizontalLayoutGroup>());
        auto* toggles = row->GetGameObject()->AddComponent<ToggleGroup>();
        Global("toggles", toggles);
        // Each name serves both as the object's name and as the Lua global, so scripts reach the
        // toggles as `first` and `second`.
        for (const char* name : {"first", "second"}) {
            auto* toggle = Node(name, row, {20, 20})->GetGameObject()->AddComponent<Toggle>();
            toggle->SetGroup(toggles);
            Global(name, toggle);
        }

        RectTransform* slider = Node("Slider", root, {100, 20});
        // With anchors from (0, 0) to (1, 1) and a zero size, the fill spans its parent and adds
        // no size of its own.
        RectTransform* fill = Node("Fill", slider, {0, 0});
        fill->SetAnchorMin({0, 0});
        fill->SetAnchorMax({1, 1});
        auto* sliding = slider->GetGameObject()->AddComponent<Slider>();
        sliding->SetFillRect(fill);
        Global("slider", sliding);

        RectTransform* view = Node("View", root, {100, 100});
        auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        // The content is 300 high in a view of 100, which leaves 200 units to scroll. Anchors and
        // pivot all sit at (0, 1), so its position is measured from that one corner of the view.
        RectTransform* content = Node("Content", view, {100, 300});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        Global("scroll", scroll);
        // Stands on its own under the root and is not attached to the scroll rect above, so
        // scripts can move either one without the other.
        RectTransform* bar = Node("Bar", root, {10, 100});
        RectTransform* handle = Node("Handle", bar, {0, 0});
        auto* scrollbar = bar->GetGameObject()->AddComponent<Scrollbar>();
        scrollbar->SetHandleRect(handle);
        Global("scrollbar", scrollbar);

        RectTransform* dropdown = Node("Dropdown", root, {60, 20});
        auto* choices = dropdown->GetGameObject()->AddComponent<Dropdown>();
        choices->SetCaptionText(Node("Caption", dropdown, {60, 20})->GetGameObject()->AddComponent<Text>());
        // The template is a list holding one item, the item carries a `Toggle`, and the item's
        // label sits under it. The dropdown is given the list and the label separately.
        RectTransform* list = Node("Template", dropdown, {60, 60});
        RectTransform* item = Node("Item", list, {60, 20});
        item->GetGameObject()->AddComponent<Toggle>();
        choices->SetTemplate(list);
        choices->SetItemText(Node("Item Label", item, {60, 20})->GetGameObject()->AddComponent<Text>());
        Global("dropdown", choices);
        RectTransform* field = Node("Field", root, {100, 20});
        auto* entry = field->GetGameObject()->AddComponent<InputField>();
        entry->SetTextComponent(Node("Entry", field, {100, 20})->GetGameObject()->AddComponent<Text>());
        Global("field", entry);

        GameObject* doomed = Node("Doomed", root, {10, 10})->GetGameObject();
        // The global is set while the component is still alive, since the point is a script that
        // holds a reference to something destroyed afterwards.
        Global("doomed", doomed->AddComponent<UiImage>());
        // Destroyed at once and not at the end of a frame, so scripts already find it gone when
        // `Build` returns.
        m_world.DestroyImmediate(doomed);
    }

    World m_world;
    // Declared after the world, so the domain and the globals in it are destroyed before the
    // objects they refer to.
    ScriptDomain m_domain;
};

// `UiScreen` already derives from `testing::Test`, so the parameter comes from the interface class
// alone; `TestWithParam` would bring in a second `Test` base.
class UiScript : public UiScreen, public testing::WithParamInterface<std::string> {};

TEST_P(UiScript, Pass) {
    BindAll(m_domain);
    m_domain.Run("function SetGlobal(name, value) _G[name] = value end", "globals");
    Build();
    test::RunLuaCases(m_domain, kFolder / GetParam(), "ui/" + GetParam());
}

// Every member of the toolkit, called with wrong arguments: each call ends in a result or in a Lua error that
// names the member, never in a crash (run it under the sanitizers too).
TEST_F(UiScreen, EveryMemberSurvivesWrongArguments) {
    // The eleven wrong values are tried in pairs, 121 per member, and a method gets three calls
    // for each pair: 363 in all. One of those puts a wrong value in place of the object itself.
    // The list holds `false` but no `nil`, because `ipairs` would stop there. Utility types with
    // no instance have `false` as their subject, which `HasSubject` still counts as present since
    // it compares with `nil`. Properties are set and read inside functions so that `pcall` catches
    // the error.
    constexpr const char* kWalker = R"lua(
local wrong = {false, {}, "x", 1.5, 1 << 40, -1, 0, function() end, Vector2(1, 2), image, doomed}
subjects = {
  Canvas = canvas, CanvasGroup = group, Graphic = image, Image = image, Button = button, Selectable = button,
  LayoutGroup = row, HorizontalOrVerticalLayoutGroup = row, HorizontalLayoutGroup = row, ToggleGroup = toggles,
  Toggle = first, Slider = slider, ScrollRect = scroll, Scrollbar = scrollbar, RectTransform = image.rectTransform,
  UiEvent = button.onClick, UiEventBool = first.onValueChanged, UiEventFloat = slider.onValueChanged,
  UiEventVector2 = scroll.onValueChanged, Dropdown = dropdown, InputField = field, OptionData = OptionData(),
  UiEventInt = dropdown.onValueChanged, UiEventString = field.onValueChanged, Color = Color(), RectOffset = RectOffset(), ColorBlock = ColorBlock(),
  RectTransformUtility = false, LayoutRebuilder = false, LayoutUtility = false,
}
local function check(label, ok, message)
  if not ok and not tostring(message):find(label, 1, true) then
    error("an error of " .. label .. " does not name it: " .. tostring(message), 0)
  end
end
function HasSubject(path) return subjects[path] ~= nil end
function Walk(path, member, kind)
  local T, subject = rawget(_G, path), subjects[path]
  local label = path .. "." .. (kind == "Constructor" and "new" or member)
  for _, a in ipairs(wrong) do
    for _, b in ipairs(wrong) do
      if kind == "Method" then
        check(label, pcall(T[member], subject, a))
        check(label, pcall(T[member], subject, a, b))
        check(label, pcall(T[member], a))
      elseif kind == "Static" then
        check(label, pcall(T[member], a, b))
        check(label, pcall(T[member], a))
      elseif kind == "Property" or kind == "Field" then
        check(label, pcall(function() subject[member] = a end))
        check(label, pcall(function() return subject[member] end))
      end
    end
  end
end
)lua";
    BindAll(m_domain);
    m_domain.Run("function SetGlobal(name, value) _G[name] = value end", "globals");
    Build();
    // The chunk reads `image`, `doomed` and the other globals as it loads, so it has to run after
    // `Build`; earlier, they would be `nil` in its tables.
    m_domain.Run(kWalker, "walker.lua");
    const auto walk = m_domain.Function<void(std::string, std::string, std::string)>("Walk");
    const auto has = m_domain.Function<bool(std::string)>("HasSubject");
    // Indexed by the integer value of `member.kind`, so the names must stay in the order of that
    // enumeration, and a new kind needs its entry here. `Walk` compares against these exact words.
    const char* const kinds[] = {"Constructor", "Method",      "Static",         "Property",
                                 "Field",       "StaticField", "StaticProperty", "Operator"};
    int walked = 0;
    // Driven by the registry and not by a written list, so a member newly bound to one of the
    // subject types is walked without a change here. A new type needs an entry in `subjects`.
    for (const script::ClassInfo& info : m_domain.Registry().Classes())
        if (has(info.name))
            for (const MemberInfo& member : info.listed) {
                ++walked;
                // Caught for each member, so one failure is reported and the walk goes on to the
                // next.
                try {
                    walk(info.name, member.name, kinds[static_cast<int>(member.kind)]);
                    // What the walk left behind (enumerations out of range among it) is laid out and meshed.
                    m_world.RunFrame();
                } catch (const ScriptError& error) {
                    ADD_FAILURE() << error.what();
                }
            }
    // Guards against a walk that passes because it found nothing, as it would if the registry's
    // names stopped matching the keys of `subjects`.
    EXPECT_GT(walked, 150);
}

// Applies to `UiScript` alone; the walk above uses the plain `UiScreen` fixture and so runs once,
// not once per file.
INSTANTIATE_TEST_SUITE_P(Host, UiScript, testing::ValuesIn(test::LuaCaseFiles(kFolder)), test::LuaCaseName);

}  // namespace
}  // namespace korvane
