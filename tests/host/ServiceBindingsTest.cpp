#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AudioManager.h"
#include "core/BaseTable.h"
#include "core/CoreAssets.h"
#include "core/JsonBase.h"
#include "core/TR.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/FileSource.h"
#include "engine/scene/World.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"

namespace korvane {
namespace {

// Each file in services/ runs in a domain with everything bound and the asset loader on the sample's
// assets. A file is a list of cases, `case("name", function() ... end)`; every case runs, and each
// failure is reported with its Lua traceback.
constexpr const char* kPrelude = R"lua(
cases = {}
function case(name, body) cases[#cases + 1] = {name = name, body = body} end
function expect_error(text, body, ...)
  local ok, message = pcall(body, ...)
  assert(not ok, "expected an error containing '" .. text .. "'")
  message = tostring(message)
  assert(message:find(text, 1, true), "error '" .. message .. "' does not contain '" .. text .. "'")
  return message
end
function expect_eq(want, got, what)
  if want ~= got then error((what or "value") .. ": want " .. tostring(want) .. ", got " .. tostring(got), 2) end
end
function CaseCount() return #cases end
function CaseName(i) return cases[i].name end
function RunCase(i) cases[i].body() collectgarbage() end
)lua";

const std::filesystem::path kSource = KORVANE_SOURCE_DIR;

std::string ReadFile(const std::filesystem::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ServiceCases : public testing::TestWithParam<std::string> {
protected:
    ServiceCases() : m_loader(std::make_unique<FolderFileSource>((kSource / "sample/Assets").string())) {
        m_loader.AttachToWorld();
        CoreAssets::SetLoader(&m_loader);
        // Start from no texts and no command table, whatever ran before in this process.
        JsonBase::UnLoad();
        TR::Reset();
    }
    ~ServiceCases() override {
        AudioManager::Destroy();
        JsonBase::UnLoad();
        TR::Remove(TR::EType::CN);
        TR::Remove(TR::EType::EN);
        CoreAssets::SetLoader(nullptr);
    }

    World m_world;
    AssetLoader m_loader;
};

TEST_P(ServiceCases, Pass) {
    ScriptDomain domain;
    BindAll(domain);
    domain.Run(kPrelude, "prelude");
    domain.Run(ReadFile(kSource / "tests/host/services" / GetParam()), "services/" + GetParam());
    const auto name = domain.Function<std::string(int)>("CaseName");
    const auto run = domain.Function<void(int)>("RunCase");
    const int cases = domain.Function<int()>("CaseCount")();
    EXPECT_GT(cases, 0);
    for (int i = 1; i <= cases; ++i) {
        try {
            run(i);
        } catch (const ScriptError& error) {
            ADD_FAILURE() << name(i) << ": " << error.what() << "\n" << error.Traceback();
        }
    }
}

std::vector<std::string> LuaFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kSource / "tests/host/services"))
        if (entry.path().extension() == ".lua")
            files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

INSTANTIATE_TEST_SUITE_P(Services, ServiceCases, testing::ValuesIn(LuaFiles()),
                         [](const auto& a_info) { return a_info.param.substr(0, a_info.param.find('.')); });

}  // namespace
}  // namespace korvane
