#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script/ScriptDomain.h"
#include "script/ScriptError.h"

namespace korvane::test {

/// A file of Lua cases is a list of `case("name", function() ... end)`; `expect_error(text, f, ...)`
/// checks that a call fails with a message holding `text`. Every case runs, each failure is reported
/// with its traceback, and a garbage collection after each puts proxies that outlive their owners to
/// the test.
inline constexpr const char* kLuaCasePrelude = R"lua(
cases = {}
function case(name, body) cases[#cases + 1] = {name = name, body = body} end
function expect_error(text, body, ...)
  local ok, message = pcall(body, ...)
  assert(not ok, "expected an error containing '" .. text .. "'")
  message = tostring(message)
  assert(message:find(text, 1, true), "error '" .. message .. "' does not contain '" .. text .. "'")
  return message
end
function CaseCount() return #cases end
function CaseName(i) return cases[i].name end
function RunCase(i) cases[i].body() collectgarbage() collectgarbage() end
)lua";

inline std::string ReadTextFile(const std::filesystem::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The `.lua` files of a folder, in name order, for `INSTANTIATE_TEST_SUITE_P`.
inline std::vector<std::string> LuaCaseFiles(const std::filesystem::path& a_folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(a_folder))
        if (entry.path().extension() == ".lua")
            files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

/// Names a parameterised case after its file, without the extension.
inline std::string LuaCaseName(const testing::TestParamInfo<std::string>& a_info) {
    return a_info.param.substr(0, a_info.param.find('.'));
}

/// Runs every case of one file in `a_domain`, which the caller has bound; `a_chunkName` is what
/// errors call the file.
inline void RunLuaCases(ScriptDomain& a_domain, const std::filesystem::path& a_file, const std::string& a_chunkName) {
    a_domain.Run(kLuaCasePrelude, "prelude");
    a_domain.Run(ReadTextFile(a_file), a_chunkName);
    const auto name = a_domain.Function<std::string(int)>("CaseName");
    const auto run = a_domain.Function<void(int)>("RunCase");
    const int cases = a_domain.Function<int()>("CaseCount")();
    EXPECT_GT(cases, 0) << a_chunkName << " holds no case";
    for (int i = 1; i <= cases; ++i) {
        try {
            run(i);
        } catch (const ScriptError& error) {
            ADD_FAILURE() << name(i) << ": " << error.what() << "\n" << error.Traceback();
        }
    }
}

}  // namespace korvane::test
