/*
 * Runs the built programs as a user would and checks their exit status and what they print. Each
 * test works in a folder of its own, which is also the working directory of the command, so files
 * are named relative to it. Help ends with status 0, a bad argument with 2, and an input file that
 * cannot be used with 1.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class Programs : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_folder = fs::temp_directory_path() / ("korvane-programs-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    test::ProgramRun Run(const std::string& a_command) { return test::RunProgram(a_command, m_folder); }

    fs::path m_folder;
};

TEST_F(Programs, HelpGivesTheDefaultsAndTheExitStatuses) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"korvane --help", {"(default: 1280x720)", "60 frames a second", "Exit status: 0"}},
        {"korvane-servers --help",
         {"players in each match and battle room (default: 1)", "(default: Android)", "(default: 200)",
          "Exit status: 0"}},
        {"korvane-editor --help", {"export-map", "trim-plots", "save-lightmaps", "Exit status: 0"}},
        {"korvane-editor module --help", {"(default: sample, whose module it rewrites)"}},
    };
    for (const auto& [command, said] : cases) {
        const test::ProgramRun run = Run(test::Program(command));
        EXPECT_EQ(run.status, 0) << command;
        // Only parts of the help are looked for, so its wording may change around the defaults and
        // statuses.
        for (const std::string& part : said)
            EXPECT_NE(run.out.find(part), std::string::npos) << command << " says " << part << ":\n" << run.out;
    }
}

TEST_F(Programs, BadArgumentsSayWhatIsTakenAndEndWithStatusTwo) {
    std::ofstream(m_folder / "broken.json") << "{\"commands\": [\n";
    // Valid JSON whose one command lacks a name, so it passes the parser and fails the check of
    // its entries.
    std::ofstream(m_folder / "nameless.json") << R"({"commands": [{"id": 3}]})";
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"korvane --dt 0", 2, "korvane: --dt: expected a number above 0, got 0\n"},
        {"korvane-servers --players 0", 2, "--players: expected a whole number above 0, got 0\n"},
        {"korvane-editor bogus", 2,
         "korvane-editor: no command bogus; the commands are module, script-api, pack, export-skills, export-map, "
         "trim-plots, save-lightmaps (--help says more)\n"},
        {"korvane-servers --commands broken.json", 1,
         "korvane-servers: the command table broken.json is not JSON: line 2, column 1: syntax error while parsing "
         "value - unexpected end of input; expected '[', '{', or a literal\n"},
        {"korvane-servers --commands nameless.json", 1,
         "korvane-servers: the command table nameless.json: commands[0]: expected {\"name\": text, \"id\": an "
         "integer}\n"},
    };
    for (const auto& [command, status, said] : cases) {
        const test::ProgramRun run = Run(test::Program(command));
        EXPECT_EQ(run.status, status) << command;
        // Only the start is compared, which leaves a program free to print more after the message.
        EXPECT_EQ(run.err.substr(0, said.size()), said) << command;
    }
}

// A module joined from a file that does not compile would fail only once the host loads it.
TEST_F(Programs, TheModuleIsNotJoinedFromAScriptThatDoesNotCompile) {
    fs::create_directories(m_folder / "game/Scripts");
    fs::create_directories(m_folder / "game/Assets");
    std::ofstream(m_folder / "game/Scripts/Program.lua") << "HotUpdateScripts = { Program = {} }\n";
    // Program.lua compiles and this file does not: its second line has two equals signs. One bad
    // script must be enough to stop the join.
    std::ofstream(m_folder / "game/Scripts/Util.lua") << "local x = 1\nlocal y = = 2\n";
    const test::ProgramRun run = Run(test::Program("korvane-editor module --project game"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvane-editor: Scripts/Util.lua:2: unexpected symbol near '='\n");
    // A failed run must not leave a module behind that the host could pick up.
    EXPECT_FALSE(fs::exists(m_folder / "game/Assets/HotUpdateResources/Dll/Hidden~/HotUpdateScripts.dll"));
}

}  // namespace
}  // namespace korvane
