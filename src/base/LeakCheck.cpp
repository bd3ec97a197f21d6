#include "base/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#define KORVANE_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_LEAK_CHECKER 1
#endif
#endif

#ifdef KORVANE_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>
#endif

namespace korvane {

namespace {

#ifdef KORVANE_LEAK_CHECKER
/// The threads the system still lists for this process, or 0 where it lists none.
long ThreadCount() {
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    return error ? 0 : static_cast<long>(std::distance(tasks, std::filesystem::directory_iterator()));
}
#endif

}  // namespace

void CheckForLeaksNow() {
#ifdef KORVANE_LEAK_CHECKER
    __lsan_do_leak_check();
#endif
}

void CheckForLeaksOnItsOwn() {
#ifdef KORVANE_LEAK_CHECKER
    using namespace std::chrono_literals;
    const auto until = std::chrono::steady_clock::now() + 1s;
    while (ThreadCount() > 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    CheckForLeaksNow();
#endif
}

}  // namespace korvane
