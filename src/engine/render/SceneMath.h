/*
 * Converts between the scene's value types and glm's, component by component for the small types
 * and as one block of memory for matrices.
 */
#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Vector4.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <cstring>

namespace korvane {

// The scene's value types and the renderer's share their layouts; these move between the two.
inline glm::vec3 ToGlm(const Vector3& a_v) {
    return {a_v.x, a_v.y, a_v.z};
}
inline glm::vec4 ToGlm(const Vector4& a_v) {
    return {a_v.x, a_v.y, a_v.z, a_v.w};
}
inline glm::vec4 ToGlm(const Color& a_c) {
    return {a_c.r, a_c.g, a_c.b, a_c.a};
}
inline glm::quat ToGlm(const Quaternion& a_q) {
    // glm's constructor takes w first, so the identity rotation is passed as 1, 0, 0, 0.
    return {a_q.w, a_q.x, a_q.y, a_q.z};
}
inline glm::mat4 ToGlm(const Matrix4x4& a_m) {
    glm::mat4 out;
    // Copies without transposing, so the source has to be stored column by column as in glm, with
    // the translation in elements 12 to 14.
    std::memcpy(&out[0][0], a_m.m.data(), sizeof(float) * 16);
    return out;
}
inline Vector3 FromGlm(const glm::vec3& a_v) {
    return {a_v.x, a_v.y, a_v.z};
}

}  // namespace korvane
