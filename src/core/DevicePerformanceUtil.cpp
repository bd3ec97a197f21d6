#include "core/DevicePerformanceUtil.h"

#include "core/AppEnvironment.h"
#include "core/Utility.h"

namespace korvane {

namespace {

constexpr int kIntelVendorId = 0x8086;

}  // namespace

DevicePerformanceUtil::DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
    const DeviceInfo& device = AppEnvironment::Current().device;
    if (device.graphicsDeviceVendorId == kIntelVendorId || device.processorCount < 5)
        return DevicePerformanceLevel::Low;
    const int graphics = device.graphicsMemorySize;
    const int system = device.systemMemorySize;
    if (graphics >= 6000 && system >= 8000)
        return DevicePerformanceLevel::High;
    if (graphics >= 2000)
        return system >= 4000 ? DevicePerformanceLevel::Mid : DevicePerformanceLevel::Low;
    return DevicePerformanceLevel::Low;
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(int a_lowQuality, int a_midQuality, int a_highQuality) {
    const int levels[] = {a_lowQuality, a_midQuality, a_highQuality};
    Utility::SetQualityLevel(levels[static_cast<int>(GetDevicePerformanceLevel())], true);
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance() {
    SetQualitySettings(static_cast<QualityLevel>(GetDevicePerformanceLevel()));
}

void DevicePerformanceUtil::SetQualitySettings(QualityLevel a_qualityLevel) {
    QualitySettings& quality = AppEnvironment::Current().quality;
    switch (a_qualityLevel) {
        case QualityLevel::Low:
            quality.pixelLightCount = 2;
            quality.masterTextureLimit = 1;
            quality.antiAliasing = 0;
            quality.softParticles = false;
            quality.realtimeReflectionProbes = false;
            quality.billboardsFaceCameraPosition = false;
            quality.shadows = EShadowQuality::Disable;
            quality.vSyncCount = 0;
            break;
        case QualityLevel::Mid:
            quality.pixelLightCount = 4;
            quality.antiAliasing = 2;
            quality.softParticles = false;
            quality.realtimeReflectionProbes = true;
            quality.billboardsFaceCameraPosition = true;
            quality.shadows = EShadowQuality::HardOnly;
            quality.vSyncCount = 2;
            break;
        case QualityLevel::High:
            quality.pixelLightCount = 4;
            quality.antiAliasing = 8;
            quality.softParticles = true;
            quality.realtimeReflectionProbes = true;
            quality.billboardsFaceCameraPosition = true;
            quality.shadows = EShadowQuality::All;
            quality.vSyncCount = 2;
            break;
    }
}

}  // namespace korvane
