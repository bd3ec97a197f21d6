/*
 * Runs each Lua case file of the gui folder as a gtest case of its own, against a new world, asset
 * loader and script domain. The fixture registers the types and asset kinds that the screens need,
 * and the test body binds the script API and hands the file to `RunLuaCases`.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/ui/UiTypes.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "support/LuaCases.h"
#include "ui/GuiManager.h"
#include "ui/GuiTypes.h"

namespace korvane {
namespace {

// Each file in gui/ runs with everything bound and the asset loader on gui/Assets.
constexpr const char* kHelpers = R"lua(
function expect_eq(want, got, what)
  if want ~= got then error((what or "value") .. ": want " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
)lua";

const std::filesystem::path kFolder = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/host/gui";

class GuiCases : public testing::TestWithParam<std::string> {
protected:
    GuiCases() : m_loader(std::make_unique<FolderFileSource>((kFolder / "Assets").string())) {
        RegisterUiTypes();
        RegisterGuiTypes();
        TypeOf<Camera>();
        m_loader.AttachToWorld();
        RegisterParticleTypes();
        RegisterRenderAssets(m_loader);
        RegisterSkeletonAssets(m_loader);
    }
    // The GUI is destroyed here because this body runs before the members go, while the world and
    // the loader are still there.
    ~GuiCases() override { GuiManager::Destroy(); }

    // The order of these members matters: they are destroyed from last to first, so the render
    // assets let go of the loader, then the loader goes, then the world.
    World m_world;
    AssetLoader m_loader;
    // Skeletons and their atlases load through the render assets, which must not outlive the loader.
    struct RenderLoaderReset {
        ~RenderLoaderReset() { SetRenderAssetLoader(nullptr); }
    } m_renderLoaderReset;
};

TEST_P(GuiCases, Pass) {
    // A domain for each file keeps the Lua globals of one file out of the next.
    ScriptDomain domain;
    BindAll(domain);
    domain.Run(kHelpers, "helpers");
    test::RunLuaCases(domain, kFolder / GetParam(), "gui/" + GetParam());
}

// The list comes from the folder when the tests are registered, so a new case file there needs no
// change here.
INSTANTIATE_TEST_SUITE_P(Gui, GuiCases, testing::ValuesIn(test::LuaCaseFiles(kFolder)), test::LuaCaseName);

}  // namespace
}  // namespace korvane
