#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

/// One step of recorded input, as `--input` files write it, one a line:
/// `wait FRAMES`, `tap LABEL`, `down X Y [ID]`, `move X Y [ID]`, `up X Y [ID]`, `type TEXT`, `shot FILE.png`, `quit`.
/// Blank lines and lines starting with `#` are skipped.
struct InputStep {
    enum class EKind { Wait, Tap, Down, Move, Up, Type, Shot, Quit };

    EKind kind = EKind::Wait;
    int frames = 0;
    float x = 0;
    float y = 0;
    int pointer = 0;
    /// The label of `tap`, the text of `type`, the file of `shot`.
    std::string text;
    int line = 0;

    friend bool operator==(const InputStep&, const InputStep&) = default;
};

/// A line that is no step; the text names the file and the line.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<InputStep> ParseInputScript(const std::string& a_text, const std::string& a_name);
std::vector<InputStep> LoadInputScript(const std::filesystem::path& a_file);

}  // namespace korvane
