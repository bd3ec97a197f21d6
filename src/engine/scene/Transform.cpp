/*
 * Keeps the object tree and converts between local and world space. World values are worked out
 * from the local ones on each call by going up through the parents, so moving a parent needs no
 * update below it. An object is listed either in its parent's m_children or in its scene's
 * m_roots, and DetachFromParent followed by AttachTo moves it between them. SetParent adds checks,
 * the kept world pose and the active state around that pair.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// A zero divisor gives 0 on that axis, which keeps results finite under a flattened parent: (6, 4,
// 5) by (2, 0, 5) is (3, 0, 1).
Vector3 Divide(const Vector3& a_a, const Vector3& a_b) {
    auto part = [](float a_x, float a_y) { return a_y != 0 ? a_x / a_y : 0.f; };
    return {part(a_a.x, a_b.x), part(a_a.y, a_b.y), part(a_a.z, a_b.z)};
}

}  // namespace

void Transform::Describe(Type<Transform>& a_type) {
    a_type.Property("localPosition", &Transform::GetLocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::GetLocalScale, &Transform::SetLocalScale);
}

// Until AttachTo follows, the object is in neither list. Its m_scene is left alone, because
// AttachTo reads it to choose the scene of a new root.
void Transform::DetachFromParent() {
    GameObject* object = GetGameObject();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_parent = nullptr;
    } else if (Scene* scene = object->GetScene()) {
        auto& roots = scene->m_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
}

// Expects a detached transform: a null parent does not clear m_parent here, and an object still
// listed would be listed twice. An index below 0 or past the end appends.
void Transform::AttachTo(Transform* a_parent, int a_index) {
    GameObject* object = GetGameObject();
    Scene* scene = nullptr;
    if (a_parent) {
        m_parent = a_parent;
        auto& siblings = a_parent->m_children;
        const auto at =
            a_index < 0 || a_index > static_cast<int>(siblings.size()) ? siblings.end() : siblings.begin() + a_index;
        siblings.insert(at, this);
        scene = a_parent->GetGameObject()->GetScene();
    } else {
        // An object that becomes a root stays in the scene it was in; only one without a scene
        // goes to the active one.
        scene = object->GetScene() ? object->GetScene() : World::Current().GetActiveScene();
        auto& roots = scene->m_roots;
        const auto at = a_index < 0 || a_index > static_cast<int>(roots.size()) ? roots.end() : roots.begin() + a_index;
        roots.insert(at, object);
    }
    object->m_scene = scene;
    // Each descendant holds its own scene pointer, so the whole subtree has to follow.
    for (GameObject* below : object->GetDescendants())
        below->m_scene = scene;
}

void Transform::SetParent(Transform* a_parent, bool a_worldPositionStays) {
    if (a_parent == m_parent)
        return;
    GameObject* object = GetGameObject();
    // A cycle would make the walks up m_parent, such as the one in GetRoot, run for ever.
    if (a_parent && (a_parent == this || a_parent->IsChildOf(*this))) {
        EngineLog::Error("cannot put " + object->GetName() + " under its own descendant " +
                         a_parent->GetGameObject()->GetName());
        return;
    }
    if (a_parent && a_parent->GetGameObject()->IsDestroying() && !object->IsDestroying()) {
        EngineLog::Error("cannot put " + object->GetName() + " under " + a_parent->GetGameObject()->GetName() +
                         ", which is being destroyed");
        return;
    }
    // The world pose is read before detaching, since these getters go through the old parent.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    DetachFromParent();
    AttachTo(a_parent, -1);
    // Take a root at x 5 put under an unturned, unscaled parent at x 3. Keeping the world pose
    // stores local x 2; otherwise local x stays 5 and the object jumps to world x 8.
    if (a_worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        m_localScale = m_parent ? Divide(scale, m_parent->GetLossyScale()) : scale;
    }
    // Both calls come last, so that whatever they run sees the finished move.
    World::Current().RefreshActive(*object);
    OnParentChanged();
}

Transform* Transform::GetRoot() {
    Transform* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return node;
}

// The walk begins at this transform, so it counts as a child of itself. SetParent still tests that
// case by name.
bool Transform::IsChildOf(const Transform& a_ancestor) const {
    for (const Transform* node = this; node; node = node->m_parent)
        if (node == &a_ancestor)
            return true;
    return false;
}

Transform* Transform::GetChild(int a_index) const {
    return a_index >= 0 && a_index < GetChildCount() ? m_children[a_index] : nullptr;
}

// Roots are counted among their scene's roots. An object with neither parent nor scene gives 0.
int Transform::GetSiblingIndex() const {
    if (m_parent) {
        const auto& siblings = m_parent->m_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const Scene* scene = GetGameObject()->GetScene();
    if (!scene)
        return 0;
    const auto& roots = scene->GetRootGameObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), GetGameObject()) - roots.begin());
}

// The parent is saved first because detaching clears it. The index counts places in the list
// without this object: in A, B, C, moving A to 1 gives B, A, C.
void Transform::SetSiblingIndex(int a_index) {
    Transform* parent = m_parent;
    DetachFromParent();
    AttachTo(parent, a_index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(-1);
}

// Searches direct children one path part at a time. Empty parts are skipped, so "/a//b" reads as
// "a/b", and an empty path gives this transform. The first child with a matching name is taken for
// good: if it lacks the next part, a later sibling of the same name is not tried.
Transform* Transform::Find(std::string_view a_path) const {
    const Transform* node = this;
    while (!a_path.empty()) {
        const std::size_t slash = a_path.find('/');
        const std::string_view name = a_path.substr(0, slash);
        a_path = slash == std::string_view::npos ? std::string_view{} : a_path.substr(slash + 1);
        if (name.empty())
            continue;
        const Transform* next = nullptr;
        for (const Transform* child : node->m_children)
            if (child->GetGameObject()->GetName() == name) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        node = next;
    }
    return const_cast<Transform*>(node);
}

Vector3 Transform::GetPosition() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& a_position) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(a_position) : a_position;
}

Quaternion Transform::GetRotation() const {
    // Normalizing at each level keeps rounding errors from growing with the depth of the tree.
    return m_parent ? (m_parent->GetRotation() * m_localRotation).Normalized() : m_localRotation;
}

// Solves parent * local = world for the local rotation. Quaternion::Inverse only flips signs,
// which is a true inverse for unit quaternions, hence the normalizing.
void Transform::SetRotation(const Quaternion& a_rotation) {
    m_localRotation =
        m_parent ? (Quaternion::Inverse(m_parent->GetRotation()) * a_rotation).Normalized() : a_rotation.Normalized();
}

Vector3 Transform::GetLossyScale() const {
    // The diagonal of the world matrix with the world rotation taken back out.
    const Matrix4x4 world = GetLocalToWorldMatrix();
    // With turned children under unevenly scaled parents the matrix also holds shear, which
    // reading only the diagonal drops.
    const Quaternion inverse = Quaternion::Inverse(GetRotation());
    const Vector3 x = inverse * world.MultiplyVector(Vector3::Right());
    const Vector3 y = inverse * world.MultiplyVector(Vector3::Up());
    const Vector3 z = inverse * world.MultiplyVector(Vector3::Forward());
    return {x.x, y.y, z.z};
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    return m_parent ? m_parent->GetLocalToWorldMatrix() * local : local;
}

// Scale, then rotation, then position, then the same in the parent. With scale 2, position 3 and
// no turn, x 1 becomes 5.
Vector3 Transform::TransformPoint(const Vector3& a_point) const {
    const Vector3 local = m_localRotation * Vector3::Scale(a_point, m_localScale) + m_localPosition;
    return m_parent ? m_parent->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse, outermost parent first: x 5 less position 3, divided by scale
// 2, is 1 again. An axis scaled by 0 comes back as 0.
Vector3 Transform::InverseTransformPoint(const Vector3& a_point) const {
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(a_point) : a_point;
    return Divide(Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

// Only rotation is undone, so the length is kept, unlike InverseTransformVector, which divides by
// scale as well.
Vector3 Transform::InverseTransformDirection(const Vector3& a_direction) const {
    return Quaternion::Inverse(GetRotation()) * a_direction;
}

// Positions are left out, since a vector is a difference between points and does not depend on
// where the transform stands.
Vector3 Transform::TransformVector(const Vector3& a_vector) const {
    const Vector3 local = m_localRotation * Vector3::Scale(a_vector, m_localScale);
    return m_parent ? m_parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& a_vector) const {
    const Vector3 inParent = m_parent ? m_parent->InverseTransformVector(a_vector) : a_vector;
    return Divide(Quaternion::Inverse(m_localRotation) * inParent, m_localScale);
}

void Transform::Translate(const Vector3& a_offset, ESpace a_space) {
    SetPosition(GetPosition() + (a_space == ESpace::Self ? TransformDirection(a_offset) : a_offset));
}

void Transform::Rotate(const Vector3& a_eulerDegrees, ESpace a_space) {
    const Quaternion turn = Quaternion::Euler(a_eulerDegrees);
    // The right-hand factor is applied first, so a turn on the right is about the object's own
    // axes and one on the left about the world's.
    if (a_space == ESpace::Self)
        SetLocalRotation(m_localRotation * turn);
    else
        SetRotation(turn * GetRotation());
}

void Transform::RotateAround(const Vector3& a_point, const Vector3& a_axis, float a_degrees) {
    const Quaternion turn = Quaternion::AngleAxis(a_degrees, a_axis);
    // The offset from the point is turned and added back, so the distance is kept: x 5 turned 180
    // degrees about y around x 2 lands at x -1.
    SetPosition(a_point + turn * (GetPosition() - a_point));
    SetRotation(turn * GetRotation());
}

void Transform::LookAt(const Vector3& a_target, const Vector3& a_up) {
    const Vector3 direction = a_target - GetPosition();
    // A target at this very position gives no direction, and LookRotation would answer identity,
    // so the present rotation is kept.
    if (direction.SqrMagnitude() > 0)
        SetRotation(Quaternion::LookRotation(direction, a_up));
}

// Takes over the pose, parent and children of a_old, and its exact place among the siblings. Root
// lists hold game objects, not transforms, so a root has no entry to swap here.
void Transform::TakePlaceOf(Transform& a_old) {
    m_localPosition = a_old.m_localPosition;
    m_localRotation = a_old.m_localRotation;
    m_localScale = a_old.m_localScale;
    m_parent = a_old.m_parent;
    m_children = std::move(a_old.m_children);
    // A moved-from vector has unspecified contents, and a_old must not go on listing children that
    // now point to this transform.
    a_old.m_children.clear();
    for (Transform* child : m_children)
        child->m_parent = this;
    if (m_parent)
        std::replace(m_parent->m_children.begin(), m_parent->m_children.end(), &a_old, this);
    a_old.m_parent = nullptr;
}

}  // namespace korvane
