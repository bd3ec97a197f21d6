/*
 * Runs each Lua case file of the scroll view folder as its own test, with a world and an asset
 * loader that reads from that folder's own assets. The fixture registers the component types and
 * attaches the loader before the test body binds a domain and runs the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "support/LuaCases.h"
#include "ui/GuiManager.h"
#include "ui/GuiTypes.h"
#include "ui/widgets/ScrollViewTypes.h"

namespace korvane {
namespace {

// Level 2 in `error` blames the line that called `expect_eq`, so a failure points into the case
// file and not at this helper.
constexpr const char* kHelpers = R"lua(
function expect_eq(want, got, what)
  if want ~= got then error((what or "value") .. ": want " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
)lua";

const std::filesystem::path kFolder = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/host/scrollview";

// Each file in scrollview/ runs with everything bound and the asset loader on scrollview/Assets.
class ScrollViewCases : public testing::TestWithParam<std::string> {
protected:
    ScrollViewCases() : m_loader(std::make_unique<FolderFileSource>((kFolder / "Assets").string())) {
        RegisterUiTypes();
        RegisterGuiTypes();
        RegisterScrollViewTypes();
        TypeOf<Camera>();
        m_loader.AttachToWorld();
    }
    // Runs before the members are destroyed, so the manager goes while the loader and the world
    // still exist.
    ~ScrollViewCases() override { GuiManager::Destroy(); }

    // Declared before the loader, so it is built first and destroyed last.
    World m_world;
    AssetLoader m_loader;
};

TEST_P(ScrollViewCases, Pass) {
    // Local to the test body, so it is gone before the fixture's destructor destroys `GuiManager`.
    ScriptDomain domain;
    BindAll(domain);
    domain.Run(kHelpers, "helpers");
    test::RunLuaCases(domain, kFolder / GetParam(), "scrollview/" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(ScrollView, ScrollViewCases, testing::ValuesIn(test::LuaCaseFiles(kFolder)),
                         test::LuaCaseName);

}  // namespace
}  // namespace korvane
