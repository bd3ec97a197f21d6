#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/skeleton/SkeletonData.h"

namespace korvane {

class AssetLoader;
class AssetRequest;
class Material;

/// A skeleton from a `.skeleton` file (JSON; see docs/resources.md), with the sprite atlas its
/// attachments are cut from and a material that draws that atlas.
class SkeletonDataAsset final : public Asset {
public:
    static constexpr const char* kAssetKind = "SkeletonData";
    /// Larger files are refused before they are parsed.
    static constexpr std::size_t kMaxFileSize = 8u << 20;

    std::shared_ptr<const SkeletonData> data;
    std::shared_ptr<AssetRequest> atlasRequest;
    /// On the "Sprite" shader with the atlas's picture; null without an atlas.
    std::shared_ptr<Material> material;

    /// Throws `AssetError` naming the file and the place of the first fault. Attachments name
    /// sprites of the atlas, which is loaded through `a_loader`.
    static std::unique_ptr<SkeletonDataAsset> Parse(const std::string& a_path, const std::string& a_bytes,
                                                    AssetLoader& a_loader);
};

/// Teaches the loader the kind "SkeletonData" (.skeleton) and registers the skeleton's component,
/// so that templates can name it.
void RegisterSkeletonAssets(AssetLoader& a_loader);

}  // namespace korvane
