/*
 * Follows input from script text to the events a game receives, and checks how a platform starts
 * and paces its frames. Parse turns text into steps, Feed hands the steps to the platform, and
 * PollEvents returns the resulting events; some tests push raw SDL events instead and enter at the
 * last stage. The PlatformInput tests share one platform, so pressed pointers, focus and pause
 * carry over from test to test and have to be put back. The PlatformStart tests run in child
 * processes, where they can change the environment and exit.
 */
#include "RenderFixture.h"
#include "engine/platform/InputScript.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace korvane::test {
namespace {

TEST(InputScript, ReadsEveryKindOfStep) {
    const InputScript script = InputScript::Parse(
        "# a comment\n"
        "wait 3\n"
        "\n"
        "tap  Start game\n"
        "down 10 20\n"
        "move 11.5 21 2\r\n"
        "up 12 22 2\n"
        "type 你好 world\n"
        "shot menu.png\n"
        "quit",
        "play.txt");
    const std::vector<InputStep>& steps = script.GetSteps();
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].type, EInputStep::Wait);
    EXPECT_EQ(steps[0].frames, 3);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].text, "Start game");
    EXPECT_EQ(steps[2].type, EInputStep::Down);
    EXPECT_EQ(steps[2].position, glm::vec2(10, 20));
    // A pointer step without a third number belongs to the mouse; the move and up steps name
    // pointer 2.
    EXPECT_EQ(steps[2].pointerId, kMousePointerId);
    EXPECT_EQ(steps[3].position, glm::vec2(11.5f, 21));
    EXPECT_EQ(steps[3].pointerId, 2);
    EXPECT_EQ(steps[4].type, EInputStep::Up);
    EXPECT_EQ(steps[5].text, "你好 world");
    EXPECT_EQ(steps[6].text, "menu.png");
    EXPECT_EQ(steps[7].type, EInputStep::Quit);
    EXPECT_EQ(steps[7].line, 10);
}

// The cases cover an unknown command, missing, negative or malformed numbers, surplus arguments,
// missing text, a picture that is not a .png, and nan, which a plain float parser would accept.
TEST(InputScript, BadLineIsAnErrorNamingItsLine) {
    const struct {
        const char* line;
    } cases[] = {{"jump 3"},    {"wait"},         {"wait -1"}, {"wait 2x"},          {"down 10"},  {"down 10 y"},
                 {"up 1 2 -3"}, {"move 1 2 3 4"}, {"tap"},     {"shot picture.jpg"}, {"quit now"}, {"down nan 2"}};
    for (const auto& c : cases) {
        try {
            InputScript::Parse(std::string("wait 1\n\n") + c.line + "\nquit\n", "play.txt");
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const InputScriptError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("play.txt:3: ")) << error.what();
        }
    }
}

class PlatformInput : public ::testing::Test {
protected:
    // Polling once throws away events still queued from an earlier test or from the window's
    // start, so each test counts only its own.
    PlatformInput() : m_platform(SharedPlatform()) { m_platform.PollEvents(); }

    // Every step is handed over before the single poll, so the result holds the events of the
    // whole script in order. A bad line throws from Parse before anything reaches the platform.
    std::vector<InputEvent> Feed(const std::string& a_lines) {
        const InputScript script = InputScript::Parse(a_lines, "test");
        for (const InputStep& step : script.GetSteps())
            InputScript::Feed(step, m_platform);
        return m_platform.PollEvents();
    }

    // A reference to the shared instance: whatever a test leaves pressed or unfocused is still so
    // when the next one starts.
    Platform& m_platform;
};

