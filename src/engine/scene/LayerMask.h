#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// Names of the 32 object layers. Layers 0, 1, 2, 4 and 5 carry their usual names ("Default",
/// "TransparentFX", "Ignore Raycast", "Water", "UI"); a project names the others. Main thread only.
class LayerMask final {
public:
    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view a_name);
    /// The layer's name, or "" for an unnamed layer or one out of range.
    static std::string LayerToName(int a_layer);
    /// Names a layer (0 to 31; others are ignored); an empty name unnames it.
    static void SetLayerName(int a_layer, std::string a_name);
};

}  // namespace korvane
