#pragma once

#include <memory>
#include <string>

namespace korvane {

class Material;
class Skin;
class Texture;

/// What repacking a skin made: the new skin, the one picture all its attachments now share and a
/// material that draws it. On failure the three are null and `error` says why.
struct RepackedSkin {
    std::shared_ptr<Skin> skin;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    std::string error;
};

/// Copies every picture region the skin's attachments show into one new RGBA texture, `a_padding`
/// pixels apart (the gaps filled with each region's edge, so filtering never reaches a neighbour),
/// and gives back a skin named `a_name` whose attachments show the same pixels from there. Regions
/// that several attachments share are copied once. The texture is as small a power of two as fits,
/// at most `a_maxSize` on a side. The material is `a_sourceMaterial` copied with the new picture
/// (a "Sprite" one without it). Reads the source textures back from the device, so it is for loading
/// and skin changes, not for every frame.
RepackedSkin RepackSkin(const Skin& a_skin, const std::string& a_name,
                        const std::shared_ptr<Material>& a_sourceMaterial, int a_maxSize = 1024, int a_padding = 2);

}  // namespace korvane
