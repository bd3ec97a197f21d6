/*
 * Checks how components and transforms are looked up from a point in a small scene. The fixture
 * builds one tree whose root carries the only UserData, and the tests search it upward from a
 * leaf, downward by path or name, and upward with inactive objects let in or kept out. Calls with
 * a template argument and calls given a TypeInfo must agree. A last test covers narrowing an asset
 * to a sprite.
 */
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "core/UtilityLookup.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// root (UserData) / panel / list / item, and root / other / list / deep
class Lookups : public ::testing::Test {
protected:
    Lookups() {
        root = GameObject::Create("root");
        mark = root->AddComponent<UserData>();
        Transform* panel = GameObject::Create("panel", root->GetTransform())->GetTransform();
        Transform* list = GameObject::Create("list", panel)->GetTransform();
        item = GameObject::Create("item", list)->GetTransform();
        Transform* other = GameObject::Create("other", root->GetTransform())->GetTransform();
        // A second list hangs under other, so the name list is found in two branches and a search
        // has to back out of the first one.
        deep = GameObject::Create("deep", GameObject::Create("list", other)->GetTransform())->GetTransform();
    }

    World world;
    GameObject* root = nullptr;
    UserData* mark = nullptr;
    Transform* item = nullptr;
    Transform* deep = nullptr;
};

TEST_F(Lookups, OwnersAreFoundUpTheHierarchy) {
    EXPECT_EQ(Utility::FindComponentOwner<UserData>(item), mark);
    EXPECT_EQ(Utility::FindComponentOwner(item, TypeOf<UserData>()), mark);
    EXPECT_EQ(Utility::FindComponentOwner<UserData>(nullptr), nullptr);
    EXPECT_EQ(Utility::FindCompoent<UserData>(root, ""), mark);
    EXPECT_EQ(Utility::FindCompoent<Transform>(root, "panel/list/item"), item);
    EXPECT_EQ(Utility::FindCompoent<Transform>(root, "panel/none"), nullptr);
    EXPECT_EQ(Utility::FindCompoent<UserData>(nullptr, ""), nullptr);
}

TEST_F(Lookups, FindChildTriesThePathThenSearchesEachChildDepthFirst) {
    EXPECT_EQ(Utility::FindChild(root->GetTransform(), "panel/list/item"), item);
    EXPECT_EQ(Utility::FindChild(root->GetTransform(), "item"), item);
    // The root has no child named list, and panel/list holds no deep, so this path resolves only
    // once it is tried again from other.
    EXPECT_EQ(Utility::FindChild(root->GetTransform(), "list/deep"), deep);
    EXPECT_EQ(Utility::FindChild(root->GetTransform(), "nothing"), nullptr);
    EXPECT_EQ(Utility::FindChild(nullptr, "item"), nullptr);
}

TEST_F(Lookups, InactiveAncestorsCountOnlyWhenAsked) {
    // Only the root is switched off. The item is inactive through that ancestor alone, and the
    // UserData sits on the same root.
    root->SetActive(false);
    const Component* itemTransform = item;
    EXPECT_EQ(Utility::GetCompoentInParentEx<UserData>(itemTransform, false), nullptr);
    EXPECT_EQ(Utility::GetCompoentInParentEx<UserData>(itemTransform, true), mark);
    // By description, as scripts name the type.
    const TypeInfo& userData = TypeOf<UserData>();
    EXPECT_EQ(Utility::GetCompoentInParentEx(itemTransform, false, userData), nullptr);
    EXPECT_EQ(Utility::GetCompoentInParentEx(itemTransform, true, userData), mark);
    EXPECT_EQ(Utility::FindCompoent(root, "", userData), mark);
    EXPECT_EQ(Utility::FindCompoent(root, "panel/list/item", TypeOf<Transform>()), item);
    // The path resolves, but item carries no UserData, so the result is null even though the root
    // above it has one.
    EXPECT_EQ(Utility::FindCompoent(root, "panel/list/item", userData), nullptr);
    EXPECT_EQ(Utility::FindCompoent(nullptr, "", userData), nullptr);
}

TEST(TypeConversion, OnlyASpriteComesBackAsOne) {
    SpriteAsset sprite;
    TextAsset text("not a picture");
    EXPECT_EQ(Utility::TypeConversion(&sprite), &sprite);
    EXPECT_EQ(Utility::TypeConversion(&text), nullptr);
    EXPECT_EQ(Utility::TypeConversion(nullptr), nullptr);
}

}  // namespace
}  // namespace korvane
