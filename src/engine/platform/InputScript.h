#pragma once

#include <glm/vec2.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class Platform;

/// A line of recorded input that cannot be played; the message names the file and the line.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EInputStep { Wait, Tap, Down, Move, Up, Type, Shot, Quit };

/// One line of recorded input.
struct InputStep {
    EInputStep type = EInputStep::Wait;
    int line = 0;
    /// Frames for `wait`.
    int frames = 0;
    /// Pixels from the top-left corner, as in a saved picture, for `down`, `move` and `up`.
    glm::vec2 position{0.0f};
    /// The finger for `down`, `move` and `up`; the mouse when the line names none.
    int pointerId = -1;
    /// The label of `tap`, the text of `type`, the file of `shot`.
    std::string text;
};

/// Recorded input, one step a line:
///
///     wait FRAMES | tap LABEL | down X Y [ID] | move X Y [ID] | up X Y [ID] | type TEXT | shot FILE.png | quit
///
/// Blank lines and lines starting with `#` are skipped.
class InputScript {
public:
    /// Throws `InputScriptError` naming `a_name` and the line of the first step that is not understood.
    static InputScript Parse(std::string_view a_source, std::string_view a_name);
    static InputScript Load(const std::string& a_path);

    const std::vector<InputStep>& GetSteps() const { return m_steps; }

    /// Feeds a `down`, `move`, `up` or `type` step into the platform's event queue, the way a device would.
    /// Returns false for the other kinds, which the caller plays itself.
    static bool Feed(const InputStep& a_step, Platform& a_platform);

private:
    std::vector<InputStep> m_steps;
};

}  // namespace korvane
