#include <gtest/gtest.h>

#include "battle/ArenaFixture.h"
#include "battle/BlockPlot.h"
#include "battle/GrassManager.h"
#include "battle/PlotGrass.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/ui/UiTypes.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "support/LuaCases.h"
#include "ui/GuiManager.h"

namespace korvane {
namespace {

const std::filesystem::path kSource = KORVANE_SOURCE_DIR;

constexpr const char* kHelpers = R"lua(
function expect_eq(want, got, what)
  if want ~= got then error((what or "value") .. ": want " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
RunFrames = BattleTest.RunFrames
)lua";

struct BattleTestStatics {};

// The battle views as the script module drives them: the arena of the battle tests is loaded, its
// map is `BattleMap.Instance`, and templates of a bullet, a unit and its decorations stand beside it, with
// a grass plot and a block registered.
class BattleViewCases : public test::ArenaTest {
protected:
    BattleViewCases() {
        Template("Bullets/dot", "Dot",
                 R"("children": [{"name": "Body", "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                                  {"type": "MeshRenderer"}]}])");
        Template("Role/hero", "Hero", R"("components": [{"type": "PositionController"}],
            "children": [{"name": "model", "children": [{"name": "Body", "components": [
                           {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]}]},
                         {"name": "Bottom"}])");
        Template("Battle/indicator", "Indicator");
        Template("Battle/quan", "Ring", R"("children": [{"name": "arrow"}])");
        Template("Battle/shadow", "Shadow");
        // An effect whose animation calls `OnCue` on its object a tenth of a second in, and a skeletal
        // one whose swing completes in half a second.
        RegisterParticleTypes();
        RegisterSkeletonAssets(loader);
        files["Anim/cue.controller"] = R"({"layers": [{"states": [{"name": "Cue",
            "clip": {"length": 0.5, "events": [{"time": 0.1, "method": "OnCue"}]}}]}]})";
        Template("Effects/cue", "Cue", R"("components": [{"type": "Animator",
            "fields": {"runtimeAnimatorController": "Anim/cue"}}])");
        files["Skeletons/swing.skeleton"] = R"({"bones": [{"name": "root"}],
            "animations": {"swing": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}}}}})";
        Template("Effects/swing", "Swing", R"("components": [{"type": "SkeletonAnimation",
            "fields": {"skeletonData": "Skeletons/swing"}}])");
        // A head-up display: a screen with an image of id 2, under a UI root with its camera.
        RegisterUiTypes();
        RegisterGuiTypes();
        files["UIRoot.template"] =
            R"({"root": {"name": "UIRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{"name": "UICamera", "position": [0, 0, -500], "components": [{"type": "Camera"}]}]}})";
        files["UI/Hud.template"] =
            R"({"root": {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "GuiObject"}],
            "children": [{"name": "Hp", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                        {"type": "GuiImage", "fields": {"m_nID": 2}}]}]}})";
        GrassManager::Init();
        GameObject* grass = GameObject::Create("Grass");
        grass->GetTransform()->SetLocalPosition({6, 0, 6});
        grass->AddComponent<PlotGrass>()->bind = 3;
        GameObject::Create("Block")->AddComponent<BlockPlot>()->GetTransform()->SetPosition({7, 0, 7});
        Frames(1);
    }
    ~BattleViewCases() override {
        GuiManager::Destroy();
        GrassManager::Init();
    }
};

TEST_F(BattleViewCases, Pass) {
    ScriptDomain domain;
    BindAll(domain);
    domain.Class<BattleTestStatics>("BattleTest").Static("RunFrames", [this](int a_count) { Frames(a_count); });
    domain.Run(kHelpers, "helpers");
    test::RunLuaCases(domain, kSource / "tests/host/battle/views.lua", "battle/views.lua");
}

}  // namespace
}  // namespace korvane
