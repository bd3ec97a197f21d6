/*
 * Keeps one process-wide table of 32 layer names, which lookups read and SetLayerName changes.
 */
#include "engine/scene/LayerMask.h"

#include <array>

namespace korvane {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view a_name) {
    // Slots 6 to 31 start out empty, so without this check an empty name would match an unnamed
    // layer.
    if (a_name.empty())
        return -1;
    const auto& names = Names();
    // If two layers share a name, the lowest number wins.
    for (int layer = 0; layer < static_cast<int>(names.size()); ++layer)
        if (names[static_cast<size_t>(layer)] == a_name)
            return layer;
    return -1;
}

std::string LayerMask::LayerToName(int a_layer) {
    if (a_layer < 0 || a_layer >= 32)
        return {};
    return Names()[static_cast<size_t>(a_layer)];
}

void LayerMask::SetLayerName(int a_layer, std::string a_name) {
    if (a_layer >= 0 && a_layer < 32)
        Names()[static_cast<size_t>(a_layer)] = std::move(a_name);
}

}  // namespace korvane
