#pragma once

#include <array>
#include <string>
#include <vector>

namespace korvane {

/// The folders under "HotUpdateResources" that the asset loader searches, one for each kind of
/// resource, in the order they are tried.
inline constexpr std::array<const char*, 12> kResourceKinds{
    "Controller", "Dll", "Material", "Other", "Template", "Scene", "Data", "Shader", "Text", "UI", "Map", "Sound"};

/// Where a project's asset loader looks: the project's own folders, then the same resource folders
/// as a device, so that a script names a sound or a controller alike on both roads.
inline std::vector<std::string> ProjectSearchPaths() {
    std::vector<std::string> paths{"", "Scenes", "Template", "Data", "Text"};
    for (const char* kind : kResourceKinds)
        paths.push_back(std::string("HotUpdateResources/") + kind);
    return paths;
}

}  // namespace korvane