TEST_F(PlatformInput, RecordedPointersArriveAsDeviceEventsWithScreenCoordinates) {
    // The shared window is 64 x 48: a picture's row 8 from the top is 40 from the bottom.
    ASSERT_EQ(m_platform.GetScreenSize(), glm::ivec2(64, 48));
    // The mouse goes down while pointer 3 is held, so the two must be tracked apart. Script rows
    // count from the top and events from the bottom: row 8 becomes 48 - 8 = 40 and row 18 becomes
    // 30, which makes the move's delta (10, -10).
    const std::vector<InputEvent> events = Feed("down 10 8 3\nmove 20 18 3\ndown 30 28\nup 20 18 3\nup 30 28\n");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, EInputEvent::PointerDown);
    EXPECT_EQ(events[0].pointerId, 3);
    EXPECT_NEAR(events[0].position.x, 10, 0.01);
    EXPECT_NEAR(events[0].position.y, 40, 0.01);
    EXPECT_EQ(events[1].type, EInputEvent::PointerMove);
    EXPECT_NEAR(events[1].delta.x, 10, 0.01);
    EXPECT_NEAR(events[1].delta.y, -10, 0.01);
    EXPECT_EQ(events[2].pointerId, kMousePointerId);
    EXPECT_NEAR(events[2].position.y, 20, 0.01);
    EXPECT_EQ(events[3].type, EInputEvent::PointerUp);
    EXPECT_EQ(events[3].pointerId, 3);
    EXPECT_EQ(events[4].pointerId, kMousePointerId);
    for (const Pointer& pointer : m_platform.GetPointers())
        EXPECT_FALSE(pointer.pressed) << "pointer " << pointer.id << " still down";
}

TEST_F(PlatformInput, DeviceFingersGetTheLowestFreeIdsAndKeepThemUntilLifted) {
    // SDL gives finger positions as fractions of the window, so x = 0.25 means 0.25 * 64 = 16
    // pixels. SDL_PushEvent copies the event, so a local one is enough.
    const auto finger = [&](Uint32 a_type, SDL_FingerID a_finger, float a_x) {
        SDL_Event event{};
        event.type = a_type;
        event.tfinger.touchId = 77;
        event.tfinger.fingerId = a_finger;
        event.tfinger.x = a_x;
        event.tfinger.y = 0.5f;
        SDL_PushEvent(&event);
    };
    finger(SDL_FINGERDOWN, 9001, 0.1f);
    finger(SDL_FINGERDOWN, 9002, 0.2f);
    std::vector<InputEvent> events = m_platform.PollEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_EQ(m_platform.GetPointers().size(), 3u) << "two fingers and the mouse";

    // Lifting 9001 frees id 0, which 9003 takes at once, while 9002 keeps id 1 although a lower
    // one was free for a moment. Four events go in and three come out.
    finger(SDL_FINGERUP, 9001, 0.1f);
    finger(SDL_FINGERDOWN, 9003, 0.3f);
    finger(SDL_FINGERMOTION, 9002, 0.25f);
    finger(SDL_FINGERMOTION, 4242, 0.25f);  // never went down: dropped
    events = m_platform.PollEvents();
    ASSERT_EQ(events.size(), 3u);
    // The up event still carries the id that it releases.
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[1].pointerId, 0) << "the freed id is handed out again";
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_NEAR(events[2].position.x, 0.25f * 64, 0.01);
    // Lifts the remaining fingers so that the shared platform starts the next test with none down.
    finger(SDL_FINGERUP, 9002, 0.2f);
    finger(SDL_FINGERUP, 9003, 0.3f);
    m_platform.PollEvents();
}

TEST_F(PlatformInput, LongTypedTextArrivesWholeWithoutSplitCharacters) {
    // Too long for one SDL text event, so it has to travel in pieces.
    const std::string text = "输入法测试：这是一段很长的中文文字，用来检查分段 and some Latin words too";
    std::string received;
    for (const InputEvent& event : Feed("type " + text + "\n")) {
        EXPECT_EQ(event.type, EInputEvent::TextInput);
        ASSERT_FALSE(event.text.empty());
        // Inside a UTF-8 character every byte after the first has the form 10xxxxxx, which this
        // mask turns into 0x80. The first character here is E8 BE 93: a piece starting at E8 gives
        // 0xc0 and passes, one starting at BE gives 0x80 and fails.
        EXPECT_NE(static_cast<unsigned char>(event.text[0]) & 0xc0, 0x80) << "a piece starts inside a character";
        received += event.text;
    }
    EXPECT_EQ(received, text);
}

