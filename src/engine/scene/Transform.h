#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"

namespace korvane {

enum class ESpace { World, Self };

/// Where an object is: its place under its parent (position, rotation, scale) and its children in
/// order. Every object has exactly one; it is made with the object and goes with it.
class Transform : public Component {
public:
    static constexpr const char* kTypeName = "Transform";
    static void Describe(Type<Transform>& a_type);

    Transform* GetParent() const { return m_parent; }
    /// Keeps the world position, rotation and (as far as it can) scale, unless told not to. A
    /// parent below this transform, or in the middle of destruction, is refused (logged).
    void SetParent(Transform* a_parent, bool a_worldPositionStays = true);
    Transform* GetRoot();
    bool IsChildOf(const Transform& a_ancestor) const;

    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null when out of range.
    Transform* GetChild(int a_index) const;
    const std::vector<Transform*>& GetChildren() const { return m_children; }
    /// Among the parent's children, or among the scene's roots for a root.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int a_index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by a relative path of child names ("Panel/Button"), or null.
    Transform* Find(std::string_view a_path) const;

    const Vector3& GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& a_position) { m_localPosition = a_position; }
    const Quaternion& GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& a_rotation) { m_localRotation = a_rotation.Normalized(); }
    const Vector3& GetLocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& a_scale) { m_localScale = a_scale; }
    Vector3 GetLocalEulerAngles() const { return m_localRotation.GetEulerAngles(); }
    void SetLocalEulerAngles(const Vector3& a_degrees) { m_localRotation = Quaternion::Euler(a_degrees); }

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& a_position);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& a_rotation);
    Vector3 GetEulerAngles() const { return GetRotation().GetEulerAngles(); }
    void SetEulerAngles(const Vector3& a_degrees) { SetRotation(Quaternion::Euler(a_degrees)); }
    /// The world scale as far as a scale can say it: exact unless a parent is both rotated and
    /// unevenly scaled.
    Vector3 GetLossyScale() const;

    Vector3 GetRight() const { return GetRotation() * Vector3::Right(); }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up(); }
    Vector3 GetForward() const { return GetRotation() * Vector3::Forward(); }
    void SetForward(const Vector3& a_forward) { SetRotation(Quaternion::LookRotation(a_forward)); }

    Matrix4x4 GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const { return GetLocalToWorldMatrix().Inverse(); }
    /// A point, a direction (rotation only) or a vector (rotation and scale) from local to world
    /// space, and back.
    Vector3 TransformPoint(const Vector3& a_point) const;
    Vector3 InverseTransformPoint(const Vector3& a_point) const;
    Vector3 TransformDirection(const Vector3& a_direction) const { return GetRotation() * a_direction; }
    Vector3 InverseTransformDirection(const Vector3& a_direction) const;
    Vector3 TransformVector(const Vector3& a_vector) const;
    Vector3 InverseTransformVector(const Vector3& a_vector) const;

    void Translate(const Vector3& a_offset, ESpace a_space = ESpace::Self);
    void Rotate(const Vector3& a_eulerDegrees, ESpace a_space = ESpace::Self);
    void RotateAround(const Vector3& a_point, const Vector3& a_axis, float a_degrees);
    void LookAt(const Vector3& a_target, const Vector3& a_up = Vector3::Up());

protected:
    bool TakesSteps() const override { return false; }
    /// After `SetParent` has moved this transform: specialised transforms that are placed by their parent's
    /// size follow here.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class World;

    void DetachFromParent();
    void AttachTo(Transform* a_parent, int a_index);
    void TakePlaceOf(Transform& a_old);

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
};

}  // namespace korvane
