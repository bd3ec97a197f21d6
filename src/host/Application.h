#pragma once

#include <string>

#include "core/AppEnvironment.h"

namespace korvane {

/// The running application as scripts and the host see it.
class Application {
public:
    /// Ends the run after the current frame, from anywhere.
    static void Quit() { ms_quitRequested = true; }
    static bool IsQuitRequested() { return ms_quitRequested; }
    /// A new run: nothing has asked to quit yet.
    static void Reset() { ms_quitRequested = false; }

    /// The platform the resources are made for ("Android", "iOS", ...), from the settings.
    static const std::string& GetPlatform() { return AppEnvironment::Current().platform; }
    /// Where the game keeps what it writes: preferences and the updated resources.
    static const std::string& GetPersistentDataPath() { return AppEnvironment::Current().dataPath; }

private:
    static inline bool ms_quitRequested = false;
};

}  // namespace korvane
