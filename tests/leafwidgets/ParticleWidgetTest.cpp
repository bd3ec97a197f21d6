/*
 * Runs the particle widget on a loaded screen and checks which renderers take its sorting order,
 * how pointer events move the effect and switch its emission, and how colours reach the particle
 * system. The fixture registers a template, loads it and finds the widget by its id. The tests
 * then drive the widget directly or through Pointer and Step, and read the results back from the
 * engine components beneath it. Each test asserts the widget pointer first, because a failed load
 * leaves it null.
 */
#include "LeafWidgetFixture.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/GuiParticleSystem.h"

namespace korvane {
namespace {

class ParticleWidgetTest : public test::LeafWidgetTest {
protected:
    // The template must be in files before Load looks it up by its path without the extension.
    // None of the three systems plays on awake, so a playing system was started through the
    // widget.
    ParticleWidgetTest() {
        // The effect covers the screen with a see-through image that takes the pointer. Its sparks
        // are its own; the renderer under the nested widget is that widget's.
        files["UI/Particles.template"] = R"({"root": {"name": "Particles",
          "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}, {"type": "GuiObject"}],
          "children": [{"name": "Fx", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
              {"type": "Image", "fields": {"color": [1, 1, 1, 0.01]}},
              {"type": "ParticleSystem", "fields": {"playOnAwake": false, "startLifetime": {"min": 5, "max": 5},
                 "emission": {"rateOverTime": 20}}},
              {"type": "ParticleSystemRenderer"},
              {"type": "GuiParticleSystem", "fields": {"m_nID": 1, "m_bMove": true}}],
            "children": [
              {"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}, {"type": "ParticleSystemRenderer"}]},
              {"name": "Nested", "components": [{"type": "RectTransform"}, {"type": "GuiEffector", "fields": {"m_nID": 2}}],
               "children": [{"name": "Other", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}, {"type": "ParticleSystemRenderer"}]}]}]}]}})";
        screen = Load("UI/Particles");
        // Null when the screen did not load or control 1 is of another type. ASSERT macros cannot
        // be used in a constructor, so the check is left to the tests.
        effect = screen ? dynamic_cast<GuiParticleSystem*>(screen->GetControl(1)) : nullptr;
    }

    // The path is relative to the effect, as in "Nested/Other". No step of the chain is checked,
    // so the path must exist and end at an object.
    ParticleSystemRenderer* RendererOf(const char* a_path) const {
        return effect->GetTransform()->Find(a_path)->GetGameObject()->GetComponent<ParticleSystemRenderer>();
    }

    GuiObject* screen = nullptr;
    GuiParticleSystem* effect = nullptr;
};

