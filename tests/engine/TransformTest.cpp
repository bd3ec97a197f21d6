/*
 * Checks the transform tree: how places combine along parents, how links and sibling order change,
 * and how active state and component searches follow the tree. The fixture keeps a world alive,
 * and objects created by static calls become roots of its active scene unless a parent is given.
 * Expected places are worked out by hand and compared through ExpectNear, since rotations leave
 * small rounding errors.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

void ExpectNear(const Vector3& a_actual, const Vector3& a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, 1e-4f);
    EXPECT_NEAR(a_actual.y, a_expected.y, 1e-4f);
    EXPECT_NEAR(a_actual.z, a_expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
protected:
    World world;
};

TEST_F(Transforms, ChildPlacesFollowTheParentsScaleRotationAndPosition) {
    Transform* parent = GameObject::Create("p")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 3, 4});
    Transform* child = GameObject::Create("c", parent)->GetTransform();
    child->SetLocalPosition({1, 0, 0});
    // (1,0,0) scaled to (2,0,0), turned right a quarter to (0,0,-2), moved to x 10.
    ExpectNear(child->GetPosition(), {10, 0, -2});
    ExpectNear(child->InverseTransformPoint(child->GetPosition()), {0, 0, 0});
    ExpectNear(parent->InverseTransformPoint({10, 0, -2}), {1, 0, 0});
    ExpectNear(child->GetLossyScale(), {2, 3, 4});
    // The quarter turn about y carries forward onto right, and the child inherits it.
    ExpectNear(child->GetForward(), Vector3::Right());
    // A vector is scaled and turned but not moved: (1,1,1) becomes (2,3,4), then (4,3,-2), without
    // the parent's x of 10.
    ExpectNear(parent->TransformVector({1, 1, 1}), {4, 3, -2});
    ExpectNear(parent->GetLocalToWorldMatrix().MultiplyPoint3x4({1, 0, 0}), {10, 0, -2});

    // The setters without "Local" take world values, so the parent's scale, turn and offset must
    // be undone before storing.
    child->SetPosition({0, 5, 0});
    ExpectNear(child->GetPosition(), {0, 5, 0});
    child->SetRotation(Quaternion::Identity());
    ExpectNear(child->GetForward(), Vector3::Forward());
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlaceUnlessToldNot) {
    Transform* parent = GameObject::Create("p")->GetTransform();
    parent->SetLocalPosition({5, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("c")->GetTransform();
    child->SetLocalPosition({1, 2, 3});
    // Keeping the world place means new local values. Taking off the parent's x of 5 gives
    // (-4,2,3), turning back a quarter about z gives (2,4,3), and halving gives a local position
    // of (1,2,1.5); the local scale becomes 0.5.
    child->SetParent(parent);
    ExpectNear(child->GetPosition(), {1, 2, 3});
    ExpectNear(child->GetLossyScale(), {1, 1, 1});
    ExpectNear(child->GetRotation() * Vector3::Up(), Vector3::Up());
    child->SetParent(nullptr, false);
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(child->GetGameObject()->GetScene(), world.GetActiveScene());
}

TEST_F(Transforms, SiblingOrderFindAndCyclesAreHandled) {
    test::CapturedErrors errors;
    Transform* root = GameObject::Create("root")->GetTransform();
    Transform* a = GameObject::Create("a", root)->GetTransform();
    Transform* b = GameObject::Create("b", root)->GetTransform();
    Transform* c = GameObject::Create("c", b)->GetTransform();
    EXPECT_EQ(root->Find("b/c"), c);
    // An object c exists, but under b, so a path has to match at each level.
    EXPECT_EQ(root->Find("a/c"), nullptr);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), a);
    // An index past the end yields null.
    EXPECT_EQ(root->GetChild(5), nullptr);

    // c lies below b, which lies below root, so this link would close a loop. It is refused with a
    // logged error, and root stays without a parent.
    root->SetParent(c);
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_TRUE(errors.Contains("descendant"));

    Transform* other = GameObject::Create("other")->GetTransform();
    // Roots have sibling indexes too, counted within their scene: root is 0 and other is 1.
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(world.GetActiveScene()->GetRootGameObjects().front(), other->GetGameObject());
}

TEST_F(Transforms, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject* top = GameObject::Create("top");
    GameObject* middle = GameObject::Create("middle", top->GetTransform());
    GameObject* leaf = GameObject::Create("leaf", middle->GetTransform());
    middle->SetActive(false);
    EXPECT_FALSE(leaf->GetActiveInHierarchy());
    EXPECT_TRUE(leaf->GetActiveSelf());
    EXPECT_EQ(GameObject::Find("leaf"), nullptr);
    // Moving out from under the inactive middle object makes leaf active again, as its own flag
    // was never cleared.
    leaf->GetTransform()->SetParent(top->GetTransform());
    EXPECT_TRUE(leaf->GetActiveInHierarchy());
    top->SetActive(false);
    EXPECT_FALSE(leaf->GetActiveInHierarchy());
    top->SetActive(true);
    EXPECT_EQ(GameObject::Find("top/leaf"), leaf);
}

class Marker : public Component {
public:
    static constexpr const char* kTypeName = "TestMarker";
};

TEST_F(Transforms, ComponentSearchesWalkTheTreeAndSkipInactiveObjectsUnlessAsked) {
    GameObject* top = GameObject::Create("top");
    GameObject* hidden = GameObject::Create("hidden", top->GetTransform());
    GameObject* deep = GameObject::Create("deep", hidden->GetTransform());
    GameObject* shown = GameObject::Create("shown", top->GetTransform());
    auto* inDeep = deep->AddComponent<Marker>();
    auto* inShown = shown->AddComponent<Marker>();
    hidden->SetActive(false);
    EXPECT_EQ(top->GetComponentInChildren<Marker>(), inShown);
    // The search goes depth first: deep, two levels down under the earlier child, is found before
    // shown, which is a direct child.
    EXPECT_EQ(top->GetComponentInChildren<Marker>(true), inDeep);
    EXPECT_EQ(top->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(top->GetComponentsInChildren<Marker>(true).size(), 2u);
    auto* inTop = top->AddComponent<Marker>();
    // The upward search begins at the object itself. By default deep is passed over, being
    // inactive through hidden, and the walk ends at top; when inactive objects are included,
    // deep's own marker is the first match.
    EXPECT_EQ(deep->GetComponentInParent<Marker>(), inTop);
    EXPECT_EQ(deep->GetComponentInParent<Marker>(true), inDeep);
    EXPECT_EQ(shown->GetComponentInParent<Marker>(), inShown);
}

/// A transform of its own kind takes the place of the plain one with all its links.
class WideTransform : public Transform {
public:
    static constexpr const char* kTypeName = "TestWideTransform";
};

TEST_F(Transforms, ASpecialisedTransformReplacesThePlainOneInPlace) {
    GameObject* parent = GameObject::Create("p");
    GameObject* object = GameObject::Create("o", parent->GetTransform());
    GameObject* child = GameObject::Create("c", object->GetTransform());
    object->GetTransform()->SetLocalPosition({1, 2, 3});
    const Handle<Transform> old(object->GetTransform());
    // Adding a transform type swaps out the existing one. The parent and child links and the local
    // position move to the new component, while the old one is destroyed, so Transform pointers
    // taken earlier must be fetched again.
    auto* wide = object->AddComponent<WideTransform>();
    EXPECT_EQ(object->GetTransform(), wide);
    EXPECT_FALSE(old);
    EXPECT_EQ(wide->GetParent(), parent->GetTransform());
    EXPECT_EQ(parent->GetTransform()->GetChild(0), wide);
    EXPECT_EQ(child->GetTransform()->GetParent(), wide);
    ExpectNear(wide->GetLocalPosition(), {1, 2, 3});
    // A count of one shows that the plain transform was not left beside the new one.
    EXPECT_EQ(object->GetComponents().size(), 1u);
}

}  // namespace
}  // namespace korvane
