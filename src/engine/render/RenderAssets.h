#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvane {

class AssetLoader;
class AssetRequest;

/// A picture loaded from a `.png` file.
class TextureAsset final : public Asset {
public:
    static constexpr const char* kAssetKind = "Texture";
    std::shared_ptr<Texture> texture;
};

/// The meshes of a `.gltf` or `.glb` file, in file order.
class MeshAsset final : public Asset {
public:
    static constexpr const char* kAssetKind = "Mesh";
    std::vector<std::shared_ptr<Mesh>> meshes;
};

/// A material from a `.mat` file (JSON; see docs/resources.md). It holds its textures loaded.
class MaterialAsset final : public Asset {
public:
    static constexpr const char* kAssetKind = "Material";
    std::shared_ptr<Material> material;
    std::vector<std::shared_ptr<AssetRequest>> textures;
};

/// A named part of a texture, drawn as a quad by sprite renderers and images.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// x, y, width, height in pixels of the texture, from its bottom-left corner.
    glm::vec4 rect{0.0f};
    /// The point the sprite is placed by, as parts of its size from the bottom-left.
    glm::vec2 pivot{0.5f};
    /// The unscaled edges of a sliced sprite in pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
    float pixelsPerUnit = 100.0f;

    /// x, y, width, height in texture coordinates.
    glm::vec4 GetUvRect() const;
};

/// A whole picture as one sprite: what loading a `.png` as kind "Sprite" gives. The picture itself is
/// shared with the "Texture" asset of the same file.
class SpriteAsset final : public Asset {
public:
    static constexpr const char* kAssetKind = "Sprite";
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<AssetRequest> textureRequest;
};

/// Sprites cut from one texture, from a `.atlas` file (JSON; see docs/resources.md).
class SpriteAtlasAsset final : public Asset {
public:
    static constexpr const char* kAssetKind = "SpriteAtlas";
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::shared_ptr<AssetRequest> textureRequest;

    /// Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view a_name) const;
};

/// Teaches the loader the renderer's kinds: "Texture" and "Sprite" (.png), "Mesh" (.gltf, .glb),
/// "Material" (.mat) and "SpriteAtlas" (.atlas), makes it the loader that renderers resolve their paths with, and
/// registers the renderer's components so that templates can name them.
/// Every failure is an `AssetError` naming the file.
void RegisterRenderAssets(AssetLoader& a_loader);

}  // namespace korvane
