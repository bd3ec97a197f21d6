#pragma once

#include <string>
#include <vector>

namespace korvane {

enum class EShadowQuality { Disable, HardOnly, All };

/// One quality level's settings. This renderer applies `vSyncCount`, `masterTextureLimit` and
/// `pixelLightCount`; the others are kept and read back but change nothing on screen: it draws
/// no shadows, reflection probes or soft particles, and its window and targets are not multisampled.
struct QualityPreset {
    std::string name;
    /// 0 lights the scene without the sun; from 1 the sun shines.
    int pixelLightCount = 4;
    /// Pictures loaded from now on are halved this many times (0 to 3).
    int masterTextureLimit = 0;
    int antiAliasing = 0;
    bool softParticles = false;
    bool realtimeReflectionProbes = true;
    bool billboardsFaceCameraPosition = true;
    EShadowQuality shadows = EShadowQuality::All;
    /// 0 draws as fast as it can; above 0 waits for the display's refresh (every refresh: the
    /// display interface offers no slower rate).
    int vSyncCount = 1;
};

/// The engine's quality levels and the settings in force. Main thread only.
class QualitySettings {
public:
    /// The levels, from the lowest: "Low", "Medium" and "High" unless set otherwise.
    static const std::vector<QualityPreset>& GetLevels();
    static void SetLevels(std::vector<QualityPreset> a_levels);
    static int GetQualityLevel();
    /// Takes the level's settings; an index out of range changes nothing. Every setting here applies at
    /// once, so `a_applyExpensiveChanges` makes no difference.
    static void SetQualityLevel(int a_index, bool a_applyExpensiveChanges = true);

    /// The settings in force: the level's, as changed since.
    static const QualityPreset& GetCurrent();
    static void SetPixelLightCount(int a_count);
    static void SetMasterTextureLimit(int a_limit);
    static void SetAntiAliasing(int a_samples);
    static void SetSoftParticles(bool a_on);
    static void SetRealtimeReflectionProbes(bool a_on);
    static void SetBillboardsFaceCameraPosition(bool a_on);
    static void SetShadows(EShadowQuality a_shadows);
    static void SetVSyncCount(int a_count);
};

}  // namespace korvane
