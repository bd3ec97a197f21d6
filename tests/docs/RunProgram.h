#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace korvane::test {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

/// Runs a shell command in `a_folder`, with a data path of its own there, and keeps what it printed.
inline ProgramRun RunProgram(const std::string& a_command, const std::filesystem::path& a_folder) {
    const auto read = [](const std::filesystem::path& a_path) {
        std::ifstream file(a_path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    const std::string shell = "cd '" + a_folder.string() + "' && XDG_DATA_HOME='" + (a_folder / "data").string() +
                              "' " + a_command + " > out.txt 2> err.txt < /dev/null";
    const int status = std::system(shell.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(a_folder / "out.txt"), read(a_folder / "err.txt")};
}

/// A program of this build, by name.
inline std::string Program(const std::string& a_name) {
    return std::string(KORVANE_BIN_DIR) + "/" + a_name;
}

}  // namespace korvane::test
