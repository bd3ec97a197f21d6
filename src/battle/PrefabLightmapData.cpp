/*
 * Moves baked lighting between the global lightmap settings and a template's own fields. `Save`
 * copies the names of the current pictures into `textureData` and the index and placement of each
 * baked renderer into `rendererData`; `LoadLightmap` applies them to the renderers and installs
 * the loaded textures as the global set. The two lists belong together: a renderer's index counts
 * into `textureData`, so the order of that list must be kept.
 */
#include "battle/PrefabLightmapData.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace korvane {
namespace {

// Walks the hierarchy depth first, a node before its children. A renderer with index -1 is taken
// as having no lightmap and is left out.
void CollectBaked(const Transform& a_node, std::vector<LightmapRendererData>& a_out) {
    for (Renderer* renderer : a_node.GetGameObject()->GetComponents<Renderer>())
        if (renderer->GetLightmapIndex() != -1)
            a_out.push_back({renderer, renderer->GetLightmapIndex(), renderer->GetLightmapScaleOffset()});
    for (const Transform* child : a_node.GetChildren())
        CollectBaked(*child, a_out);
}

}  // namespace

void LightmapTextureData::Describe(Type<LightmapTextureData>& a_type) {
    a_type.Field("lightmapNear", &LightmapTextureData::lightmapNear)
        .Field("lightmapFar", &LightmapTextureData::lightmapFar);
}

void LightmapRendererData::Describe(Type<LightmapRendererData>& a_type) {
    a_type.Field("renderer", &LightmapRendererData::renderer)
        .Field("lightmapIndex", &LightmapRendererData::lightmapIndex)
        .Field("lightmapScaleOffset", &LightmapRendererData::lightmapScaleOffset);
}

void PrefabLightmapData::Describe(Type<PrefabLightmapData>& a_type) {
    a_type.Field("textureData", &PrefabLightmapData::textureData)
        .Field("rendererData", &PrefabLightmapData::rendererData)
        .Method("Save", &PrefabLightmapData::Save)
        .Method("LoadLightmap", &PrefabLightmapData::LoadLightmap);
}

void PrefabLightmapData::Save() {
    // Clearing comes before the check for lightmaps, so saving without any leaves both lists empty
    // rather than stale.
    Clear();
    const std::vector<Lightmap>& lightmaps = LightmapSettings::GetLightmaps();
    if (lightmaps.empty())
        return;
    // A picture loaded from a file carries the file's asset path as its name, which is what the
    // template stores.
    for (const Lightmap& lightmap : lightmaps)
        textureData.push_back({lightmap.direction ? lightmap.direction->GetName() : std::string(),
                               lightmap.color ? lightmap.color->GetName() : std::string()});
    CollectBaked(*GetTransform(), rendererData);
}

void PrefabLightmapData::Clear() {
    textureData.clear();
    rendererData.clear();
}

void PrefabLightmapData::LoadLightmap() {
    LightmapSettings::Clear();
    if (textureData.empty())
        return;
    // The start index shifts the saved ones; this set is installed alone, so it is 0 and a saved
    // index of 2 stays 2.
    ShowLightmap(0);
    std::vector<std::shared_ptr<AssetRequest>> requests;
    std::vector<Lightmap> lightmaps;
    auto load = [&requests](const std::string& a_path) -> std::shared_ptr<Texture> {
        if (a_path.empty())
            return nullptr;
        auto request = LoadRenderAsset(a_path, TextureAsset::kAssetKind, "PrefabLightmapData");
        if (!request)
            return nullptr;
        requests.push_back(request);
        return request->GetAsset<TextureAsset>()->texture;
    };
    // An entry is added even when a picture has no path or gives no request, with null in its
    // place, so later indices still match: without a first picture, the second remains at index 1.
    for (const LightmapTextureData& data : textureData)
        lightmaps.push_back({load(data.lightmapFar), load(data.lightmapNear)});
    // The earlier requests are let go only here, once the new ones have been made.
    m_textures = std::move(requests);
    LightmapSettings::SetLightmaps(std::move(lightmaps));
}

void PrefabLightmapData::ShowLightmap(int a_startIndex) {
    for (const LightmapRendererData& data : rendererData) {
        if (Renderer* renderer = data.renderer.Get()) {
            renderer->SetLightmapIndex(data.lightmapIndex + a_startIndex);
            renderer->SetLightmapScaleOffset(data.lightmapScaleOffset);
        }
    }
}

// Empties only the global set. The saved lists and the renderers' indices stay, so `LoadLightmap`
// can bring the light back.
void PrefabLightmapData::ClearLightmap() {
    LightmapSettings::Clear();
}

}  // namespace korvane
