#pragma once

namespace korvane {

/// The root component's settings that views below the root read each frame: the joystick and the
/// bullet view read `tick`, the actor view `param`, the bullet view `isClientMode`. The root
/// component derives from this struct and installs itself while it runs; before that, and after,
/// readers see the defaults.
struct RootSettings {
    /// Frame time gathered since it last reached 0.02 s; the root adds and resets it.
    float tick = 0;
    /// Seconds of the actor view's per-frame move easing.
    float param = 0.5f;
    bool isClientMode = true;

    /// The running root's settings, or the defaults when no root runs.
    static const RootSettings& Current() { return ms_current ? *ms_current : Defaults(); }
    /// The root installs itself when it loads and passes null when it goes.
    static void SetCurrent(RootSettings* a_settings) { ms_current = a_settings; }

private:
    static const RootSettings& Defaults() {
        static const RootSettings defaults;
        return defaults;
    }
    static inline RootSettings* ms_current = nullptr;
};

}  // namespace korvane
