#pragma once

#include <string>

#include "engine/platform/DeviceInfo.h"

namespace korvane {

/// What the host knows about where it runs, filled in at start-up from its command line, its
/// settings and the platform, and read by the utility helpers. Main thread only.
struct AppEnvironment {
    /// The persistent data path: preferences and downloads live below it.
    std::string dataPath = ".";
    /// The player platform the deployment targets: "Android", "iOS", "OSX", "Windows", "WebGL",
    /// or empty for any other.
    std::string platform;
    /// The game server's address for this deployment.
    std::string appTag;
    DeviceInfo device;
    int screenWidth = 0;
    int screenHeight = 0;
    /// The height of the part of the screen that notches and rounded corners leave free.
    int safeAreaHeight = 0;
    bool supportsInstancing = true;
    bool supportsComputeShaders = false;
    /// Seconds without input before the screen may sleep; -1 never, -2 the system's setting.
    int sleepTimeout = -2;

    static AppEnvironment& Current() {
        static AppEnvironment environment;
        return environment;
    }
};

}  // namespace korvane
