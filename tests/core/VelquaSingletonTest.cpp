/*
 * Follows a self-creating component through its whole life: the first GetInstance makes an object
 * named after the type under Boot, later calls return the same one, and after DestroySelf the next
 * call makes a fresh one.
 */
#include "core/VelquaSingleton.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"

namespace korvane {
namespace {

class Director final : public VelquaSingleton<Director> {
public:
    static constexpr const char* kTypeName = "Director";
    int inits = 0;
    int disposes = 0;
    // Static, because it is read after DestroySelf, when the instance should no longer be touched.
    static inline int disposedTotal = 0;

protected:
    void Init() override { ++inits; }
    void Dispose() override { ++disposedTotal; }
};

TEST(VelquaSingleton, MakesItsObjectOnceUnderBootAndForgetsItWhenDestroyed) {
    World world;
    GameObject* boot = GameObject::Create("Boot");
    Director* first = Director::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Director::GetInstance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(first->GetGameObject()->GetName(), "Director");
    EXPECT_EQ(first->GetTransform()->GetParent(), boot->GetTransform());
    EXPECT_EQ(boot->GetScene(), world.GetPersistentScene()) << "kept across scene changes";

    first->DestroySelf();
    EXPECT_EQ(Director::disposedTotal, 1);
    // The frame lets the destruction finish before a new instance is asked for.
    world.RunFrame(0.016);
    Director* second = Director::GetInstance();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(second->inits, 1);
}

}  // namespace
}  // namespace korvane
