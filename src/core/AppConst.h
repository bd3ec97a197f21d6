#pragma once

namespace korvane {

/// Where the host finds the game's data among the resources, and its fixed limits.
struct AppConst {
    static constexpr int MaxEventCount = 1500;
    /// The command table: message names to the command ids of frames and requests.
    static constexpr const char* CmdAssetPath = "HotUpdateResources/Data/Cmd";
    /// The folder of data tables.
    static constexpr const char* TableAssetPath = "HotUpdateResources/Data/Table";
    /// The folder of text assets (the localised texts among them).
    static constexpr const char* XmlAssetPaht = "HotUpdateResources/Text";
};

}  // namespace korvane
