/*
 * Works out a bone's place in skeleton space as a 2 × 2 matrix and an offset, from its local pose
 * and its parent's matrix. A parent must be updated before its children, and the queries answer
 * from the last update, not from local values changed since.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>
#include <numbers>

namespace korvane {
namespace {

constexpr float kToRadians = std::numbers::pi_v<float> / 180.0f;

}  // namespace

void Bone::SetToSetupPose() {
    x = m_data->x;
    y = m_data->y;
    rotation = m_data->rotation;
    scaleX = m_data->scaleX;
    scaleY = m_data->scaleY;
}

void Bone::UpdateWorldTransform(float a_skeletonX, float a_skeletonY, float a_scaleX, float a_scaleY) {
    const float turn = rotation * kToRadians;
    const float cosine = std::cos(turn);
    const float sine = std::sin(turn);
    const float la = cosine * scaleX;
    const float lb = -sine * scaleY;
    const float lc = sine * scaleX;
    const float ld = cosine * scaleY;
    if (!m_parent) {
        m_a = la * a_scaleX;
        m_b = lb * a_scaleX;
        m_c = lc * a_scaleY;
        m_d = ld * a_scaleY;
        m_worldX = x * a_scaleX + a_skeletonX;
        m_worldY = y * a_scaleY + a_skeletonY;
        return;
    }
    const Bone& p = *m_parent;
    // The bone's origin is a point in its parent's space, so its own rotation and scale do not
    // move it.
    m_worldX = p.m_a * x + p.m_b * y + p.m_worldX;
    m_worldY = p.m_c * x + p.m_d * y + p.m_worldY;
    m_a = p.m_a * la + p.m_b * lc;
    m_b = p.m_a * lb + p.m_b * ld;
    m_c = p.m_c * la + p.m_d * lc;
    m_d = p.m_c * lb + p.m_d * ld;
}

glm::vec2 Bone::WorldToLocal(glm::vec2 a_world) const {
    const float determinant = m_a * m_d - m_b * m_c;
    // A scale of 0 on either axis flattens the matrix, which then has no inverse to divide by.
    if (determinant == 0)
        return {0, 0};
    const float dx = a_world.x - m_worldX;
    const float dy = a_world.y - m_worldY;
    return {(dx * m_d - dy * m_b) / determinant, (dy * m_a - dx * m_c) / determinant};
}

float Bone::GetWorldRotationX() const {
    return std::atan2(m_c, m_a) / kToRadians;
}

float Bone::GetWorldScaleX() const {
    return std::sqrt(m_a * m_a + m_c * m_c);
}

float Bone::GetWorldScaleY() const {
    return std::sqrt(m_b * m_b + m_d * m_d);
}

}  // namespace korvane