TEST_F(PlatformInput, EditingKeysAndLongCompositionsArriveAsTheDeviceSentThem) {
    const std::string composing = "zhong'guo'ren'min'gong'he'guo 中华人民共和国";
    m_platform.InjectComposition(composing, 5);
    m_platform.InjectKey(EKey::Left, true);
    m_platform.InjectKey(EKey::SelectAll);
    // Pushes raw SDL key events, to test the filtering and translation that PollEvents does. Of
    // the seven inputs in this test, the letter and F5 are dropped, which leaves five events.
    const auto key = [](SDL_Keycode a_code, Uint16 a_mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = a_code;
        event.key.keysym.mod = a_mod;
        SDL_PushEvent(&event);
    };
    key(SDLK_a, KMOD_NONE);   // a letter comes as text, not as a key
    key(SDLK_F5, KMOD_NONE);  // not an editing key
    key(SDLK_KP_ENTER, KMOD_NONE);
    key(SDLK_BACKSPACE, KMOD_RCTRL);
    const std::vector<InputEvent> events = m_platform.PollEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, EInputEvent::TextEditing);
    EXPECT_EQ(events[0].text, composing) << "whole, though longer than a short event holds";
    EXPECT_EQ(events[0].cursor, 5);
    // The keypad's Enter arrives as Return, and a held Ctrl does not count as shift. The loop
    // reads from i + 1 because event 0 is the composition.
    const std::pair<EKey, bool> keys[] = {
        {EKey::Left, true}, {EKey::SelectAll, false}, {EKey::Return, false}, {EKey::Backspace, false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i + 1].type, EInputEvent::KeyDown);
        EXPECT_EQ(events[i + 1].key, keys[i].first) << i;
        EXPECT_EQ(events[i + 1].shift, keys[i].second) << i;
    }
}

// Events report changes of state, so the second focus loss yields nothing and three window events
// become two. This needs a platform that has focus and is not paused at the start.
TEST_F(PlatformInput, FocusAndPauseChangeOnceAndReport) {
    const auto window = [&](SDL_WindowEventID a_id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = a_id;
        SDL_PushEvent(&event);
    };
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    std::vector<InputEvent> events = m_platform.PollEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, EInputEvent::FocusLost);
    EXPECT_EQ(events[1].type, EInputEvent::Pause);
    EXPECT_FALSE(m_platform.HasFocus());
    EXPECT_TRUE(m_platform.IsPaused());
    // Also restores focus and clears the pause for the tests that follow on the shared platform.
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    events = m_platform.PollEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, EInputEvent::Resume);
    EXPECT_TRUE(m_platform.HasFocus());
    EXPECT_FALSE(m_platform.IsPaused());
}

TEST(PlatformStart, WithoutAUsableDisplaySaysHowToRunHeadless) {
    // In this style the child runs the test binary anew instead of only forking, so it does not
    // inherit the threads or window of this process. The setenv below stays in the child too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-display", 1);
            try {
                Platform platform(PlatformOptions{"tests", 64, 48, false});
            } catch (const PlatformError& error) {
                // EXPECT_EXIT matches its pattern against the child's stderr, so the message has
                // to be printed there. Exit code 3 tells the expected error from a platform that
                // started after all, which exits with 0.
                std::fputs(error.what(), stderr);
                std::exit(3);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "--headless");
}

// A window whose swap does not wait for a display (as on a virtual one) still shows frames no faster
// than about the display's rate while vertical sync is on.
TEST(PlatformStart, AWindowsFramesAreSpacedWhereTheSwapDoesNotWait) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Thirteen frames have twelve gaps between them. At 60 Hz the least time accepted is 12 * 0.75
    // / 60 = 0.15 seconds. There is no upper bound, so a slow machine cannot fail the test, and
    // the printed time and rate show how close a failing run came.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            Platform platform(PlatformOptions{"tests", 64, 48, false});
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 13; ++i)
                platform.Present();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            SDL_DisplayMode mode{};
            const int rate = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
            // Twelve gaps of at least three quarters of the display's period.
            std::fprintf(stderr, "%.3f seconds at %d Hz", seconds, rate);
            std::exit(seconds >= 12 * 0.75 / rate ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "seconds");
}

// Most values depend on the machine, so they are only checked for being present or in range; a DPI
// of 0 is accepted. The safe area is exact, since the shared window has nothing to cut from its 64
// x 48.
TEST_F(PlatformInput, ReportsScreenAndDeviceFacts) {
    EXPECT_EQ(m_platform.GetSafeArea(), glm::vec4(0, 0, 64, 48));
    const DeviceInfo& device = m_platform.GetDeviceInfo();
    EXPECT_FALSE(device.operatingSystem.empty());
    EXPECT_FALSE(device.graphicsDeviceName.empty());
    EXPECT_GT(device.processorCount, 0);
    EXPECT_GT(device.systemMemorySize, 0);
    EXPECT_GE(m_platform.GetDpi(), 0.0f);
}

}  // namespace
}  // namespace korvane::test
