/*
 * Owns the SDL window and its OpenGL ES context, and turns SDL's events into the engine's own.
 * Injected input is pushed into the same SDL queue that devices use, so recorded and real input
 * both reach the game through `PollEvents` and `Translate`, which also update the stored mouse,
 * fingers, focus and pause state. Injected input therefore changes nothing until the next poll.
 * Events leave here in drawable pixels with y up, while SDL works in window units or fractions
 * with y down, so most positions pass through a scale and a flip. `Present` ends a frame, and
 * spaces frames out when vertical sync is wanted but the swap does not wait.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/DriverLeakScope.h"
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>

#if defined(__unix__)
#include <sys/utsname.h>
#endif

namespace korvane {
namespace {

// Whether frames should wait for the display, as the quality level last asked.
bool g_verticalSync = true;

// Recorded fingers come from this made-up touch device, so they keep the ids their lines give.
constexpr SDL_TouchID kRecordedTouchId = 0x4b56524eLL;

// The keys that edit text, both ways between the system's key codes and ours. Select-all is "A" held with
// control (or command).
constexpr std::pair<SDL_Keycode, EKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EKey::Backspace}, {SDLK_DELETE, EKey::Delete},   {SDLK_LEFT, EKey::Left},
    {SDLK_RIGHT, EKey::Right},         {SDLK_HOME, EKey::Home},       {SDLK_END, EKey::End},
    {SDLK_RETURN, EKey::Return},       {SDLK_KP_ENTER, EKey::Return}, {SDLK_ESCAPE, EKey::Escape},
    {SDLK_a, EKey::SelectAll},
};

// "A" is settled before the table is searched, since the table knows only key codes and would
// report select-all for a plain "a". Without control or command it yields `Unknown`, and the
// letter arrives as text input instead.
EKey EditKey(const SDL_Keysym& a_key) {
    if (a_key.sym == SDLK_a)
        return (a_key.mod & (KMOD_CTRL | KMOD_GUI)) ? EKey::SelectAll : EKey::Unknown;
    for (const auto& [code, key] : kEditKeys)
        if (code == a_key.sym)
            return key;
    return EKey::Unknown;
}

// The first name found anywhere in the lowercased vendor string wins, so the order of the table
// matters. The blank in "ati " keeps it from matching inside words such as "corporation" or
// "imagination".
int VendorIdFromName(std::string_view a_vendor) {
    std::string lower(a_vendor);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::pair<const char*, int> known[] = {{"intel", 0x8086},       {"nvidia", 0x10de}, {"amd", 0x1002},
                                                 {"ati ", 0x1002},        {"arm", 0x13b5},    {"qualcomm", 0x5143},
                                                 {"imagination", 0x1010}, {"apple", 0x106b}};
    for (const auto& [name, id] : known)
        if (lower.find(name) != std::string::npos)
            return id;
    return 0;
}

// Takes the first line of the first file that has a non-empty one; where neither can be read, the
// id stays empty.
std::string ReadMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string id;
        if (file && std::getline(file, id) && !id.empty())
            return id;
    }
    return {};
}

// Needs a current OpenGL context, because `glGetString` returns null without one and the graphics
// fields would stay empty. The platform name fills the system and model fields first, so they
// still hold something when `uname` fails or does not exist.
DeviceInfo QueryDevice() {
    DeviceInfo device;
    device.operatingSystemFamily = SDL_GetPlatform();
    device.operatingSystem = device.operatingSystemFamily;
    device.deviceModel = device.operatingSystemFamily;
#if defined(__unix__)
    utsname name{};
    if (uname(&name) == 0) {
        device.operatingSystem = std::string(name.sysname) + " " + name.release;
        device.deviceModel = name.machine;
    }
#endif
    device.deviceUniqueIdentifier = ReadMachineId();
    if (const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
        device.graphicsDeviceName = renderer;
    if (const auto* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR)))
        device.graphicsDeviceVendor = vendor;
    device.graphicsDeviceVendorId = VendorIdFromName(device.graphicsDeviceVendor);
    device.systemMemorySize = SDL_GetSystemRAM();
    device.processorCount = SDL_GetCPUCount();
    return device;
}

std::string NoDisplayMessage(const char* a_what) {
    return std::string(a_what) + ": " + SDL_GetError() +
           ". There is no usable display: run with --headless, or set SDL_VIDEODRIVER=offscreen.";
}

}  // namespace

// The wish is kept apart from the request to the driver, whose answer is not checked:
// `PaceToDisplay` reads the wish and makes up for a swap that doesn't wait. The swap interval
// belongs to the current context, so one must be current.
void SetVerticalSync(bool a_bOn) {
    g_verticalSync = a_bOn;
    SDL_GL_SetSwapInterval(a_bOn ? 1 : 0);
}

// The order of the steps matters: the driver hint must be set before the video system starts, and
// the context attributes before the window is created. A constructor that throws never reaches the
// destructor, so each failure path releases what was made up to then.
Platform::Platform(const PlatformOptions& a_options) : m_bHeadless(a_options.headless) {
    if (m_bHeadless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches and clicks stay apart: a finger is never also reported as the mouse, nor the other way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With this hint SDL sends a composition too long for the fixed buffer as
    // `SDL_TEXTEDITING_EXT`, which `Translate` handles beside the short form.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw PlatformError(NoDisplayMessage("the video system did not start"));

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // Lives until the end of the constructor, so it covers the making of the window and context
    // and the device queries.
    const DriverLeakScope driverLeaks;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!m_bHeadless)
        flags |= SDL_WINDOW_RESIZABLE;
    const int width = std::max(1, a_options.width);
    const int height = std::max(1, a_options.height);
    m_window =
        SDL_CreateWindow(a_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!m_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw PlatformError(NoDisplayMessage("no window could be opened"));
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        // The message is built before the cleanup, since it reads SDL's last error and the cleanup
        // calls may replace that.
        const std::string message = NoDisplayMessage("no OpenGL ES 3.0 context could be made");
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw PlatformError(message);
    }
    NoteGlContextMade();
    SDL_GL_MakeCurrent(m_window, m_context);
    SetVerticalSync(!m_bHeadless);
    // SDL may start with text input already on, so it is turned off here and text events wait for
    // `StartTextInput`.
    SDL_StopTextInput();
    m_device = QueryDevice();
}

// Tears down in the reverse order of creation: the context needs its window, and both need the
// video system.
Platform::~Platform() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Empties the queue in one go. One SDL event gives at most one `InputEvent`, and those that
// `Translate` drops leave no trace in the result.
std::vector<InputEvent> Platform::PollEvents() {
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event, events);
    return events;
}

// Scales window units to drawable pixels, which differ on high-density displays, then flips y.
// With a 400x300 window and an 800x600 drawable, (100, 50) becomes (200, 500). A window size of
// zero falls back to a scale of 1 instead of dividing by it.
glm::vec2 Platform::FromWindow(float a_x, float a_y) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    const glm::ivec2 size = GetScreenSize();
    const float scaleX = windowWidth > 0 ? static_cast<float>(size.x) / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? static_cast<float>(size.y) / static_cast<float>(windowHeight) : 1.0f;
    return {a_x * scaleX, static_cast<float>(size.y) - a_y * scaleY};
}

// Maps a device's finger to a small id that stays the same until the finger lifts. A new id is
// given only on a touch down; a move or lift of an unknown finger gets -2, as -1 already means the
// mouse.
int Platform::FingerPointerId(long long a_touchId, long long a_fingerId, bool a_bDown) {
    const auto key = std::make_pair(a_touchId, a_fingerId);
    if (const auto found = m_fingerIds.find(key); found != m_fingerIds.end())
        return found->second;
    if (!a_bDown)
        return -2;
    int id = 0;
    if (a_touchId == kRecordedTouchId) {
        id = static_cast<int>(a_fingerId);
    } else {
        // Ids in use are the keys of `m_fingers`, from which `Translate` erases a lifted finger.
        // With 0 and 1 down, lifting 0 makes 0 the next id given.
        while (m_fingers.contains(id))
            ++id;
    }
    m_fingerIds[key] = id;
    return id;
}

// A `break` leads to the push at the end, while a `return` drops the event. State such as
// `m_mouse` must be updated before either, as it is the only record later events are compared
// with.
void Platform::Translate(const SDL_Event& a_event, std::vector<InputEvent>& a_out) {
    InputEvent out;
    switch (a_event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (a_event.button.which == SDL_TOUCH_MOUSEID || a_event.button.button != SDL_BUTTON_LEFT)
                return;
            out.type = a_event.type == SDL_MOUSEBUTTONDOWN ? EInputEvent::PointerDown : EInputEvent::PointerUp;
            out.position = FromWindow(static_cast<float>(a_event.button.x), static_cast<float>(a_event.button.y));
            m_mouse.position = out.position;
            m_mouse.pressed = out.type == EInputEvent::PointerDown;
            break;
        case SDL_MOUSEMOTION: {
            if (a_event.motion.which == SDL_TOUCH_MOUSEID)
                return;
            out.type = EInputEvent::PointerMove;
            out.position = FromWindow(static_cast<float>(a_event.motion.x), static_cast<float>(a_event.motion.y));
            // The delta has to be taken before the stored position is overwritten, or it would be
            // zero.
            out.delta = out.position - m_mouse.position;
            m_mouse.position = out.position;
            break;
        }
        case SDL_MOUSEWHEEL:
            if (a_event.wheel.which == SDL_TOUCH_MOUSEID)
                return;
            out.type = EInputEvent::Wheel;
            // The wheel event is placed at the last known mouse position, which button and motion
            // events keep up to date.
            out.position = m_mouse.position;
            out.delta = {a_event.wheel.preciseX, a_event.wheel.preciseY};
            // A flipped wheel reports both axes with the opposite sign; negating them restores the
            // direction that `InputEvent` promises.
            if (a_event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                out.delta = -out.delta;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = a_event.type == SDL_FINGERDOWN;
            const int id = FingerPointerId(a_event.tfinger.touchId, a_event.tfinger.fingerId, down);
            if (id == -2)
                return;  // a finger that went down before we were listening
            const glm::ivec2 size = GetScreenSize();
            out.pointerId = id;
            // SDL gives fingers as fractions of the window from its top-left corner, so they scale
            // by the drawable size directly. On an 800x600 drawable, (0.25, 0.25) becomes (200,
            // 450).
            out.position = {a_event.tfinger.x * static_cast<float>(size.x),
                            (1.0f - a_event.tfinger.y) * static_cast<float>(size.y)};
            // On a touch down this creates the entry, whose position means nothing yet, hence the
            // zero delta. Later events take the delta from the old position before the next line
            // replaces it.
            Pointer& finger = m_fingers[id];
            out.delta = down ? glm::vec2(0.0f) : out.position - finger.position;
            finger = {id, out.position, true};
            if (a_event.type == SDL_FINGERUP) {
                out.type = EInputEvent::PointerUp;
                // Both maps must lose the finger together: the first frees the id for reuse, the
                // second makes the device's finger unknown again. `finger` refers to the erased
                // entry and must not be used after this.
                m_fingers.erase(id);
                m_fingerIds.erase({a_event.tfinger.touchId, a_event.tfinger.fingerId});
            } else {
                out.type = down ? EInputEvent::PointerDown : EInputEvent::PointerMove;
            }
            break;
        }
        case SDL_TEXTINPUT:
            out.type = EInputEvent::TextInput;
            out.text = a_event.text.text;
            break;
        case SDL_TEXTEDITING:
            out.type = EInputEvent::TextEditing;
            out.text = a_event.edit.text;
            out.cursor = a_event.edit.start;
            break;
        case SDL_TEXTEDITING_EXT:
            out.type = EInputEvent::TextEditing;
            // The long form's text is a heap block that belongs to whoever takes the event from
            // the queue, so it is copied and then freed here.
            if (a_event.editExt.text) {
                out.text = a_event.editExt.text;
                SDL_free(a_event.editExt.text);
            }
            out.cursor = a_event.editExt.start;
            break;
        case SDL_KEYDOWN:
            out.type = EInputEvent::KeyDown;
            out.key = EditKey(a_event.key.keysym);
            out.shift = (a_event.key.keysym.mod & KMOD_SHIFT) != 0;
            // Other keys are dropped; the characters they produce come separately as
            // `SDL_TEXTINPUT`.
            if (out.key == EKey::Unknown)
                return;
            break;
        case SDL_WINDOWEVENT:
            switch (a_event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.type = EInputEvent::Resize;
                    // The size is asked from the drawable because the event itself carries window
                    // units, which can differ from pixels.
                    out.position = GetScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // Only a change of focus is passed on, so the game sees gains and losses
                    // alternate even when the system repeats one.
                    if (m_bFocus)
                        return;
                    m_bFocus = true;
                    out.type = EInputEvent::FocusGained;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!m_bFocus)
                        return;
                    m_bFocus = false;
                    out.type = EInputEvent::FocusLost;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Minimising and going to the background share `m_bPaused`. If both are
                    // reported for one pause, the second is dropped, and the same holds for the
                    // two ways back.
                    if (m_bPaused)
                        return;
                    m_bPaused = true;
                    out.type = EInputEvent::Pause;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (!m_bPaused)
                        return;
                    m_bPaused = false;
                    out.type = EInputEvent::Resume;
                    break;
                default:
                    return;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (m_bPaused)
                return;
            m_bPaused = true;
            out.type = EInputEvent::Pause;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (!m_bPaused)
                return;
            m_bPaused = false;
            out.type = EInputEvent::Resume;
            break;
        case SDL_QUIT:
            m_bQuit = true;
            out.type = EInputEvent::Quit;
            break;
        default:
            return;
    }
    a_out.push_back(std::move(out));
}

// Takes pixels from the top-left corner and does the reverse of the scaling in `Translate`, but no
// flip, since `Translate` flips y when the event is polled. With a 400x300 window and an 800x600
// drawable, mouse pixel (200, 100) is queued as (100, 50) and comes out as (200, 500).
void Platform::InjectPointer(EInputEvent a_type, glm::vec2 a_pixel, int a_pointerId) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    const glm::ivec2 size = GetScreenSize();
    // The zeroed event leaves `which` at 0, so `Translate` does not take it for a mouse event made
    // from a touch.
    SDL_Event event{};
    if (a_pointerId == kMousePointerId) {
        const float scaleX = size.x > 0 ? static_cast<float>(windowWidth) / static_cast<float>(size.x) : 1.0f;
        const float scaleY = size.y > 0 ? static_cast<float>(windowHeight) / static_cast<float>(size.y) : 1.0f;
        // Window units are whole numbers, so on a dense display the mouse loses precision: at half
        // scale, pixel 201 becomes 100 and returns as 200. Fingers travel as fractions and avoid
        // this.
        const int x = static_cast<int>(a_pixel.x * scaleX);
        const int y = static_cast<int>(a_pixel.y * scaleY);
        if (a_type == EInputEvent::PointerMove) {
            event.type = SDL_MOUSEMOTION;
            event.motion.windowID = SDL_GetWindowID(m_window);
            event.motion.x = x;
            event.motion.y = y;
            // `m_mouse.pressed` changes only when events are polled, so a press still waiting in
            // the queue does not show here.
            event.motion.state = m_mouse.pressed ? SDL_BUTTON_LMASK : 0;
        } else {
            event.type = a_type == EInputEvent::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.windowID = SDL_GetWindowID(m_window);
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = a_type == EInputEvent::PointerDown ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
    } else {
        event.type = a_type == EInputEvent::PointerDown ? SDL_FINGERDOWN
                     : a_type == EInputEvent::PointerUp ? SDL_FINGERUP
                                                        : SDL_FINGERMOTION;
        event.tfinger.touchId = kRecordedTouchId;
        // The script's finger id travels as the device's finger id, and `FingerPointerId` hands it
        // back unchanged for this touch device.
        event.tfinger.fingerId = a_pointerId;
        event.tfinger.x = size.x > 0 ? a_pixel.x / static_cast<float>(size.x) : 0.0f;
        event.tfinger.y = size.y > 0 ? a_pixel.y / static_cast<float>(size.y) : 0.0f;
        event.tfinger.pressure = a_type == EInputEvent::PointerUp ? 0.0f : 1.0f;
        event.tfinger.windowID = SDL_GetWindowID(m_window);
    }
    SDL_PushEvent(&event);
}

void Platform::InjectText(std::string_view a_text) {
    // The system's text event holds at most 31 bytes, so longer text goes in pieces cut between code points.
    constexpr size_t kLimit = sizeof(SDL_TextInputEvent::text) - 1;
    while (!a_text.empty()) {
        size_t cut = std::min(kLimit, a_text.size());
        // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to where
        // that character starts. For twenty two-byte characters the cut falls from 31 to 30, and
        // the pieces are 30 and 10 bytes.
        while (cut < a_text.size() && cut > 0 && (static_cast<unsigned char>(a_text[cut]) & 0xc0) == 0x80)
            --cut;
        // Malformed text made only of continuation bytes would move the cut to 0 and the loop
        // would never advance, so it is then cut at the limit regardless.
        if (cut == 0)
            cut = std::min(kLimit, a_text.size());
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(m_window);
        // At most 31 bytes are copied into the zeroed event, so a terminating zero is left after
        // them.
        std::memcpy(event.text.text, a_text.data(), cut);
        SDL_PushEvent(&event);
        a_text.remove_prefix(cut);
    }
}

void Platform::InjectComposition(std::string_view a_text, int a_cursor) {
    // The long form of the event carries the text whole, as an input method with a long composition sends it.
    SDL_Event event{};
    event.type = SDL_TEXTEDITING_EXT;
    event.editExt.windowID = SDL_GetWindowID(m_window);
    // The block must come from SDL's allocator, because `Translate` releases it with `SDL_free`.
    event.editExt.text = static_cast<char*>(SDL_malloc(a_text.size() + 1));
    if (!event.editExt.text)
        return;
    std::memcpy(event.editExt.text, a_text.data(), a_text.size());
    event.editExt.text[a_text.size()] = '\0';
    event.editExt.start = a_cursor;
    event.editExt.length = 0;
    // Once queued, the text belongs to the event. Any result but 1 means it was not queued, so the
    // block is still ours to free.
    if (SDL_PushEvent(&event) != 1)
        SDL_free(event.editExt.text);
}

void Platform::InjectKey(EKey a_key, bool a_shift) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(m_window);
    event.key.state = SDL_PRESSED;
    // The first entry for a key wins, so `Return` is sent as the main return key and not the
    // keypad's.
    for (const auto& [code, key] : kEditKeys)
        if (key == a_key) {
            event.key.keysym.sym = code;
            break;
        }
    // Select-all needs control in the modifiers, or `EditKey` would read the event as a plain "a"
    // and drop it.
    event.key.keysym.mod =
        static_cast<Uint16>((a_shift ? KMOD_LSHIFT : KMOD_NONE) | (a_key == EKey::SelectAll ? KMOD_LCTRL : KMOD_NONE));
    if (a_key != EKey::Unknown)
        SDL_PushEvent(&event);
}

void Platform::Present() {
    if (!m_bHeadless) {
        SDL_GL_SwapWindow(m_window);
        PaceToDisplay();
        return;
    }
    // With nothing to swap, the driver would keep queueing the frames' work, and with it the memory of
    // every texture and buffer deleted since. Headless frames are drawn only on demand, so waiting for
    // the frame to finish costs little, and lets the driver free all it held for it.
    glFinish();
}

// With vertical sync on, the swap waits for the display. Where it does not (a virtual display, a
// driver that refuses the request), frames are spaced here instead, so that a still menu does not
// keep every core busy. The spacing is three quarters of the display's period: a swap that did wait
// never sleeps here, so a frame cannot miss its next refresh for it.
void Platform::PaceToDisplay() {
    using Clock = std::chrono::steady_clock;
    if (!g_verticalSync) {
        // Clearing the time means that the first frame after sync is turned on again is not held
        // back by an old deadline.
        m_earliestPresent = {};
        return;
    }
    if (Clock::now() < m_earliestPresent)
        std::this_thread::sleep_until(m_earliestPresent);
    // A refresh rate of 0 means that the display does not state one; 60 then stands in. At 60 the
    // spacing is 0.75 / 60 s = 12.5 ms, shorter than the 16.7 ms a waiting swap takes. If a frame
    // comes back after 5 ms, the next call sleeps for the other 7.5 ms.
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : 60;
    // Counted from now, after the sleep, and not from the old deadline, so a slow frame is not
    // followed by a burst of short ones.
    m_earliestPresent =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(0.75 / rate));
}

glm::ivec2 Platform::GetScreenSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {std::max(0, width), std::max(0, height)};
}

// Returns 0 when the display or its density is unknown, so callers must check before dividing by
// it.
float Platform::GetDpi() const {
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0)
        return 0.0f;
    return dpi;
}

// Reports the whole drawable as x, y, width and height; no margins are taken off.
glm::vec4 Platform::GetSafeArea() const {
    const glm::ivec2 size = GetScreenSize();
    return {0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)};
}

// The mouse is always the last entry, pressed or not, so the list is never empty. Fingers appear
// only while they are down.
std::vector<Pointer> Platform::GetPointers() const {
    std::vector<Pointer> pointers;
    for (const auto& [id, finger] : m_fingers)
        pointers.push_back(finger);
    pointers.push_back(m_mouse);
    return pointers;
}

// `a_area` is x, y, width and height in pixels with y up, and SDL wants window units from the top.
// With an 800x600 drawable in a 400x300 window, (100, 50, 200, 40) becomes x 50, y (600 - 50 - 40)
// / 2 = 255, width 100, height 20. The one scale, taken from the widths, serves both axes.
void Platform::StartTextInput(glm::vec4 a_area) {
    const glm::ivec2 size = GetScreenSize();
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    const float scale = size.x > 0 ? static_cast<float>(windowWidth) / static_cast<float>(size.x) : 1.0f;
    SDL_Rect rect{static_cast<int>(a_area.x * scale),
                  static_cast<int>((static_cast<float>(size.y) - a_area.y - a_area.w) * scale),
                  static_cast<int>(a_area.z * scale), static_cast<int>(a_area.w * scale)};
    // Set before text input starts, so that an input method opening its window already knows where
    // the field is.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Platform::SetScreenMaySleep(bool a_bMaySleep) {
    if (a_bMaySleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void Platform::StopTextInput() {
    SDL_StopTextInput();
}

bool Platform::IsTextInputActive() const {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

}  // namespace korvane
