#pragma once

#include <glm/vec2.hpp>

#include "engine/skeleton/SkeletonData.h"

namespace korvane {

/// A bone of a living skeleton: its local pose, which animations set, and the world transform worked
/// out from it and its parent's. "World" is the skeleton's own space, before the component's object
/// places it in the scene.
class Bone {
public:
    Bone(const BoneData& a_data, Bone* a_parent) : m_data(&a_data), m_parent(a_parent) { SetToSetupPose(); }

    const BoneData& GetData() const { return *m_data; }
    Bone* GetParent() const { return m_parent; }
    void SetToSetupPose();
    /// From the local pose and the parent's world transform; a root takes the skeleton's place and
    /// scale (a negative scale flips).
    void UpdateWorldTransform(float a_skeletonX, float a_skeletonY, float a_scaleX, float a_scaleY);

    glm::vec2 LocalToWorld(glm::vec2 a_local) const {
        return {m_a * a_local.x + m_b * a_local.y + m_worldX, m_c * a_local.x + m_d * a_local.y + m_worldY};
    }
    glm::vec2 WorldToLocal(glm::vec2 a_world) const;
    float GetWorldX() const { return m_worldX; }
    float GetWorldY() const { return m_worldY; }
    /// Degrees of the bone's x axis in world space.
    float GetWorldRotationX() const;
    float GetWorldScaleX() const;
    float GetWorldScaleY() const;

    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

private:
    const BoneData* m_data;
    Bone* m_parent;
    float m_a = 1, m_b = 0, m_c = 0, m_d = 1;
    float m_worldX = 0, m_worldY = 0;
};

}  // namespace korvane
