/*
 * Flattens a posed skeleton into one set of vertex and index arrays, replacing what the last build
 * left. Slots are appended in drawing order, and those with no attachment or no opacity add
 * nothing.
 */
#include "engine/skeleton/SkeletonMeshBuilder.h"

#include "engine/skeleton/Skeleton.h"

namespace korvane {

void SkeletonMeshBuilder::Build(const Skeleton& a_skeleton) {
    m_positions.clear();
    m_uvs.clear();
    m_colors.clear();
    m_indices.clear();
    m_parts.clear();
    for (const Slot* slot : a_skeleton.GetDrawOrder()) {
        const std::shared_ptr<Attachment>& attachment = slot->GetAttachment();
        if (!attachment)
            continue;
        const Color color = a_skeleton.color * slot->color * attachment->GetColor();
        if (color.a <= 0)
            continue;
        // Triangles count from their attachment's own first corner, so they are shifted by the
        // corners already there: after 4 corners, index 2 becomes 6.
        const unsigned first = static_cast<unsigned>(m_positions.size());
        attachment->ComputeWorldVertices(slot->GetBone(), m_positions);
        const std::vector<glm::vec2>& uvs = attachment->GetUvs();
        m_uvs.insert(m_uvs.end(), uvs.begin(), uvs.end());
        // Only the corners just added take this colour; earlier ones keep theirs.
        m_colors.resize(m_positions.size(), glm::vec4(color.r, color.g, color.b, color.a));
        const std::shared_ptr<Texture>& texture = attachment->GetRegion().texture;
        // Only the last part is compared: textures A, B, A give three parts, because joining the
        // two A runs would change the drawing order.
        if (m_parts.empty() || m_parts.back().texture != texture)
            m_parts.push_back({texture, static_cast<unsigned>(m_indices.size()), 0});
        for (const unsigned index : attachment->GetTriangles())
            m_indices.push_back(first + index);
        m_parts.back().indexCount = static_cast<unsigned>(m_indices.size()) - m_parts.back().indexStart;
    }
}

}  // namespace korvane
