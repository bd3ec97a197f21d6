#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector4.h"

namespace korvane {

template <class T>
class Type;

/// One baked lightmap of a template, by the asset paths of its pictures.
struct LightmapTextureData {
    static constexpr const char* kTypeName = "LightmapTextureData";
    static void Describe(Type<LightmapTextureData>& a_type);

    /// The directional map; empty when the bake made none.
    std::string lightmapNear;
    /// The colour map.
    std::string lightmapFar;

    friend bool operator==(const LightmapTextureData&, const LightmapTextureData&) = default;
};

/// Where one renderer of a template reads its baked light: which of the template's lightmaps, and
/// the scale and offset of its lightmap coordinates in it.
struct LightmapRendererData {
    static constexpr const char* kTypeName = "LightmapRendererData";
    static void Describe(Type<LightmapRendererData>& a_type);

    Handle<Renderer> renderer;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
};

}  // namespace korvane
