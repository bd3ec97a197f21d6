#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace korvane {

/// Marks the root of a menu stage: its camera's object, and the stage's saved lightmaps on the same
/// object (`PrefabLightmapData`).
class LightMapRender final : public Component {
public:
    static constexpr const char* kTypeName = "LightMapRender";
    static void Describe(Type<LightMapRender>& a_type);

    /// Loads the `PrefabLightmapData` on this object, when there is one.
    void LoadLightMap();

    Handle<Transform> camera;
};

}  // namespace korvane
