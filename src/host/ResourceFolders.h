#pragma once

#include <array>

namespace korvane {

/// The folders under "HotUpdateResources" that the asset loader searches, one for each kind of
/// resource, in the order they are tried.
inline constexpr std::array<const char*, 12> kResourceKinds{
    "Controller", "Dll", "Material", "Other", "Template", "Scene", "Data", "Shader", "Text", "UI", "Map", "Sound"};

}  // namespace korvane
