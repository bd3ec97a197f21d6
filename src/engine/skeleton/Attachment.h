#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Color.h"

namespace korvane {

class Bone;
class Texture;
struct Sprite;

/// Part of a picture: the texture and the rectangle in it, in pixels from its bottom-left corner.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};

    /// The rectangle in texture coordinates: x, y, width, height.
    glm::vec4 GetUvRect() const;
};

enum class EAttachmentType { Region, Mesh };

/// What a slot shows: a picture placed on the slot's bone. Attachments are shared between skins and
/// skeletons and never changed once made; changing one means making a copy.
class Attachment {
public:
    explicit Attachment(std::string a_name) : m_name(std::move(a_name)) {}
    virtual ~Attachment() = default;

    const std::string& GetName() const { return m_name; }
    virtual EAttachmentType GetType() const = 0;
    const TextureRegion& GetRegion() const { return m_region; }
    const Color& GetColor() const { return m_color; }

    /// The corners in world (skeleton) space and their texture coordinates, as triangles by index.
    virtual void ComputeWorldVertices(const Bone& a_bone, std::vector<glm::vec2>& a_positions) const = 0;
    virtual const std::vector<glm::vec2>& GetUvs() const = 0;
    virtual const std::vector<unsigned>& GetTriangles() const = 0;

    /// A copy that shows `a_region` instead, its placement kept.
    virtual std::shared_ptr<Attachment> CopyWithRegion(const TextureRegion& a_region) const = 0;
    /// A copy that shows the sprite's part of its picture.
    std::shared_ptr<Attachment> GetRemappedClone(const Sprite& a_sprite) const;

protected:
    std::string m_name;
    TextureRegion m_region;
    Color m_color = Color::White();
};

/// A rectangle of `width` × `height` centred at (`x`, `y`) in its bone's space, turned by `rotation`
/// degrees and scaled, showing its whole region.
class RegionAttachment final : public Attachment {
public:
    struct Placement {
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
        float width = 1;
        float height = 1;
    };

    RegionAttachment(std::string a_name, const Placement& a_placement, TextureRegion a_region, Color a_color);

    EAttachmentType GetType() const override { return EAttachmentType::Region; }
    const Placement& GetPlacement() const { return m_placement; }
    void ComputeWorldVertices(const Bone& a_bone, std::vector<glm::vec2>& a_positions) const override;
    const std::vector<glm::vec2>& GetUvs() const override { return m_uvs; }
    const std::vector<unsigned>& GetTriangles() const override;
    std::shared_ptr<Attachment> CopyWithRegion(const TextureRegion& a_region) const override;

private:
    void Prepare();

    Placement m_placement;
    // The corners in the bone's space, bottom-left first and counter-clockwise.
    glm::vec2 m_corners[4];
    std::vector<glm::vec2> m_uvs;
};

/// Triangles with their own vertices in the bone's space; texture coordinates run 0 to 1 over the
/// region.
class MeshAttachment final : public Attachment {
public:
    MeshAttachment(std::string a_name, std::vector<glm::vec2> a_vertices, std::vector<glm::vec2> a_regionUvs,
                   std::vector<unsigned> a_triangles, TextureRegion a_region, Color a_color);

    EAttachmentType GetType() const override { return EAttachmentType::Mesh; }
    const std::vector<glm::vec2>& GetVertices() const { return m_vertices; }
    const std::vector<glm::vec2>& GetRegionUvs() const { return m_regionUvs; }
    void ComputeWorldVertices(const Bone& a_bone, std::vector<glm::vec2>& a_positions) const override;
    const std::vector<glm::vec2>& GetUvs() const override { return m_uvs; }
    const std::vector<unsigned>& GetTriangles() const override { return m_triangles; }
    std::shared_ptr<Attachment> CopyWithRegion(const TextureRegion& a_region) const override;

private:
    std::vector<glm::vec2> m_vertices;
    std::vector<glm::vec2> m_regionUvs;
    std::vector<unsigned> m_triangles;
    std::vector<glm::vec2> m_uvs;
};

}  // namespace korvane
