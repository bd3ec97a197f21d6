#pragma once

namespace korvane {

/// Grades the device into a performance level and sets the quality settings by it.
class DevicePerformanceUtil final {
public:
    enum class DevicePerformanceLevel { Low = 0, Mid = 1, High = 2 };
    enum class QualityLevel { Low = 0, Mid = 1, High = 2 };

    /// Intel graphics or fewer than 5 processors: `Low`. Otherwise by graphics memory g and system
    /// memory s in MB: g ≥ 6000 and s ≥ 8000 `High`; g ≥ 2000 `Mid` when s ≥ 4000, else `Low`;
    /// less graphics memory `Low`.
    static DevicePerformanceLevel GetDevicePerformanceLevel();
    /// Sets the quality level to the index given for the device's level.
    static void ModifySettingsBasedOnPerformance(int a_lowQuality, int a_midQuality, int a_highQuality);
    /// Sets the quality settings of the device's level.
    static void ModifySettingsBasedOnPerformance();
    /// Any other value changes nothing.
    static void SetQualitySettings(QualityLevel a_qualityLevel);
};

}  // namespace korvane
