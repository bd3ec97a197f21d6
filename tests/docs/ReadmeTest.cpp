#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "DocBlocks.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The README's first project, made from its own blocks in an empty folder: each block captioned with
// a file of `my-game/` is that file, the shell block holds the commands, run as they stand with the
// programs of this build, and the text block what they print.
TEST(Readme, TheFirstProjectIsBuiltFromItsBlocksAndRuns) {
    const std::vector<test::DocBlock> blocks = test::DocBlocks(test::ReadDocument("README.md"), "## A first module");
    const fs::path folder = fs::temp_directory_path() / ("korvane-readme-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);

    const std::regex fileCaption(R"(^`(my-game/[^`]+)`)");
    std::vector<std::string> commands;
    std::string expected;
    int files = 0;
    for (const test::DocBlock& block : blocks) {
        std::smatch match;
        if (std::regex_search(block.caption, match, fileCaption)) {
            const fs::path path = folder / match[1].str();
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
    for (std::string command : commands) {
        ASSERT_TRUE(command.starts_with("build/bin/")) << command;
        command = std::string(KORVANE_BIN_DIR) + "/" + command.substr(std::string("build/bin/").size());
        const std::string shell = "cd '" + folder.string() + "' && XDG_DATA_HOME='" + (folder / "data").string() +
                                  "' " + command + " > out.txt 2> err.txt";
        const int status = std::system(shell.c_str());
        const std::string errors = ReadFile(folder / "err.txt");
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << errors;
        EXPECT_EQ(errors, "") << command;
        printed += ReadFile(folder / "out.txt");
    }
    EXPECT_EQ(printed, expected);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace korvane
