#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

/// What the `korvane` command line asks for.
struct LaunchOptions {
    /// Resources read straight from `project/Assets`; empty when starting from shipped resources.
    std::filesystem::path project;
    /// The device road: this folder holds the shipped `ver` and `res`.
    std::filesystem::path streaming;
    std::filesystem::path data;
    std::filesystem::path settings;
    /// With a project: run this Lua file as the script module.
    std::filesystem::path module;
    std::filesystem::path input;
    bool headless = false;
    int width = 1280;
    int height = 720;
    /// Quit after this many frames; none when empty.
    std::optional<long long> frames;
    /// Fixed seconds a frame; real time when empty.
    std::optional<double> dt;
    /// Seconds of real time that a recorded `tap` waits for its button before the run fails.
    double tapTimeout = 60;
};

/// A wrong option: the text names it, and the host exits with status 2.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the arguments after the program's name. Returns nothing when `--help` was asked for and
/// printed to `a_help`; throws `CommandLineError` for anything it cannot take.
std::optional<LaunchOptions> ParseCommandLine(const std::vector<std::string>& a_arguments, std::string& a_help);

}  // namespace korvane
