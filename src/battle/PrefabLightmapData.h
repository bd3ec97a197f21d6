#pragma once

#include <memory>
#include <vector>

#include "battle/LightmapData.h"
#include "engine/scene/Component.h"

namespace korvane {

class AssetRequest;

/// The baked lighting of an object template, saved with it so that an instance made at run time
/// keeps its light: the template's lightmaps and, for each baked renderer below this object, its
/// lightmap index and coordinates. `korvane-editor save-lightmaps` fills it; showing the template
/// (`LoadLightmap`) installs the lightmaps as the scene's.
class PrefabLightmapData final : public Component {
public:
    static constexpr const char* kTypeName = "PrefabLightmapData";
    static void Describe(Type<PrefabLightmapData>& a_type);

    /// Takes the scene's lightmaps and the renderers below this object that use one, walking depth
    /// first (an object before its children, children in order). Without scene lightmaps both lists
    /// stay empty.
    void Save();
    /// Forgets both lists.
    void Clear();
    /// Clears the scene's lightmaps; when there are saved lightmaps, restores every saved renderer
    /// (`ShowLightmap(0)`) and makes the saved lightmaps the scene's. A picture that does not load
    /// leaves its slot of the lightmap empty (reported).
    void LoadLightmap();
    /// Every saved renderer that still exists gets its saved index plus `a_startIndex` and its saved
    /// scale and offset.
    void ShowLightmap(int a_startIndex);
    /// Clears the scene's lightmaps.
    void ClearLightmap();

    std::vector<LightmapTextureData> textureData;
    std::vector<LightmapRendererData> rendererData;

private:
    // Keeps the pictures of the installed lightmaps loaded.
    std::vector<std::shared_ptr<AssetRequest>> m_textures;
};

}  // namespace korvane
