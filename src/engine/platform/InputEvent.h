#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace korvane {

/// The pointer id of the mouse. Fingers have ids from 0 up, the lowest free one on each new touch.
inline constexpr int kMousePointerId = -1;

/// The keys that edit text; other keys are not reported.
enum class EKey { Unknown, Backspace, Delete, Left, Right, Home, End, Return, Escape, SelectAll };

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
    /// A key that edits text went down (or repeats while held); `key` says which, `shift` whether it extends a
    /// selection.
    KeyDown,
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
    EKey key = EKey::Unknown;
    bool shift = false;
};

}  // namespace korvane
