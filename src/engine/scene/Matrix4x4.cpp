/*
 * Builds transform and projection matrices and applies them to points, directions and other
 * matrices. Storage is by columns, so element (row, column) sits at column * 4 + row, and code
 * that indexes m directly depends on that. Vectors stand on the right, so in A * B the matrix B
 * acts first. A new matrix is all zeros, which is why some builders start from Identity and others
 * set every element they need.
 */
#include "engine/scene/Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

namespace korvane {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 result;
    result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1;
    return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& a_t) {
    Matrix4x4 result = Identity();
    // Indices 12 to 14 are the top three rows of column 3, which a w of 1 adds to a point.
    result.m[12] = a_t.x;
    result.m[13] = a_t.y;
    result.m[14] = a_t.z;
    return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& a_q) {
    // The formulas below hold for unit quaternions only; another length would bring scale or skew
    // into the result.
    const Quaternion q = a_q.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result = Identity();
    result.Set(0, 0, 1 - 2 * (yy + zz));
    result.Set(0, 1, 2 * (xy - wz));
    result.Set(0, 2, 2 * (xz + wy));
    result.Set(1, 0, 2 * (xy + wz));
    result.Set(1, 1, 1 - 2 * (xx + zz));
    result.Set(1, 2, 2 * (yz - wx));
    result.Set(2, 0, 2 * (xz - wy));
    result.Set(2, 1, 2 * (yz + wx));
    result.Set(2, 2, 1 - 2 * (xx + yy));
    return result;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& a_s) {
    Matrix4x4 result = Identity();
    result.m[0] = a_s.x;
    result.m[5] = a_s.y;
    result.m[10] = a_s.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& a_t, const Quaternion& a_r, const Vector3& a_s) {
    Matrix4x4 result = Rotate(a_r);
    // Scaling the columns of the rotation gives rotation * scale without a full product. A scale
    // of (2, 1, 1) doubles column 0 only.
    for (int row = 0; row < 3; ++row) {
        result.Set(row, 0, result.Get(row, 0) * a_s.x);
        result.Set(row, 1, result.Get(row, 1) * a_s.y);
        result.Set(row, 2, result.Get(row, 2) * a_s.z);
    }
    result.m[12] = a_t.x;
    result.m[13] = a_t.y;
    result.m[14] = a_t.z;
    return result;
}

// Near and far must differ and the aspect must not be zero, as all are divided by. With near 1 and
// far 3 the depth row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float a_fovY, float a_aspect, float a_near, float a_far) {
    // Half the angle, in radians: 90 degrees gives tan(45) = 1, so f is 1.
    const float f = 1.f / std::tan(a_fovY * 0.017453292519943295f / 2);
    Matrix4x4 result;
    result.Set(0, 0, f / a_aspect);
    result.Set(1, 1, f);
    result.Set(2, 2, (a_far + a_near) / (a_far - a_near));
    result.Set(2, 3, -2 * a_far * a_near / (a_far - a_near));
    // Copies view z into w, so the later divide shrinks things with distance.
    result.Set(3, 2, 1);
    return result;
}

// Maps each range to -1..1, so opposite bounds must differ. With left 0 and right 10, x becomes
// 0.2x - 1: 0 goes to -1 and 10 to 1.
Matrix4x4 Matrix4x4::Ortho(float a_left, float a_right, float a_bottom, float a_top, float a_near, float a_far) {
    Matrix4x4 result = Identity();
    result.Set(0, 0, 2 / (a_right - a_left));
    result.Set(1, 1, 2 / (a_top - a_bottom));
    result.Set(2, 2, 2 / (a_far - a_near));
    result.Set(0, 3, -(a_right + a_left) / (a_right - a_left));
    result.Set(1, 3, -(a_top + a_bottom) / (a_top - a_bottom));
    result.Set(2, 3, -(a_far + a_near) / (a_far - a_near));
    return result;
}

Vector4 Matrix4x4::GetColumn(int a_column) const {
    return {m[a_column * 4], m[a_column * 4 + 1], m[a_column * 4 + 2], m[a_column * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int a_row) const {
    return {m[a_row], m[4 + a_row], m[8 + a_row], m[12 + a_row]};
}

Matrix4x4 Matrix4x4::Inverse() const {
    glm::mat4 source;
    // glm also stores by columns, so the 16 floats are copied straight across. The matrix must be
    // invertible, because glm divides by the determinant.
    std::memcpy(glm::value_ptr(source), m.data(), sizeof(float) * 16);
    const glm::mat4 inverse = glm::inverse(source);
    Matrix4x4 result;
    std::memcpy(result.m.data(), glm::value_ptr(inverse), sizeof(float) * 16);
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result.Set(row, column, Get(column, row));
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& a_p) const {
    const Vector4 v = *this * Vector4{a_p, 1};
    // A w of zero has no finite point, so the divide is skipped by using 1.
    const float w = v.w != 0 ? v.w : 1;
    return {v.x / w, v.y / w, v.z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& a_p) const {
    const Vector4 v = *this * Vector4{a_p, 1};
    return {v.x, v.y, v.z};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& a_v) const {
    // With w at 0, column 3 drops out of the product.
    const Vector4 v = *this * Vector4{a_v, 0};
    return {v.x, v.y, v.z};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& a_o) const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += Get(row, k) * a_o.Get(k, column);
            result.Set(row, column, sum);
        }
    return result;
}

Vector4 Matrix4x4::operator*(const Vector4& a_v) const {
    return {Get(0, 0) * a_v.x + Get(0, 1) * a_v.y + Get(0, 2) * a_v.z + Get(0, 3) * a_v.w,
            Get(1, 0) * a_v.x + Get(1, 1) * a_v.y + Get(1, 2) * a_v.z + Get(1, 3) * a_v.w,
            Get(2, 0) * a_v.x + Get(2, 1) * a_v.y + Get(2, 2) * a_v.z + Get(2, 3) * a_v.w,
            Get(3, 0) * a_v.x + Get(3, 1) * a_v.y + Get(3, 2) * a_v.z + Get(3, 3) * a_v.w};
}

}  // namespace korvane
