#pragma once

#include <array>

#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Vector4.h"

namespace korvane {

/// A 4x4 matrix stored by columns, applied to column vectors: `M * v`.
struct Matrix4x4 {
    /// `m[column * 4 + row]`.
    std::array<float, 16> m{};

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(const Vector3& a_t);
    static Matrix4x4 Rotate(const Quaternion& a_q);
    static Matrix4x4 Scale(const Vector3& a_s);
    /// Scale first, then rotation, then translation.
    static Matrix4x4 TRS(const Vector3& a_t, const Quaternion& a_r, const Vector3& a_s);
    /// Left-handed view volume to clip space with depth -1..1; `a_fovY` in degrees.
    static Matrix4x4 Perspective(float a_fovY, float a_aspect, float a_near, float a_far);
    static Matrix4x4 Ortho(float a_left, float a_right, float a_bottom, float a_top, float a_near, float a_far);

    float Get(int a_row, int a_column) const { return m[a_column * 4 + a_row]; }
    void Set(int a_row, int a_column, float a_value) { m[a_column * 4 + a_row] = a_value; }
    Vector4 GetColumn(int a_column) const;
    Vector4 GetRow(int a_row) const;

    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    /// A point, with the projective divide.
    Vector3 MultiplyPoint(const Vector3& a_p) const;
    /// A point through an affine matrix: no divide.
    Vector3 MultiplyPoint3x4(const Vector3& a_p) const;
    /// A direction: translation left out.
    Vector3 MultiplyVector(const Vector3& a_v) const;

    Matrix4x4 operator*(const Matrix4x4& a_o) const;
    Vector4 operator*(const Vector4& a_v) const;
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

}  // namespace korvane
