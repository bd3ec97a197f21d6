/*
 * Runs each Lua case file in linktext/ as a test of its own against a real link text. The fixture
 * builds the canvas and the text in C++; the test then binds the host into a new script domain,
 * hands the text over and runs the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/CoreAssets.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "support/LuaCases.h"
#include "ui/widgets/TextPicLink.h"

namespace korvane {
namespace {

const std::filesystem::path kSource = KORVANE_SOURCE_DIR;

// Each file in linktext/ runs with everything bound and a link text on a canvas as the global `link`.
class LinkTextCases : public testing::TestWithParam<std::string> {
protected:
    LinkTextCases() : m_loader(std::make_unique<FolderFileSource>((kSource / "sample/Assets").string())) {
        CoreAssets::SetLoader(&m_loader);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* line = GameObject::Create("Line", canvas->GetTransform());
        line->AddComponent<RectTransform>()->SetSizeDelta({200, 60});
        m_link = line->AddComponent<TextPicLink>();
    }
    // The body runs before the members are destroyed, so CoreAssets lets go of the loader while it
    // still exists.
    ~LinkTextCases() override { CoreAssets::SetLoader(nullptr); }

    World m_world;
    AssetLoader m_loader;
    TextPicLink* m_link = nullptr;
};

TEST_P(LinkTextCases, Pass) {
    ScriptDomain domain;
    BindAll(domain);
    // A small script function stores its argument as the global, so the pointer reaches Lua
    // through the same conversion as any bound call. It has to run before the cases, which read
    // `link`.
    domain.Run("function UseLink(a_link) link = a_link end", "fixture");
    domain.Function<void(TextPicLink*)>("UseLink")(m_link);
    test::RunLuaCases(domain, kSource / "tests/host/linktext" / GetParam(), "linktext/" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(LinkText, LinkTextCases,
                         testing::ValuesIn(test::LuaCaseFiles(kSource / "tests/host/linktext")), test::LuaCaseName);

}  // namespace
}  // namespace korvane
