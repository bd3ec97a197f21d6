#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "support/LuaCases.h"

namespace korvane {
namespace {

// Each file in lua/ runs in a fresh domain with everything the host binds.
const std::filesystem::path kFolder = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/host/lua";

class ScriptCases : public testing::TestWithParam<std::string> {};

TEST_P(ScriptCases, Pass) {
    ScriptDomain domain;
    BindAll(domain);
    test::RunLuaCases(domain, kFolder / GetParam(), "lua/" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Host, ScriptCases, testing::ValuesIn(test::LuaCaseFiles(kFolder)), test::LuaCaseName);

}  // namespace
}  // namespace korvane