TEST_F(ParticleWidgetTest, TheOwnRenderersDrawTheOffsetAboveTheScreen) {
    ASSERT_NE(effect, nullptr);
    // The template sets no offset, so this 1 comes from the widget itself.
    EXPECT_EQ(effect->GetSortingOrderOffset(), 1);
    ASSERT_EQ(effect->GetRenderers().size(), 2u) << "its own and the sparks, not the nested widget's";
    ParticleSystemRenderer* own = effect->GetGameObject()->GetComponent<ParticleSystemRenderer>();
    ParticleSystemRenderer* other = RendererOf("Nested/Other");

    // The order reaches the renderers as screen order plus offset: 3005 + 1 = 3006. The nested
    // widget's renderer keeps its 0.
    screen->SetSortingOrder(3005);
    EXPECT_EQ(own->GetSortingOrder(), 3006);
    EXPECT_EQ(RendererOf("Sparks")->GetSortingOrder(), 3006);
    EXPECT_EQ(other->GetSortingOrder(), 0);
    // A new offset is applied at once against the order the screen already has: 3005 + 5 = 3010.
    effect->SetSortingOrderOffset(5);
    EXPECT_EQ(own->GetSortingOrder(), 3010);
    EXPECT_EQ(RendererOf("Sparks")->GetSortingOrder(), 3010);

    // Clear makes the widget let go of its system and renderers, but the components stay on the
    // object. That is why the check below fetches the system with GetComponent and not through the
    // widget.
    effect->Clear();
    EXPECT_TRUE(effect->GetRenderers().empty());
    effect->Play(true);  // without its system, nothing happens
    EXPECT_FALSE(effect->GetGameObject()->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(ParticleWidgetTest, TheEffectFollowsTheFingerAndStopsEmittingWhenItLifts) {
    ASSERT_NE(effect, nullptr);
    ParticleSystem* system = effect->GetParticleSystem();
    ASSERT_NE(system, nullptr);
    Step();  // the screen is drawn once before it takes pointers
    Pointer(EInputEvent::PointerDown, {30, 40});
    EXPECT_EQ(effect->GetTransform()->GetPosition(), (Vector3{30, 40, 0}));
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(effect->GetTransform()->Find("Sparks")->GetGameObject()->GetComponent<ParticleSystem>()->IsPlaying())
        << "with its children";
    Pointer(EInputEvent::PointerMove, {60, 50});
    Pointer(EInputEvent::PointerMove, {90, 70});
    EXPECT_EQ(effect->GetTransform()->GetPosition(), (Vector3{90, 70, 0}));
    Pointer(EInputEvent::PointerUp, {90, 70});
    EXPECT_FALSE(system->IsEmitting());
    // At 20 particles a second and 0.1 s a frame, the frames since the press have emitted some.
    // Each lives 5 s, so the two frames below neither add nor remove one and the count must stay
    // equal.
    const int live = system->GetParticleCount();
    EXPECT_GT(live, 0) << "live particles run out on their own";
    Step(2);
    EXPECT_EQ(system->GetParticleCount(), live);

    // Unlike lifting the finger, this removes the live particles as well. The widget and its
    // system remain usable afterwards.
    effect->Destroy(true);
    EXPECT_EQ(system->GetParticleCount(), 0);

    // The effect still stands at (90, 70), where the finger last lifted, so a press at (10, 10)
    // would show a move clearly. The press must not restart emission either.
    effect->SetFollowFinger(false);
    Pointer(EInputEvent::PointerDown, {10, 10});
    EXPECT_EQ(effect->GetTransform()->GetPosition(), (Vector3{90, 70, 0}))
        << "without following, a touch moves nothing";
    EXPECT_FALSE(system->IsEmitting());
    Pointer(EInputEvent::PointerUp, {10, 10});
}

TEST_F(ParticleWidgetTest, ColoursApplyOnlyWhenEveryStringParses) {
    ASSERT_NE(effect, nullptr);
    ParticleSystem* system = effect->GetParticleSystem();
    // A single colour sets both ends of the start colour range.
    effect->SetColor(Color{0, 0, 1, 1});
    EXPECT_EQ(system->GetStartColor().min, (Color{0, 0, 1, 1}));
    EXPECT_EQ(system->GetStartColor().max, (Color{0, 0, 1, 1}));

    // The two strings set the minimum and the maximum. Eight digits carry alpha, 0x80 giving 128 /
    // 255; six digits mean alpha 1, and the leading # may be left out.
    effect->SetColor("#ff000080", "00FF00");
    EXPECT_EQ(system->GetStartColor().min, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(system->GetStartColor().max, (Color{0, 1, 0, 1}));
    for (const char* bad : {"", "#12345", "#gg0000", "red", "#ff0000ff00"}) {
        // The first string is valid on purpose: if the two were applied one by one, the minimum
        // would turn white before the second failed. It has to keep the half-transparent red set
        // above.
        effect->SetColor("#ffffff", bad);
        EXPECT_EQ(system->GetStartColor().min, (Color{1, 0, 0, 128 / 255.0f})) << bad;
    }
}

}  // namespace
}  // namespace korvane
