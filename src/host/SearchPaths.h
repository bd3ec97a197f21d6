#pragma once

#include <string>
#include <vector>

namespace korvane {

/// Where the asset loader looks for a relative path, folder by folder. A project's files are read
/// from its `Assets` folder; on the device road the store names them from the project's folder
/// ("Assets/..."), so the same relative paths resolve on both roads.
inline std::vector<std::string> ProjectSearchPaths() {
    return {"", "Scenes", "Template", "Data", "Text"};
}

/// The host's resource folders first, one for each kind of resource, then the store's root, where
/// a path names a file as the list does, then the project's own.
inline std::vector<std::string> DeviceSearchPaths() {
    std::vector<std::string> paths;
    for (const char* kind : {"Controller", "Dll", "Material", "Other", "Template", "Scene", "Data", "Shader", "Text",
                             "UI", "Map", "Sound"})
        paths.push_back(std::string("Assets/HotUpdateResources/") + kind);
    paths.emplace_back();
    for (const std::string& folder : ProjectSearchPaths())
        paths.push_back(folder.empty() ? "Assets" : "Assets/" + folder);
    return paths;
}

}  // namespace korvane
