#pragma once

#include <string>
#include <vector>

#include "host/ResourceFolders.h"

namespace korvane {

/// Where the asset loader looks for a relative path in a project's `Assets` folder: its own folders, then
/// the same resource folders as a device, so that a script names a sound or a controller alike on both roads.
inline std::vector<std::string> ProjectSearchPaths() {
    std::vector<std::string> paths{"", "Scenes", "Template", "Data", "Text"};
    for (const char* kind : kResourceKinds)
        paths.push_back(std::string("HotUpdateResources/") + kind);
    return paths;
}

/// The host's resource folders first, one for each kind of resource, then the store's root, where
/// a path names a file as the list does, then the project's own. The store names its files from the
/// project's folder ("Assets/..."), so the same relative paths resolve on both roads.
inline std::vector<std::string> DeviceSearchPaths() {
    std::vector<std::string> paths;
    for (const char* kind : kResourceKinds)
        paths.push_back(std::string("Assets/HotUpdateResources/") + kind);
    paths.emplace_back();
    for (const std::string& folder : ProjectSearchPaths())
        paths.push_back(folder.empty() ? "Assets" : "Assets/" + folder);
    return paths;
}

}  // namespace korvane
