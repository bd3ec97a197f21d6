#pragma once

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/InputEvent.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace korvane {

/// The platform could not give a window or a drawing context; the message says what to do instead.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlatformOptions {
    std::string title = "Korvane";
    int width = 1280;
    int height = 720;
    /// No window on screen: an offscreen surface of the same size, drawn by the software driver.
    bool headless = false;
};

/// A pointer that is down now, or the mouse wherever it is.
struct Pointer {
    int id = kMousePointerId;
    glm::vec2 position{0.0f};
    bool pressed = false;
};

/// Vertical sync for the current context: asked of the driver, and kept by `Platform::Present` where
/// the driver will not (frames are then spaced to the display's rate).
void SetVerticalSync(bool a_bOn);

/// The window, its OpenGL ES 3.0 context and the input that reaches it. One per process, main thread only.
///
/// Everything that enters, real or recorded, passes through the system's event queue and comes out of
/// `PollEvents` in one form, so recorded input behaves exactly as a hand on the screen would.
class Platform {
public:
    explicit Platform(const PlatformOptions& a_options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    bool IsHeadless() const { return m_bHeadless; }

    /// The events since the last call, in the order they happened. Also updates pointers, focus and pause.
    std::vector<InputEvent> PollEvents();

    /// Queues input as if it came from the device. `a_pixel` counts from the drawable's top-left corner,
    /// as in a saved picture. Pointer id `kMousePointerId` is the mouse; any other id is a finger.
    void InjectPointer(EInputEvent a_type, glm::vec2 a_pixel, int a_pointerId = kMousePointerId);
    /// Queues committed text, as the keyboard or input method would deliver it.
    void InjectText(std::string_view a_text);
    /// Queues the input method's text being composed, with its cursor in code points; empty ends composing.
    void InjectComposition(std::string_view a_text, int a_cursor);
    /// Queues a key that edits text, held with shift or not.
    void InjectKey(EKey a_key, bool a_shift = false);

    /// Shows what was drawn this frame, at most at about the display's rate while vertical sync is
    /// on. Headless, where pictures are read back instead, it only waits until the frame is drawn.
    void Present();

    /// The drawable size in pixels; both at least 0.
    glm::ivec2 GetScreenSize() const;
    /// Dots per inch of the window's display, 0 when the display does not say.
    float GetDpi() const;
    /// The part of the screen not covered by notches or rounded corners: x, y, width, height in pixels
    /// from the bottom-left corner. Desktop windows have no such insets, so it is the whole screen there.
    glm::vec4 GetSafeArea() const;
    const DeviceInfo& GetDeviceInfo() const { return m_device; }

    bool HasFocus() const { return m_bFocus; }
    bool IsPaused() const { return m_bPaused; }
    bool IsQuitRequested() const { return m_bQuit; }

    /// The pointers that are down, fingers in id order, then the mouse (also when its button is up).
    std::vector<Pointer> GetPointers() const;

    /// Opens the keyboard or input method; `a_area` (x, y, width, height from the bottom-left) is where the
    /// text is, so the candidate window can stand beside it.
    void StartTextInput(glm::vec4 a_area);
    void StopTextInput();
    bool IsTextInputActive() const;

    /// Whether the screen may dim and sleep while nobody touches it.
    void SetScreenMaySleep(bool a_bMaySleep);

private:
    void Translate(const SDL_Event& a_event, std::vector<InputEvent>& a_out);
    int FingerPointerId(long long a_touchId, long long a_fingerId, bool a_bDown);
    glm::vec2 FromWindow(float a_x, float a_y) const;
    void PaceToDisplay();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_bHeadless = false;
    bool m_bFocus = true;
    bool m_bPaused = false;
    bool m_bQuit = false;
    std::chrono::steady_clock::time_point m_earliestPresent{};
    DeviceInfo m_device;
    Pointer m_mouse;
    std::map<int, Pointer> m_fingers;
    // Device finger (touch id, finger id) to the pointer id handed out for it.
    std::map<std::pair<long long, long long>, int> m_fingerIds;
};

}  // namespace korvane
