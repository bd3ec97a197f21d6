/*
 * Provides the figure, its pictures and the screen that the skeleton widget tests share. The
 * constructor registers textures, atlas, skeleton data and templates by path, then loads the
 * screen, whose widget in turn names the figure's template. The tests work through the widget
 * pointer and reach the playing animations and the bones through two small accessors.
 */
#pragma once

#include "LeafWidgetFixture.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/widgets/GuiSpine.h"

namespace korvane::test {

/// Three 8 x 8 pictures side by side: red, blue, green.
Image Atlas() {
    Image image(24, 8);
    // One pass fills all three pictures. The offsets 0, 8 and 16 must match the rectangles in the
    // atlas file registered below.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            image.SetPixel(x, y, {255, 0, 0, 255});
            image.SetPixel(8 + x, y, {0, 0, 255, 255});
            image.SetPixel(16 + x, y, {0, 255, 0, 255});
        }
    return image;
}

/// A body with a head; "base" is the skin it starts in, "green" another. "win" lasts 0.5 s and
/// raises "cheer" at 0.2 s; "idle" lasts 0.3 s.
const char* const kFigure = R"({
  "atlas": "Atlases/figure",
  "pixelsPerUnit": 8,
  "bones": [{"name": "root"}, {"name": "neck", "parent": "root", "y": 4}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "head", "bone": "neck", "attachment": "head"}],
  "skins": {
    "default": {"body": {"body": {"path": "red"}}, "head": {"head": {"path": "blue", "width": 4, "height": 4}}},
    "base": {"head": {"head": {"path": "blue", "width": 4, "height": 4}}},
    "green": {"head": {"head": {"path": "green", "width": 4, "height": 4}}}
  },
  "events": {"cheer": {}},
  "animations": {
    "win": {"bones": {"neck": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}]}},
            "events": [{"time": 0.2, "name": "cheer"}]},
    "idle": {"bones": {"neck": {"rotate": [{"time": 0, "angle": 0}]}}, "duration": 0.3}
  }
})";

class SpineTest : public LeafWidgetTest {
protected:
    SpineTest() {
        files["Textures/figure.png"] = PngBytes(Atlas());
        // This picture is not in the atlas, so gold pixels in a test prove that a replacement was
        // packed in.
        files["Textures/gold.png"] = PngBytes(Image(4, 4, {255, 200, 0, 255}));
        files["Atlases/figure.atlas"] = R"({"texture": "Textures/figure", "sprites": {"red": {"rect": [0, 0, 8, 8]},
            "blue": {"rect": [8, 0, 8, 8]}, "green": {"rect": [16, 0, 8, 8]}}})";
        // At 8 pixels per unit the body is 1 unit wide, the 4 pixel head 0.5, and the neck at y 4
        // stands half a unit up.
        files["Skeletons/figure.skeleton"] = kFigure;
        // The skeleton component sits on a child, so the widget has to look below the template's
        // root for it.
        files["Spines/figure.template"] = R"({"root": {"name": "Figure", "children": [
            {"name": "Graphic", "components": [{"type": "SkeletonAnimation", "fields": {"skeletonData": "Skeletons/figure"}}]}]}})";
        // An object that loads but carries no skeleton.
        files["Spines/empty.template"] = R"({"root": {"name": "Empty"}})";
        files["UI/Spine.template"] =
            R"({"root": {"name": "Spine", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
            "children": [{"name": "Hero", "components": [{"type": "RectTransform"},
              {"type": "GuiSpine", "fields": {"m_nID": 7, "m_scale": 2, "m_strSpinePath": "Spines/figure"}}]}]}})";
        // Comes last, since loading the screen already needs the figure and everything it refers
        // to.
        screen = Load("UI/Spine");
        spine = screen ? dynamic_cast<GuiSpine*>(screen->GetControl(7)) : nullptr;
    }

    // Valid only while a skeleton is loaded. Each call goes through the widget again, so it does
    // not hold on to the state of an earlier figure.
    AnimationState& State() const { return *spine->GetSkeletonAnimation()->GetAnimationState(); }
    Skeleton& Bones() const { return *spine->GetSkeletonAnimation()->GetSkeleton(); }

    GuiObject* screen = nullptr;
    GuiSpine* spine = nullptr;
};

}  // namespace korvane::test
