#include <gtest/gtest.h>

#include <filesystem>

#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "support/LuaCases.h"

namespace korvane {
namespace {

// Each file in sample/ tests the sample module's scripts, which it reaches with require.
const std::filesystem::path kSource = KORVANE_SOURCE_DIR;
const std::filesystem::path kFolder = kSource / "tests/host/sample";

class SampleScripts : public testing::TestWithParam<std::string> {};

TEST_P(SampleScripts, Pass) {
    ScriptDomain domain;
    BindAll(domain);
    domain.Run("package.path = '" + (kSource / "sample/Scripts/?.lua").generic_string() + "'", "path");
    test::RunLuaCases(domain, kFolder / GetParam(), "sample/" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Host, SampleScripts, testing::ValuesIn(test::LuaCaseFiles(kFolder)), test::LuaCaseName);

}  // namespace
}  // namespace korvane
