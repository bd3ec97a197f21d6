#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Fixtures.h"
#include "support/LuaCases.h"

namespace korvane {
namespace {

// Each file in lua/ runs in a fresh domain with the fixture classes bound.
const std::filesystem::path kFolder = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/script/lua";

class LuaCases : public testing::TestWithParam<std::string> {};

TEST_P(LuaCases, Pass) {
    ScriptDomain domain;
    fixture::Bind(domain);
    test::RunLuaCases(domain, kFolder / GetParam(), "lua/" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Script, LuaCases, testing::ValuesIn(test::LuaCaseFiles(kFolder)), test::LuaCaseName);

}  // namespace
}  // namespace korvane
