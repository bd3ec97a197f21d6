/*
 * Turns the current device's hardware figures into one of three grades and applies quality from
 * it. Both `ModifySettingsBasedOnPerformance` overloads grade the device afresh on each call: one
 * picks among three level indices from the caller, the other writes the single settings through
 * `SetQualitySettings`.
 */
#include "core/DevicePerformanceUtil.h"

#include "core/AppEnvironment.h"
#include "core/Utility.h"
#include "engine/render/QualitySettings.h"

namespace korvane {

namespace {

constexpr int kIntelVendorId = 0x8086;

}  // namespace

DevicePerformanceUtil::DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
    const DeviceInfo& device = AppEnvironment::Current().device;
    // Tested before memory, so plenty of memory can't lift such a device: 4 processors with 8000
    // graphics and 16000 system is still `Low`.
    if (device.graphicsDeviceVendorId == kIntelVendorId || device.processorCount < 5)
        return DevicePerformanceLevel::Low;
    const int graphics = device.graphicsMemorySize;
    const int system = device.systemMemorySize;
    // Both must hold: graphics 8000 with system 6000 falls through to the next test and gets
    // `Mid`.
    if (graphics >= 6000 && system >= 8000)
        return DevicePerformanceLevel::High;
    if (graphics >= 2000)
        return system >= 4000 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
    return DevicePerformanceLevel::Low;
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(int a_lowQuality, int a_midQuality, int a_highQuality) {
    // The order must follow the values of `DevicePerformanceLevel`, as the level is the index:
    // `Mid` is 1 and picks `a_midQuality`.
    const int levels[] = {a_lowQuality, a_midQuality, a_highQuality};
    Utility::SetQualityLevel(levels[static_cast<int>(GetDevicePerformanceLevel())], true);
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance() {
    // The cast relies on both enums giving the same number to the same name.
    SetQualitySettings(static_cast<QualityLevel>(GetDevicePerformanceLevel()));
}

void DevicePerformanceUtil::SetQualitySettings(QualityLevel a_qualityLevel) {
    using Q = QualitySettings;
    switch (a_qualityLevel) {
        case QualityLevel::Low:
            Q::SetPixelLightCount(2);
            Q::SetMasterTextureLimit(1);
            Q::SetAntiAliasing(0);
            Q::SetSoftParticles(false);
            Q::SetRealtimeReflectionProbes(false);
            Q::SetBillboardsFaceCameraPosition(false);
            Q::SetShadows(EShadowQuality::Disable);
            Q::SetVSyncCount(0);
            break;
        case QualityLevel::Mid:
            Q::SetPixelLightCount(4);
            Q::SetAntiAliasing(2);
            Q::SetSoftParticles(false);
            Q::SetRealtimeReflectionProbes(true);
            Q::SetBillboardsFaceCameraPosition(true);
            Q::SetShadows(EShadowQuality::HardOnly);
            Q::SetVSyncCount(2);
            break;
        case QualityLevel::High:
            Q::SetPixelLightCount(4);
            Q::SetAntiAliasing(8);
            Q::SetSoftParticles(true);
            Q::SetRealtimeReflectionProbes(true);
            Q::SetBillboardsFaceCameraPosition(true);
            Q::SetShadows(EShadowQuality::All);
            Q::SetVSyncCount(2);
            break;
    }
}

}  // namespace korvane
