#pragma once

#include <string>

namespace korvane {

/// The running application as scripts and the host see it.
class Application {
public:
    /// Ends the run after the current frame, from anywhere.
    static void Quit() { ms_quitRequested = true; }
    static bool IsQuitRequested() { return ms_quitRequested; }

    /// The platform the resources are made for ("Android", "iOS", ...), from the settings.
    static const std::string& GetPlatform() { return ms_platform; }
    /// Where the game keeps what it writes: preferences and the updated resources.
    static const std::string& GetPersistentDataPath() { return ms_persistentDataPath; }

    /// Set by the host at start.
    static void Start(std::string a_platform, std::string a_persistentDataPath) {
        ms_quitRequested = false;
        ms_platform = std::move(a_platform);
        ms_persistentDataPath = std::move(a_persistentDataPath);
    }

private:
    static inline bool ms_quitRequested = false;
    static inline std::string ms_platform;
    static inline std::string ms_persistentDataPath;
};

}  // namespace korvane
