/*
 * Runs three jobs on battle templates: exporting a map's layout, putting plots on their cells and
 * storing lightmap data. Each makes a live instance of the template, lets the scene components do
 * the work on it, copies the results into a `TemplateDocument` and saves that over the template.
 * The instance itself is thrown away, so a change made on it reaches the file only if it is also
 * set in the document. `SaveLightmaps` also swaps the global lightmap settings for a while and
 * puts them back.
 */
#include "battle/tools/MapTools.h"

#include <memory>
#include <stdexcept>

#include "base/Format.h"
#include "battle/BattleMap.h"
#include "battle/PlotPositionTrim.h"
#include "battle/PrefabLightmapData.h"
#include "battle/tools/MapExporter.h"
#include "battle/tools/TemplateDocument.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/World.h"

namespace korvane::MapTools {
namespace {

/// A live instance of a project's template, destroyed when the job ends, whatever way it ends.
class Instance {
public:
    // Resolves the path first, because the job needs the real file to write back to as well as the
    // loaded asset. The object is instantiated only after both checks, so a failed load leaves
    // nothing to destroy.
    Instance(AssetLoader& a_loader, const std::filesystem::path& a_assets, const std::string& a_path) {
        const std::string file = a_loader.Resolve(a_path, AssetLoader::kTemplateKind);
        if (file.empty())
            throw std::runtime_error(a_path + ": no object template there");
        m_request = a_loader.Load(a_path, AssetLoader::kTemplateKind);
        const auto* asset = m_request->GetAsset<TemplateAsset>();
        if (!asset)
            throw std::runtime_error(m_request->GetError());
        m_object = asset->Instantiate();
        m_file = a_assets / file;
    }
    // Runs on exceptions too, so a failed job does not leave its object in the world. The handle
    // is asked for the object first, and nothing is destroyed if it gives none.
    ~Instance() {
        if (GameObject* object = m_object.Get())
            DestroyImmediate(object);
    }
    // A copy would destroy the same object a second time.
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    GameObject& Object() const { return *m_object; }
    const std::filesystem::path& File() const { return m_file; }

private:
    // Keeps the asset request for as long as the instance exists.
    std::shared_ptr<AssetRequest> m_request;
    Handle<GameObject> m_object;
    std::filesystem::path m_file;
};

// Gives a four-element array in the order x, y, z, w.
nlohmann::ordered_json ToJson(const Vector4& a_vector) {
    return {a_vector.x, a_vector.y, a_vector.z, a_vector.w};
}

// An empty path gives a null texture, which is how a lightmap goes without its directional map. A
// path that fails to load throws instead. The request goes into `a_keep`, so the caller decides
// how long it is held.
std::shared_ptr<Texture> LoadTexture(AssetLoader& a_loader, const std::string& a_path,
                                     std::vector<std::shared_ptr<AssetRequest>>& a_keep) {
    if (a_path.empty())
        return nullptr;
    auto request = a_loader.Load(a_path, TextureAsset::kAssetKind);
    const auto* texture = request->GetAsset<TextureAsset>();
    if (!texture)
        throw std::runtime_error(request->GetError());
    a_keep.push_back(request);
    return texture->texture;
}

}  // namespace

std::vector<std::filesystem::path> ExportMap(AssetLoader& a_loader, const std::filesystem::path& a_assets,
                                             const std::string& a_template) {
    Instance instance(a_loader, a_assets, a_template);
    BattleMap* map = instance.Object().GetComponentInChildren<BattleMap>(true);
    if (!map)
        throw std::runtime_error(a_template + ": no BattleMap in this template");
    // This sets `guid` on the live plots, so it must come before the loop below, which copies
    // those numbers into the document.
    const MapData data = MapExporter::Collect(*map);
    TemplateDocument document(instance.File(), instance.Object());
    // The same query as in `Collect`, so it visits the plots that were numbered there.
    for (PlotEnity* plot : map->GetGameObject()->GetComponentsInChildren<PlotEnity>())
        document.SetField(*plot, "guid", plot->guid);
    // The template first: its numbers are what the layout refers to.
    document.Save();
    // The layout is named after the map's own id, not the template: a map with id 12 gives
    // `12.json`.
    return {instance.File(), MapExporter::Save(data, map->id, a_assets)};
}

std::filesystem::path TrimPlots(AssetLoader& a_loader, const std::filesystem::path& a_assets,
                                const std::string& a_template, std::string* a_summary) {
    Instance instance(a_loader, a_assets, a_template);
    const std::vector<PlotPositionTrim*> trims = instance.Object().GetComponentsInChildren<PlotPositionTrim>(true);
    if (trims.empty())
        throw std::runtime_error(a_template + ": no PlotPositionTrim in this template");
    TemplateDocument document(instance.File(), instance.Object());
    std::size_t moved = 0;
    for (PlotPositionTrim* trim : trims)
        for (PlotEnity* plot : trim->Trim()) {
            // Read after `Trim`, so it is the rounded position: a plot at (2.5, 0.3, -1.2) is
            // written as (2, 0, -1).
            const Vector3& position = plot->GetTransform()->GetLocalPosition();
            document.SetLocalPosition(*plot->GetGameObject(), position.x, position.y, position.z);
            ++moved;
        }
    document.Save();
    if (a_summary)
        *a_summary = Format("{0} plots on their cells", moved);
    return instance.File();
}

std::filesystem::path SaveLightmaps(AssetLoader& a_loader, const std::filesystem::path& a_assets,
                                    const std::string& a_template, const std::vector<LightmapPaths>& a_lightmaps,
                                    std::string* a_summary) {
    // Holds the texture requests until the function returns, so they outlast the work on the
    // instance.
    std::vector<std::shared_ptr<AssetRequest>> pictures;
    std::vector<Lightmap> lightmaps;
    for (const LightmapPaths& paths : a_lightmaps) {
        // Checked before the scene is touched: a bad path or a missing colour map throws while the
        // global lightmaps are still the old ones.
        if (paths.color.empty())
            throw std::runtime_error("a lightmap needs its colour map");
        lightmaps.push_back(
            {LoadTexture(a_loader, paths.color, pictures), LoadTexture(a_loader, paths.direction, pictures)});
    }
    Instance instance(a_loader, a_assets, a_template);
    TemplateDocument document(instance.File(), instance.Object());
    // The settings are global, so the current ones are kept to be restored on both ways out,
    // normal and by exception.
    const std::vector<Lightmap> before = LightmapSettings::GetLightmaps();
    LightmapSettings::SetLightmaps(std::move(lightmaps));
    std::size_t saved = 0;
    std::size_t renderers = 0;
    try {
        for (PrefabLightmapData* data : instance.Object().GetComponentsInChildren<PrefabLightmapData>(true)) {
            // Fills `textureData` and `rendererData` from the lightmaps just set, so it must run
            // between the swap and the restore.
            data->Save();
            nlohmann::ordered_json textures = nlohmann::ordered_json::array();
            for (const LightmapTextureData& texture : data->textureData)
                textures.push_back({{"lightmapNear", texture.lightmapNear}, {"lightmapFar", texture.lightmapFar}});
            nlohmann::ordered_json baked = nlohmann::ordered_json::array();
            // A live renderer pointer means nothing in a file, so the document turns it into a
            // reference within the template.
            for (const LightmapRendererData& renderer : data->rendererData)
                baked.push_back({{"renderer", document.RefOf(*renderer.renderer)},
                                 {"lightmapIndex", renderer.lightmapIndex},
                                 {"lightmapScaleOffset", ToJson(renderer.lightmapScaleOffset)}});
            document.SetField(*data, "textureData", std::move(textures));
            document.SetField(*data, "rendererData", std::move(baked));
            // A sum over the components: two with 3 and 4 renderers give 7, and a renderer listed
            // by both counts twice.
            renderers += data->rendererData.size();
            ++saved;
        }
    } catch (...) {
        LightmapSettings::SetLightmaps(before);
        throw;
    }
    LightmapSettings::SetLightmaps(before);
    // Tested before the document is saved, so a template without such a component keeps its file
    // unchanged.
    if (saved == 0)
        throw std::runtime_error(a_template + ": no PrefabLightmapData in this template");
    document.Save();
    // Counts the list passed in, since `lightmaps` was moved from above.
    if (a_summary)
        *a_summary = Format("{0} lightmaps, {1} baked renderers", a_lightmaps.size(), renderers);
    return instance.File();
}

}  // namespace korvane::MapTools
