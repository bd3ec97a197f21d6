/*
 * Registers the stage's camera field and hands lightmap loading to the sibling component, whose
 * own load replaces the global lightmap set.
 */
#include "battle/LightMapRender.h"

#include "battle/PrefabLightmapData.h"
#include "engine/scene/Type.h"

namespace korvane {

void LightMapRender::Describe(Type<LightMapRender>& a_type) {
    a_type.Field("camera", &LightMapRender::camera);
}

void LightMapRender::LoadLightMap() {
    if (auto* data = GetComponent<PrefabLightmapData>())
        data->LoadLightmap();
}

}  // namespace korvane
