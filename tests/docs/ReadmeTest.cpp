#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "RunProgram.h"
#include "support/DocBlocks.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The README's first project, made from its own blocks in an empty folder: each block captioned with
// a file of `my-game/` is that file, the shell block holds the commands, run as they stand with the
// programs of this build, and the text block what they print.
TEST(Readme, TheFirstProjectIsBuiltFromItsBlocksAndRuns) {
    const std::vector<test::DocBlock> blocks = test::DocBlocks(test::ReadDocument("README.md"), "## A first module");
    const fs::path folder = fs::temp_directory_path() / ("korvane-readme-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);

    std::vector<std::string> commands;
    std::string expected;
    int files = 0;
    for (const test::DocBlock& block : blocks) {
        if (block.caption.starts_with("`my-game/")) {
            const fs::path path = folder / block.caption.substr(1, block.caption.find('`', 1) - 1);
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << block.text;
            ++files;
        } else if (block.language == "sh") {
            std::istringstream lines(block.text);
            for (std::string line; std::getline(lines, line);)
                if (!line.empty())
                    commands.push_back(line);
        } else if (block.language == "text") {
            expected += block.text;
        }
    }
    ASSERT_EQ(files, 4) << "settings, scene, UI root and module";
    ASSERT_EQ(commands.size(), 2u);

    std::string printed;
    for (const std::string& command : commands) {
        ASSERT_TRUE(command.starts_with("build/bin/")) << command;
        const test::ProgramRun run =
            test::RunProgram(test::Program(command.substr(std::string("build/bin/").size())), folder);
        ASSERT_EQ(run.status, 0) << command << "\n" << run.err;
        EXPECT_EQ(run.err, "") << command;
        printed += run.out;
    }
    EXPECT_EQ(printed, expected);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace korvane
