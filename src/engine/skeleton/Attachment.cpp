/*
 * Turns pictures placed on bones into positions, texture coordinates and triangle indices. What
 * does not depend on the bone, such as the texture coordinates, is worked out once in the
 * constructors, so a frame only has to send the stored points through the bone's current world
 * transform. Copies with another region go back through the constructors, which work the
 * coordinates out anew for that region.
 */
#include "engine/skeleton/Attachment.h"

#include <cmath>
#include <numbers>

#include "engine/render/RenderAssets.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Bone.h"

namespace korvane {

glm::vec4 TextureRegion::GetUvRect() const {
    // Without a texture there is no size to divide by, so the region counts as the whole picture.
    if (!texture)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const glm::vec2 size(texture->GetWidth(), texture->GetHeight());
    // A rect of 64, 0, 32, 32 in a 128 × 64 texture gives 0.5, 0, 0.25, 0.5.
    return {rect.x / size.x, rect.y / size.y, rect.z / size.x, rect.w / size.y};
}

std::shared_ptr<Attachment> Attachment::GetRemappedClone(const Sprite& a_sprite) const {
    return CopyWithRegion(TextureRegion{a_sprite.texture, a_sprite.rect});
}

RegionAttachment::RegionAttachment(std::string a_name, const Placement& a_placement, TextureRegion a_region,
                                   Color a_color)
    : Attachment(std::move(a_name)), m_placement(a_placement) {
    m_region = std::move(a_region);
    m_color = a_color;
    // Must come after the region is set, since the texture coordinates are taken from it.
    Prepare();
}

void RegionAttachment::Prepare() {
    const Placement& p = m_placement;
    const float turn = p.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const float halfWidth = p.width * p.scaleX * 0.5f;
    const float halfHeight = p.height * p.scaleY * 0.5f;
    const glm::vec2 local[4] = {
        {-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {halfWidth, halfHeight}, {-halfWidth, halfHeight}};
    // Turns each corner about the centre, then moves it into place: turned by 90 degrees, the
    // corner (1, 0.5) lands at (-0.5, 1) from the centre.
    for (int i = 0; i < 4; ++i)
        m_corners[i] = {p.x + local[i].x * c - local[i].y * s, p.y + local[i].x * s + local[i].y * c};
    const glm::vec4 uv = m_region.GetUvRect();
    // Same corner order as the positions, because one index picks from both lists.
    m_uvs = {{uv.x, uv.y}, {uv.x + uv.z, uv.y}, {uv.x + uv.z, uv.y + uv.w}, {uv.x, uv.y + uv.w}};
}

void RegionAttachment::ComputeWorldVertices(const Bone& a_bone, std::vector<glm::vec2>& a_positions) const {
    for (const glm::vec2& corner : m_corners)
        a_positions.push_back(a_bone.LocalToWorld(corner));
}

const std::vector<unsigned>& RegionAttachment::GetTriangles() const {
    static const std::vector<unsigned> kQuad = {0, 1, 2, 2, 3, 0};
    return kQuad;
}

std::shared_ptr<Attachment> RegionAttachment::CopyWithRegion(const TextureRegion& a_region) const {
    return std::make_shared<RegionAttachment>(m_name, m_placement, a_region, m_color);
}

MeshAttachment::MeshAttachment(std::string a_name, std::vector<glm::vec2> a_vertices,
                               std::vector<glm::vec2> a_regionUvs, std::vector<unsigned> a_triangles,
                               TextureRegion a_region, Color a_color)
    : Attachment(std::move(a_name)),
      m_vertices(std::move(a_vertices)),
      m_regionUvs(std::move(a_regionUvs)),
      m_triangles(std::move(a_triangles)) {
    m_region = std::move(a_region);
    m_color = a_color;
    const glm::vec4 uv = m_region.GetUvRect();
    m_uvs.reserve(m_regionUvs.size());
    // Squeezes 0 to 1 into the region's part of the texture: 0.5 in a region starting at 0.5 and
    // 0.25 wide becomes 0.625.
    for (const glm::vec2& regionUv : m_regionUvs)
        m_uvs.push_back({uv.x + regionUv.x * uv.z, uv.y + regionUv.y * uv.w});
}

void MeshAttachment::ComputeWorldVertices(const Bone& a_bone, std::vector<glm::vec2>& a_positions) const {
    for (const glm::vec2& vertex : m_vertices)
        a_positions.push_back(a_bone.LocalToWorld(vertex));
}

std::shared_ptr<Attachment> MeshAttachment::CopyWithRegion(const TextureRegion& a_region) const {
    // Hands on the coordinates relative to the region; the finished ones already contain the old
    // region and would be mapped twice.
    return std::make_shared<MeshAttachment>(m_name, m_vertices, m_regionUvs, m_triangles, a_region, m_color);
}

}  // namespace korvane
