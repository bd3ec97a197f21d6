#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_LEAK_CHECKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define KORVANE_LEAK_CHECKS 1
#endif
#if defined(KORVANE_LEAK_CHECKS)
#include <sanitizer/lsan_interface.h>
#endif

namespace korvane {

/// The software OpenGL driver keeps a few allocations past its unloading at exit. They are the driver's,
/// made while a context is created or a shader is built; in a leak-checking build the checker skips
/// allocations made during the life of this scope, and nothing else.
struct DriverLeakScope {
#if defined(KORVANE_LEAK_CHECKS)
    __lsan::ScopedDisabler disabler;
#else
    DriverLeakScope() {}
#endif
};

}  // namespace korvane
