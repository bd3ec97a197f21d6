/*
 * Checks how the process-wide asset manager creates, parks, hands out again and destroys instances
 * of templates and shared assets. The fixture feeds it from a map of file names to text and counts
 * the reads, so a test can tell a recycled instance from a newly loaded one. Tests create through
 * the manager, give back through DestroyObject, then look at pool state, parent and active flag.
 * Where an object has to be really gone, the world is stepped by a frame first.
 */
#include <gtest/gtest.h>

#include "MemoryFiles.h"
#include "core/AssetManager.h"
#include "core/CoreAssets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

constexpr const char* kTemplate = AssetLoader::kTemplateKind;

class AssetObjects : public ::testing::Test {
protected:
    // The loader is given the addresses of files and reads, which are declared before it and so
    // already exist here and outlive it.
    AssetObjects() : loader(std::make_unique<test::MemoryFiles>(&files, &reads)) {
        files["Box.template"] = R"({"root": {"name": "Box"}})";
        files["Icon.txt"] = "an icon";
        CoreAssets::SetLoader(&loader);
    }
    // The destructor body runs before members are destroyed, so the shared loader pointer is
    // cleared while the loader still exists.
    ~AssetObjects() override { CoreAssets::SetLoader(nullptr); }

    AssetManager& manager = *AssetManager::Get();
    World world;
    std::map<std::string, std::string> files;
    int reads = 0;
    AssetLoader loader;
};

TEST_F(AssetObjects, AReleasedInstanceIsParkedAndHandedOutAgainWithoutALoad) {
    const auto first = manager.CreateObject("Box", kTemplate, true);
    const auto second = manager.CreateObject("Box", kTemplate, true);
    ASSERT_NE(first->GetGameObject(), nullptr);
    EXPECT_NE(first->GetGameObject(), second->GetGameObject());
    EXPECT_EQ(first->PooledState, EPooledState::OutPool);

    GameObject* box = first->GetGameObject();
    manager.DestroyObject(first);
    EXPECT_EQ(first->PooledState, EPooledState::InPool);
    ASSERT_NE(manager.GetPoolObject(), nullptr);
    EXPECT_EQ(manager.GetPoolObject()->GetName(), "DefaultPool");
    EXPECT_EQ(box->GetTransform()->GetParent(), manager.GetPoolObject()->GetTransform());
    EXPECT_FALSE(box->GetActiveSelf());

    // Parked twice is parked once.
    manager.DestroyObject(first);
    // Taken after both releases, so the comparison below shows that the next create reads no file.
    const int readsBefore = reads;
    const auto third = manager.CreateObject("Box", kTemplate, true);
    EXPECT_EQ(third, first);
    EXPECT_EQ(third->GetGameObject(), box);
    // A recycled instance is handed out still inactive, and its user has to switch it on. A newly
    // loaded one starts active.
    EXPECT_FALSE(box->GetActiveSelf());
    EXPECT_EQ(reads, readsBefore);
    // Had the second release parked the instance again, this create would return it while third
    // still holds it.
    EXPECT_NE(manager.CreateObject("Box", kTemplate, true), first);
}

TEST_F(AssetObjects, AnInstanceDestroyedElsewhereIsNotParked) {
    const auto asset = manager.CreateObject("Box", kTemplate, true);
    // The object is condemned in the world before its handle is given back. Parking it would hand
    // a dying object to the next create, so the state has to stay OutPool.
    world.Destroy(asset->GetGameObject());
    manager.DestroyObject(asset);
    EXPECT_EQ(asset->PooledState, EPooledState::OutPool);
    world.RunFrame(0.02);
    EXPECT_NE(manager.CreateObject("Box", kTemplate, true), asset);
}

TEST_F(AssetObjects, AParkedInstanceThatDiedWithItsSceneIsReplaced) {
    Scene* level = world.CreateScene("Level");
    world.SetActiveScene(level);
    const auto asset = manager.CreateObject("Box", kTemplate, true);
    manager.DestroyObject(asset);
    // The pool object dies with this scene too, as the null below shows, so the manager must
    // notice both losses and build a new pool at the next release.
    world.UnloadScene(*level);
    world.RunFrame(0.02);
    EXPECT_EQ(manager.GetPoolObject(), nullptr);

    const auto again = manager.CreateObject("Box", kTemplate, true);
    ASSERT_NE(again->GetGameObject(), nullptr);
    EXPECT_TRUE(again->GetGameObject()->GetActiveSelf());
    manager.DestroyObject(again);
    EXPECT_NE(manager.GetPoolObject(), nullptr);
}

TEST_F(AssetObjects, ASharedAssetIsReleasedAndNothingInTheSceneIsDestroyed) {
    // An icon has no game object. The bystander shows that releasing such a handle destroys
    // nothing else in the scene.
    GameObject* bystander = GameObject::Create("Bystander");
    const auto icon = manager.CreateObject("Icon", TextAsset::kAssetKind, false);
    ASSERT_NE(dynamic_cast<TextAsset*>(icon->GetObj()), nullptr);
    EXPECT_EQ(icon->GetGameObject(), nullptr);
    EXPECT_EQ(loader.GetLoadedCount(), 1u);
    manager.DestroyObject(icon);
    world.RunFrame(0.02);
    EXPECT_EQ(loader.GetLoadedCount(), 0u);
    EXPECT_EQ(icon->GetObj(), nullptr);
    EXPECT_EQ(Handle<GameObject>(bystander).Get(), bystander);
}

TEST_F(AssetObjects, AnUnpooledInstanceIsDestroyedAndAMissingTemplateThrows) {
    const auto asset = manager.CreateObject("Box", kTemplate, false);
    // A Handle reads as null once its object is destroyed, where a raw pointer would dangle.
    const Handle<GameObject> box(asset->GetGameObject());
    manager.DestroyObject(asset);
    world.RunFrame(0.02);
    EXPECT_EQ(box.Get(), nullptr);
    EXPECT_THROW(manager.CreateObject("Nothing", kTemplate, false), AssetError);
}

TEST_F(AssetObjects, PoolCallbacksRefuseWrongStates) {
    AssetObj loose;
    // A new handle is Invalid, and both release and destroy leave it so. It has to be taken out
    // first; then one release parks it, a second changes nothing, and destroying it in the pool
    // makes it Invalid again.
    loose.OnReleaseToPool();
    EXPECT_EQ(loose.PooledState, EPooledState::Invalid);
    loose.OnDestroyInPool();
    EXPECT_EQ(loose.PooledState, EPooledState::Invalid);
    loose.OnGetFromPool();
    loose.OnReleaseToPool();
    loose.OnReleaseToPool();
    EXPECT_EQ(loose.PooledState, EPooledState::InPool);
    loose.OnDestroyInPool();
    EXPECT_EQ(loose.PooledState, EPooledState::Invalid);
}

TEST(AssetIds, GuidsCountUpByOneAcrossCallers) {
    // The counter belongs to the process and other tests may have moved it, so the next values are
    // compared with the first one drawn.
    const int first = AssetManager::Get()->GenGUID();
    EXPECT_GE(first, 1);
    EXPECT_EQ(AssetManager::Get()->GenGUID(), first + 1);
    EXPECT_EQ(AssetManager::Get()->GenGUID(), first + 2);
}

}  // namespace
}  // namespace korvane
