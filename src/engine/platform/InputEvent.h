#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace korvane {

/// The pointer id of the mouse. Fingers have ids from 0 up, the lowest free one on each new touch.
inline constexpr int kMousePointerId = -1;

enum class EInputEvent {
    PointerDown,
    PointerMove,
    PointerUp,
    /// `delta` holds the wheel's steps: x to the right, y away from the user.
    Wheel,
    /// Committed text, as typed or as chosen in an input method.
    TextInput,
    /// The input method's text being composed; `cursor` counts code points into it.
    TextEditing,
    /// The window's drawable size changed; `position` holds the new size in pixels.
    Resize,
    FocusGained,
    FocusLost,
    /// The application goes to the background (or its window is minimised) and comes back.
    Pause,
    Resume,
    Quit,
};

/// One input event in screen pixels, origin at the bottom-left corner of the drawable, y up.
struct InputEvent {
    EInputEvent type = EInputEvent::PointerMove;
    int pointerId = kMousePointerId;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    std::string text;
    int cursor = 0;
};

}  // namespace korvane
