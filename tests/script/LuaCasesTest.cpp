#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Fixtures.h"

namespace korvane {
namespace {

// Each file in lua/ runs in a fresh domain with the fixture classes bound. A file is a list of
// cases: `case("name", function() ... end)`; every case runs, and each failure is reported with
// the Lua traceback.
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
)lua";

std::string ReadFile(const std::filesystem::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LuaCases : public testing::TestWithParam<std::string> {};

TEST_P(LuaCases, Pass) {
    ScriptDomain domain;
    fixture::Bind(domain);
    domain.Run(kPrelude, "prelude");
    const std::filesystem::path path = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/script/lua" / GetParam();
    domain.Run(ReadFile(path), "lua/" + GetParam());
    const auto count = domain.Function<int()>("CaseCount");
    domain.Run(
        "function CaseCount() return #cases end function CaseName(i) return cases[i].name end "
        "function RunCase(i) cases[i].body() collectgarbage() end",
        "runner");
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
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/script/lua"))
        if (entry.path().extension() == ".lua")
            files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

INSTANTIATE_TEST_SUITE_P(Script, LuaCases, testing::ValuesIn(LuaFiles()),
                         [](const auto& a_info) { return a_info.param.substr(0, a_info.param.find('.')); });

}  // namespace
}  // namespace korvane
