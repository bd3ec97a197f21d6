/*
 * Checks that a `BuildinSceneLoader` component opens a scene by its index in the scene list, with
 * the scene files served from memory. The load is deferred: the call returns with the old scene
 * still open, and the frames run afterwards put the new one in its place. A bad index goes through
 * the same frames and must end in one logged error.
 */
#include "host/BuildinSceneLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/MemoryFiles.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

TEST(BuildinSceneLoader, OpensTheSceneAtItsIndexInALaterFrameInPlaceOfTheOpenOnes) {
    std::map<std::string, std::string> files{
        {"Launch.scene", R"({"objects": [{"name": "launch"}]})"},
        {"Game.scene", R"({"objects": [{"name": "game"}]})"},
    };
    int reads = 0;
    World world;
    AssetLoader loader(std::make_unique<test::MemoryFiles>(&files, &reads));
    SceneManager scenes(world, loader);
    // Launch gets index 0 and Game index 1, so the 2 used further down is the first index past the
    // list.
    scenes.SetSceneList({"Launch", "Game"});
    scenes.LoadScene(0);
    GameObject* control = GameObject::Create("control");
    // The handle turns false once its object is destroyed, so it can still be tested after the
    // switch, when a raw pointer would dangle.
    const Handle<GameObject> launch(GameObject::Find("launch"));

    control->AddComponent<BuildinSceneLoader>()->Load(1);
    EXPECT_TRUE(launch) << "the load is not finished inside the call";
    for (int frame = 0; frame < 4; ++frame)
        world.RunFrame(0.01);
    EXPECT_FALSE(launch);
    ASSERT_NE(GameObject::Find("game"), nullptr);
    EXPECT_EQ(scenes.GetLoadedScenes().size(), 1u);

    // An index past the list is reported and leaves the game scene open.
    std::vector<std::string> errors;
    EngineLog::SetErrorSink([&](std::string_view a_text) { errors.emplace_back(a_text); });
    GameObject::Create("control")->AddComponent<BuildinSceneLoader>()->Load(2);
    for (int frame = 0; frame < 4; ++frame)
        world.RunFrame(0.01);
    // The sink refers to the local `errors`, so it must be removed before the test returns.
    EngineLog::SetErrorSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("build index"), std::string::npos) << errors[0];
    EXPECT_NE(GameObject::Find("game"), nullptr);
}

}  // namespace
}  // namespace korvane
