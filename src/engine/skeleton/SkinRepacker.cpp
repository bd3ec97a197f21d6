/*
 * Gathers the distinct pixel rectangles a skin's attachments show, packs them into one picture and
 * builds a new skin and material on it. SourceOf turns a region into a whole-pixel rectangle,
 * which is the key both when rectangles are gathered and when attachments are pointed at their new
 * places. Failures return before the texture, material or skin is made, so a result holds either
 * an error or all three.
 */
#include "engine/skeleton/SkinRepacker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include <stb_rect_pack.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skin.h"

namespace korvane {
namespace {

// A rectangle of whole pixels in a texture it does not own, ordered by all five fields so that
// equal regions meet as one map key.
struct Source {
    const Texture* texture = nullptr;
    int x = 0, y = 0, width = 0, height = 0;

    auto Key() const { return std::make_tuple(texture, x, y, width, height); }
    friend bool operator<(const Source& a_left, const Source& a_right) { return a_left.Key() < a_right.Key(); }
};

Source SourceOf(const TextureRegion& a_region) {
    const Texture& texture = *a_region.texture;
    Source source;
    source.texture = &texture;
    // The corner is kept inside the texture first, which leaves at least one pixel for the size:
    // in a texture 64 wide, x 60.4 and width 10 become 60 and 4. The texture must be at least one
    // pixel each way, or the clamp ranges are invalid.
    source.x = std::clamp(static_cast<int>(std::lround(a_region.rect.x)), 0, texture.GetWidth() - 1);
    source.y = std::clamp(static_cast<int>(std::lround(a_region.rect.y)), 0, texture.GetHeight() - 1);
    source.width = std::clamp(static_cast<int>(std::lround(a_region.rect.z)), 1, texture.GetWidth() - source.x);
    source.height = std::clamp(static_cast<int>(std::lround(a_region.rect.w)), 1, texture.GetHeight() - source.y);
    return source;
}

// Packs the rectangles into the smallest power-of-two picture that holds them: square, or twice as
// wide as it is tall.
bool Pack(std::vector<stbrp_rect>& a_rects, int a_maxSize, int& a_width, int& a_height) {
    long area = 0;
    int widest = 1, tallest = 1;
    for (const stbrp_rect& rect : a_rects) {
        area += static_cast<long>(rect.w) * rect.h;
        widest = std::max(widest, static_cast<int>(rect.w));
        tallest = std::max(tallest, static_cast<int>(rect.h));
    }
    // Sizes are tried as 1x1, 2x1, 2x2, 4x2 and so on, each double the area of the last, so the
    // first that fits is the smallest. A limit of 1000 stops at 512x512.
    for (int height = 1; height <= a_maxSize; height *= 2) {
        for (const int width : {height, height * 2}) {
            // Cheap tests skip hopeless sizes: with a widest rectangle of 70 and an area of 5000,
            // the first size tried is 128x64.
            if (width > a_maxSize || width < widest || height < tallest || static_cast<long>(width) * height < area)
                continue;
            // With as many nodes as the picture is wide, stb_rect_pack need not round widths up.
            // The nodes must outlive the packing call.
            std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
            stbrp_context context;
            stbrp_init_target(&context, width, height, nodes.data(), width);
            // The result is 1 only when every rectangle was placed; positions from a failed try
            // are overwritten by the next.
            if (stbrp_pack_rects(&context, a_rects.data(), static_cast<int>(a_rects.size())) == 1) {
                a_width = width;
                a_height = height;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

RepackedSkin RepackSkin(const Skin& a_skin, const std::string& a_name,
                        const std::shared_ptr<Material>& a_sourceMaterial, int a_maxSize, int a_padding) {
    RepackedSkin result;
    const int padding = std::max(a_padding, 0);
    const std::vector<Skin::Entry> entries = a_skin.GetEntries();
    std::map<Source, std::size_t> places;
    std::vector<Source> sources;
    for (const Skin::Entry& entry : entries) {
        if (!entry.attachment->GetRegion().texture)
            continue;
        const Source source = SourceOf(entry.attachment->GetRegion());
        // A rectangle already seen is not added again, so the stored number is its index in the
        // list of sources.
        if (places.emplace(source, sources.size()).second)
            sources.push_back(source);
    }

    std::vector<stbrp_rect> rects(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        // The border goes on both sides: 10x6 with padding 2 takes 14x10.
        rects[i].w = sources[i].width + 2 * padding;
        rects[i].h = sources[i].height + 2 * padding;
    }
    // A skin with no textured attachment skips packing and gets a 1x1 picture.
    int width = 1, height = 1;
    if (!sources.empty() && !Pack(rects, a_maxSize, width, height)) {
        result.error = "the pictures of skin " + a_skin.GetName() + " do not fit in " + std::to_string(a_maxSize) +
                       "x" + std::to_string(a_maxSize) + " pixels";
        return result;
    }

    // Each source picture is read back once, however many regions come from it.
    std::map<const Texture*, Image> pictures;
    Image packed(width, height);
    std::vector<glm::vec4> placed(sources.size());
    for (const stbrp_rect& rect : rects) {
        const Source& source = sources[static_cast<std::size_t>(rect.id)];
        auto picture = pictures.find(source.texture);
        if (picture == pictures.end())
            picture = pictures.emplace(source.texture, source.texture->ReadPixels()).first;
        const Image& from = picture->second;
        if (from.IsEmpty()) {
            result.error = "the picture of skin " + a_skin.GetName() + " cannot be read back";
            return result;
        }
        // Rows of an image count from the top, regions from the bottom.
        for (int dy = -padding; dy < source.height + padding; ++dy) {
            // Clamping repeats the edge row into the border: for a region at y 10 in a picture 64
            // high, offsets 0 and -2 both read row 53.
            const int fromRow = from.GetHeight() - 1 - (source.y + std::clamp(dy, 0, source.height - 1));
            const int toRow = height - 1 - (rect.y + padding + dy);
            for (int dx = -padding; dx < source.width + padding; ++dx) {
                const int fromColumn = source.x + std::clamp(dx, 0, source.width - 1);
                packed.SetPixel(rect.x + padding + dx, toRow, from.GetPixel(fromColumn, fromRow));
            }
        }
        // The recorded place leaves the border out and, like other regions, counts y from the
        // bottom.
        placed[static_cast<std::size_t>(rect.id)] = {
            static_cast<float>(rect.x + padding), static_cast<float>(rect.y + padding),
            static_cast<float>(source.width), static_cast<float>(source.height)};
    }

    result.texture = Texture::FromImage(packed, a_name);
    // The source material is cloned so that the new name and picture are not set on the one passed
    // in.
    result.material = a_sourceMaterial ? a_sourceMaterial->Clone() : std::make_shared<Material>(Shader::Find("Sprite"));
    if (!a_sourceMaterial)
        result.material->SetCullMode(ECullMode::Off);
    result.material->SetName(a_name);
    result.material->SetMainTexture(result.texture);
    result.skin = std::make_shared<Skin>(a_name);
    for (const Skin::Entry& entry : entries) {
        std::shared_ptr<Attachment> attachment = entry.attachment;
        if (attachment->GetRegion().texture) {
            // The same rounding as in the first pass gives the same key, so the lookup finds its
            // entry.
            const std::size_t place = places.at(SourceOf(attachment->GetRegion()));
            attachment = attachment->CopyWithRegion({result.texture, placed[place]});
        }
        // Attachments without a texture go in as they are, shared with the old skin.
        result.skin->SetAttachment(entry.slotIndex, entry.name, std::move(attachment));
    }
    return result;
}

}  // namespace korvane
