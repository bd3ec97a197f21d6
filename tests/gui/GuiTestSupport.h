/*
 * Supplies the GUI tests with assets held in memory and a fixture that runs a world on them in
 * fixed steps. The JSON constants describe one slide animation and the timelines and effects built
 * on it, and GuiFiles joins them with the screen templates into a map from path to content.
 * GuiTest hands that map to its loader, registers the types the templates name and fetches the
 * manager. Tests then advance time through Step, so their results do not depend on the wall clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "animation/AnimationTestSupport.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "ui/GuiManager.h"
#include "ui/GuiTypes.h"

namespace korvane::test {

/// A slide of x from 0 to 1 over half a second, used as every fade and named effect: where the
/// object stands tells how far an effect has run.
inline const char* const kSlideClip = R"({"curves": [
    {"component": "Transform", "field": "localPosition", "keys": [[0, [0, 0, 0]], [0.5, [1, 0, 0]]]}]})";
// The clip is named by its path without the extension and matches the Anim/slide.anim entry in
// GuiFiles; effects name their timelines in the same way.
inline const char* const kSlideTimeline =
    R"({"tracks": [{"name": "Slide", "kind": "animation", "clips": [{"start": 0, "duration": 0.5, "clip": "Anim/slide"}]}]})";
// This lasts 1 s although the slide's last key is at 0.5 s, so x stays at 1 through the second
// half while the time runs on.
inline const char* const kLongTimeline =
    R"({"duration": 1, "tracks": [{"name": "Slide", "kind": "animation", "clips": [{"start": 0, "duration": 1, "clip": "Anim/slide"}]}]})";

/// The effects that screens and widgets in these tests carry.
inline const char* const kFades =
    R"({"fadeInEffect": {"strName": "fadeIn", "timelineAsset": "Fx/slide"},
        "fadeOutEffect": {"strName": "fadeOut", "timelineAsset": "Fx/slide"},
        "commonEffects": [{"strName": "pop", "timelineAsset": "Fx/slide"}]})";

// Keys carry the extension, requests do not: loading UI/Plain reads UI/Plain.template. A path
// without an entry, such as UI/NoSuchTemplate, makes the load throw an AssetError.
inline std::map<std::string, std::string> GuiFiles() {
    // As a std::string it can be joined to the raw literals with +, which two char pointers
    // cannot.
    const std::string fades = kFades;
    // In UIRoot, the refs light and camera point to the components with those ids. In Buttons,
    // measured from the centre, Ok spans y 5 to 35 and Map -45 to -15, so they do not overlap.
    // Round has a circle of radius 15 in a 40 by 40 rectangle, so a point 18 to the side is in the
    // rectangle but outside the circle. Broken has no Button and Bare no Text beside the widget,
    // and NoScreen has no GuiObject, so loading it as a screen fails.
    return {
        {"Anim/slide.anim", kSlideClip},
        {"Fx/slide.timeline", kSlideTimeline},
        {"Fx/long.timeline", kLongTimeline},
        {"UIRoot.template",
         R"({"root": {"name": "UIRoot", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [768, 1366]}},
              {"type": "Canvas"}, {"type": "UIRootManager", "fields": {"light": {"ref": "light"}, "camera": {"ref": "camera"}}}],
            "children": [{"name": "UICamera", "components": [{"type": "Camera"}]},
                         {"name": "ModelCamera", "components": [{"type": "Camera", "id": "camera", "enabled": false}]},
                         {"name": "ModelLight", "components": [{"type": "Light", "id": "light", "enabled": false}]}]}})"},
        {"UI/Plain.template",
         R"({"root": {"name": "Plain", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}]}})"},
        {"UI/Faded.template", R"({"root": {"name": "Faded", "components": [{"type": "RectTransform"},
              {"type": "GuiObject", "fields": {"m_guiEffectPlayer": )" +
                                  fades + R"(}}]}})"},
        // Widgets: 1 with its own canvas and offset 2, 2 hidden with user data, 3 inside a nested
        // screen (so not this screen's), 4 with fades.
        {"UI/Widgets.template",
         R"({"root": {"name": "Widgets", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
            "children": [
              {"name": "Own", "components": [{"type": "RectTransform"},
                  {"type": "GuiEffector", "fields": {"m_nID": 1, "m_isHaveCanvas": true, "m_nSortingOrderOffset": 2}}]},
              {"name": "Hidden", "active": false, "components": [{"type": "RectTransform"},
                  {"type": "UserData", "fields": {"userDataInt": 7, "userDataFloat": 0.5, "userDataString": "seven"}},
                  {"type": "GuiEffector", "fields": {"m_nID": 2}}]},
              {"name": "Nested", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
               "children": [{"name": "Inner", "components": [{"type": "RectTransform"}, {"type": "GuiEffector", "fields": {"m_nID": 3}}]}]},
              {"name": "Fading", "components": [{"type": "RectTransform"},
                  {"type": "GuiEffector", "fields": {"m_nID": 4, "m_guiEffectPlayer": )" +
             fades + R"(}}]}]}})"},
        {"UI/Item.template",
         R"({"root": {"name": "Item", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}]}})"},
        // A pressable button above a draggable image, on a screen centred on the screen.
        {"UI/Buttons.template",
         R"({"root": {"name": "Buttons", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
            "children": [
              {"name": "Ok", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 20], "sizeDelta": [60, 30]}},
                  {"type": "Image"}, {"type": "Button"}, {"type": "GuiButton", "fields": {"m_nID": 1, "m_isAnimate": true}}]},
              {"name": "Map", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, -30], "sizeDelta": [60, 30]}},
                  {"type": "Image"}, {"type": "GuiImage", "fields": {"m_nID": 2}}]},
              {"name": "Broken", "components": [{"type": "RectTransform"}, {"type": "GuiButton", "fields": {"m_nID": 3}}]},
              {"name": "Round", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-55, 20], "sizeDelta": [40, 40]}},
                  {"type": "CircularImage", "fields": {"radius": 15}}, {"type": "Button"},
                  {"type": "GuiCircularButton", "fields": {"m_nID": 4}}]},
              {"name": "View", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [55, 20], "sizeDelta": [20, 20]}},
                  {"type": "RawImage"}, {"type": "GuiRawImage", "fields": {"m_nID": 5}}]}]}})"},
        {"UI/Texts.template",
         R"({"root": {"name": "Texts", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
            "children": [
              {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "Lobby"}},
                  {"type": "CustomGradient"}, {"type": "GuiText", "fields": {"m_nID": 1, "m_key": "no_such_key"}}]},
              {"name": "Bare", "components": [{"type": "RectTransform"}, {"type": "GuiText", "fields": {"m_nID": 2}}]}]}})"},
        {"UI/NoScreen.template", R"({"root": {"name": "NoScreen", "components": [{"type": "RectTransform"}]}})"},
    };
}

/// A world stepped 0.1 s a frame, with the asset loader on the files above. `Step` runs a frame the
/// way the root does: the managers' tick, then the engine's animation.
class GuiTest : public ::testing::Test {
protected:
    GuiTest() : loader(std::make_unique<MemoryFiles>(GuiFiles())) {
        // Templates name their component types as strings, so the types are registered before a
        // template is loaded. Camera and Light are named in UIRoot.template.
        RegisterUiTypes();
        RegisterGuiTypes();
        TypeOf<Camera>();
        TypeOf<Light>();
        world.SetFixedFrameTime(kFrame);
        loader.AttachToWorld();
        // This comes after the loader is attached, because the UI root the manager works with is
        // described by UIRoot.template.
        manager = GuiManager::Get();
    }
    // The manager is reached through a static Get, so it is destroyed here to keep one test's
    // scenes out of the next. A destructor's body runs before the members go, so world and loader
    // still exist at this point.
    ~GuiTest() override { GuiManager::Destroy(); }

    void Step(int a_frames = 1) {
        for (int i = 0; i < a_frames; ++i) {
            // The tick comes first, so an end reached in RunFrame is seen by the next frame's
            // tick. An effect of 0.5 s therefore takes five frames and one more tick, which is why
            // tests step six.
            manager->Tick(static_cast<float>(kFrame));
            world.RunFrame();
        }
    }

    // Both the manager's tick and the world's fixed frame use this length, so changing it would
    // upset the frame counts in the tests.
    static constexpr double kFrame = 0.1;
    // Declared before loader and so destroyed after it, which keeps the world alive for as long as
    // the loader attached to it.
    World world;
    AssetLoader loader;
    GuiManager* manager = nullptr;
};

}  // namespace korvane::test
