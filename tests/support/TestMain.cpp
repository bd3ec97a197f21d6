#include <gmock/gmock.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define KORVANE_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_LEAK_CHECKER 1
#endif
#endif

#ifdef KORVANE_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

// The test programs' entry. Under the address sanitizer the leak check runs here, once the tests
// are over and before the program's statics go: the fixtures' shared windows end with the
// program, and ending one joins the graphics driver's threads. The leak checker stops and scans
// every thread, and its tracer has crashed on a thread that was going away under it; here every
// thread still stands. The check at exit then finds it done and does not run again.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef KORVANE_LEAK_CHECKER
    __lsan_do_leak_check();
#endif
    return result;
}
