#pragma once

#include <string>

namespace korvane {

/// What the game may ask about the machine it runs on. Sizes are in megabytes; 0 means unknown.
struct DeviceInfo {
    /// The platform's name as the operating system reports it, such as "Linux", "Android" or "Windows".
    std::string operatingSystemFamily;
    /// The operating system with its version.
    std::string operatingSystem;
    std::string deviceModel;
    /// Stays the same across runs on one machine; empty when the system offers no such id.
    std::string deviceUniqueIdentifier;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    /// The PCI vendor id of the graphics device, derived from its vendor name; 0 when not known.
    int graphicsDeviceVendorId = 0;
    /// OpenGL ES offers no query for it, so it is 0 unless the platform tells.
    int graphicsMemorySize = 0;
    int systemMemorySize = 0;
    int processorCount = 0;
};

}  // namespace korvane
