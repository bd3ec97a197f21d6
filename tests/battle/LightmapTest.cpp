/*
 * Checks that a prefab can remember its baked lighting and put it back when it is shown in another
 * scene. Save copies the scene's lightmap names and the lightmap index and offset of the baked
 * renderers into the component; LoadLightmap installs those pictures and writes the values back to
 * the renderers. MapTools::SaveLightmaps does the same for a template file on disk, so instances
 * made from it later carry the snapshot. The scene's lightmaps are a global list, which the tests
 * set or clear before they rely on it.
 */
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "BattleFixture.h"
#include "ProjectFolder.h"
#include "battle/PrefabLightmapData.h"
#include "battle/tools/MapTools.h"
#include "engine/assets/TemplateAsset.h"

namespace korvane {
namespace {

// A room baked with two lightmaps: the floor and the lamp's bulb read them, the cupboard is lit live.
constexpr const char* kRoom = R"({"root": {"name": "Room",
  "components": [{"type": "PrefabLightmapData"}],
  "children": [
    {"name": "Floor", "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
      {"type": "MeshRenderer", "fields": {"lightmapIndex": 0, "lightmapScaleOffset": [0.5, 0.5, 0, 0.5]}}]},
    {"name": "Cupboard", "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]},
    {"name": "Lamp", "children": [{"name": "Bulb", "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
      {"type": "MeshRenderer", "fields": {"lightmapIndex": 1, "lightmapScaleOffset": [0.25, 0.25, 0.5, 0]}}]}]}
  ]}})";

// These tests read real files from a project folder through a loader of their own, which takes the
// place of the base fixture's loader in the world.
class Lightmaps : public test::BattleTest {
protected:
    Lightmaps() : project("lightmaps") {
        project.WritePicture("Light/room0.png", {200, 180, 150, 255});
        project.WritePicture("Light/room0dir.png", {128, 128, 255, 255});
        project.WritePicture("Light/room1.png", {90, 90, 120, 255});
        project.Write("Template/Room.template", kRoom);
        disk = std::make_unique<AssetLoader>(std::make_unique<FolderFileSource>(project.Assets()));
        disk->AttachToWorld();
        RegisterRenderAssets(*disk);
    }
    // The disk loader is destroyed right after this body, so the world is handed back to the base
    // fixture's loader first and is not left attached to one that is gone.
    ~Lightmaps() override { loader.AttachToWorld(); }

    // The request is held in keep, which has room for one at a time: the next Instantiate or
    // Picture lets go of the one before.
    GameObject* Instantiate(const std::string& a_path) {
        keep = disk->Load(a_path, AssetLoader::kTemplateKind);
        return keep->GetAsset<TemplateAsset>()->Instantiate();
    }
    // The texture is returned as a shared pointer, so it stays valid after keep moves on to
    // another request.
    std::shared_ptr<Texture> Picture(const std::string& a_path) {
        keep = disk->Load(a_path, TextureAsset::kAssetKind);
        return keep->GetAsset<TextureAsset>()->texture;
    }
    Renderer* RendererAt(GameObject* a_root, const char* a_path) {
        return a_root->GetTransform()->Find(a_path)->GetGameObject()->GetComponent<Renderer>();
    }

    // Declared before the loader, the folder is destroyed after it and so outlasts the object that
    // reads from it.
    test::ProjectFolder project;
    std::unique_ptr<AssetLoader> disk;
    std::shared_ptr<AssetRequest> keep;
};

TEST_F(Lightmaps, ASnapshotTakesTheBakedRenderersDepthFirstAndRestoresThemWithTheLightmaps) {
    // The order matters, since the renderers in kRoom refer to these entries by index: the floor
    // to 0 and the bulb to 1. Each entry is the colour picture followed by the direction picture,
    // which may be null.
    LightmapSettings::SetLightmaps(
        {{Picture("Light/room0.png"), Picture("Light/room0dir.png")}, {Picture("Light/room1.png"), nullptr}});
    GameObject* room = Instantiate("Template/Room");
    auto* data = room->GetComponent<PrefabLightmapData>();
    data->Save();
    ASSERT_EQ(data->textureData.size(), 2u);
    // The snapshot names the two pictures the other way round, direction first and colour second.
    // A missing direction is saved as an empty name.
    EXPECT_EQ(data->textureData[0], (LightmapTextureData{"Light/room0dir.png", "Light/room0.png"}));
    EXPECT_EQ(data->textureData[1], (LightmapTextureData{"", "Light/room1.png"}));
    ASSERT_EQ(data->rendererData.size(), 2u) << "the cupboard is lit live";
    // Children are visited in order and to their full depth, so the floor comes first and the
    // bulb, one level further down, second.
    EXPECT_EQ(data->rendererData[0].renderer.Get(), RendererAt(room, "Floor"));
    EXPECT_EQ(data->rendererData[1].renderer.Get(), RendererAt(room, "Lamp/Bulb"));
    EXPECT_EQ(data->rendererData[1].lightmapIndex, 1);

    // Shown elsewhere, the renderers have lost their baking; loading brings it back.
    for (const char* path : {"Floor", "Lamp/Bulb"})
        RendererAt(room, path)->SetLightmapIndex(-1);
    // The global list is emptied too, so whatever is found after loading can only have come from
    // the snapshot.
    LightmapSettings::Clear();
    data->LoadLightmap();
    EXPECT_EQ(RendererAt(room, "Floor")->GetLightmapIndex(), 0);
    EXPECT_EQ(RendererAt(room, "Lamp/Bulb")->GetLightmapIndex(), 1);
    EXPECT_EQ(RendererAt(room, "Lamp/Bulb")->GetLightmapScaleOffset().x, 0.25f);
    EXPECT_EQ(RendererAt(room, "Cupboard")->GetLightmapIndex(), -1);
    const auto& installed = LightmapSettings::GetLightmaps();
    ASSERT_EQ(installed.size(), 2u);
    EXPECT_EQ(installed[0].color->GetName(), "Light/room0.png");
    EXPECT_EQ(installed[0].direction->GetName(), "Light/room0dir.png");
    EXPECT_EQ(installed[1].direction, nullptr);

    // The index is written without a look at the list, which has two entries here and no number 3.
    data->ShowLightmap(3);
    EXPECT_EQ(RendererAt(room, "Floor")->GetLightmapIndex(), 3);
    data->ClearLightmap();
    EXPECT_TRUE(LightmapSettings::GetLightmaps().empty());
}

TEST_F(Lightmaps, WithoutSceneLightmapsASnapshotIsEmptyAndLoadingClearsTheScenes) {
    LightmapSettings::SetLightmaps({{Picture("Light/room1.png"), nullptr}});
    GameObject* room = Instantiate("Template/Room");
    auto* data = room->GetComponent<PrefabLightmapData>();
    // Loading replaces the scene's list with that of the snapshot, and this snapshot holds nothing
    // because Save has not been called.
    data->LoadLightmap();
    EXPECT_TRUE(LightmapSettings::GetLightmaps().empty()) << "an empty snapshot leaves no lightmaps";
    LightmapSettings::Clear();
    // The renderers of the room still carry indices 0 and 1, yet none is recorded, because an
    // index means nothing without a lightmap list to point into.
    data->Save();
    EXPECT_TRUE(data->textureData.empty());
    EXPECT_TRUE(data->rendererData.empty());
}

TEST_F(Lightmaps, ATemplateWithoutBakedRenderersStillInstallsItsLightmaps) {
    project.Write("Template/Sky.template", R"({"root": {"name": "Sky", "components": [{"type": "PrefabLightmapData",
        "fields": {"textureData": [{"lightmapNear": "", "lightmapFar": "Light/room1.png"}]}}]}})");
    // No renderer data is given in this template, so installing the pictures must not depend on
    // having renderers to restore.
    Instantiate("Template/Sky")->GetComponent<PrefabLightmapData>()->LoadLightmap();
    ASSERT_EQ(LightmapSettings::GetLightmaps().size(), 1u);
    EXPECT_EQ(LightmapSettings::GetLightmaps()[0].color->GetName(), "Light/room1.png");
}

TEST_F(Lightmaps, SavingLightmapsWritesTheSnapshotIntoTheTemplateWhichThenLoadsIt) {
    std::string summary;
    const auto written =
        MapTools::SaveLightmaps(*disk, project.Assets(), "Template/Room",
                                {{"Light/room0.png", "Light/room0dir.png"}, {"Light/room1.png", ""}}, &summary);
    EXPECT_EQ(written, project.Assets() / "Template/Room.template");
    EXPECT_EQ(summary, "2 lightmaps, 2 baked renderers");
    // The list was empty before the call. The tool needs the lightmaps in place for its snapshot
    // and must not leave them behind.
    EXPECT_TRUE(LightmapSettings::GetLightmaps().empty()) << "the scene's lightmaps are put back";
    EXPECT_EQ(project.FilesBeside("Template/Room.template"), 1u) << "no temporary file is left";
    const auto json = nlohmann::json::parse(project.Read("Template/Room.template"));
    // PrefabLightmapData is the first and only component of the root, hence index 0. Entry 1 of
    // its renderers is the bulb.
    const auto& fields = json["root"]["components"][0]["fields"];
    EXPECT_EQ(fields["textureData"][0]["lightmapFar"], "Light/room0.png");
    EXPECT_EQ(fields["rendererData"][1]["lightmapScaleOffset"], nlohmann::json({0.25, 0.25, 0.5, 0}));

    // A fresh instance from the rewritten file, its renderers unbaked, gets its light back.
    auto fresh = std::make_unique<AssetLoader>(std::make_unique<FolderFileSource>(project.Assets()));
    // The new loader is attached before the old one is replaced, because the assignment to disk
    // destroys the old loader while the world would still be using it.
    fresh->AttachToWorld();
    RegisterRenderAssets(*fresh);
    disk = std::move(fresh);
    GameObject* room = Instantiate("Template/Room");
    // The file still gives these renderers their indices, so they are reset to make sure that the
    // values checked come from the snapshot.
    for (const char* path : {"Floor", "Lamp/Bulb"})
        RendererAt(room, path)->SetLightmapIndex(-1);
    room->GetComponent<PrefabLightmapData>()->LoadLightmap();
    EXPECT_EQ(RendererAt(room, "Lamp/Bulb")->GetLightmapIndex(), 1);
    EXPECT_EQ(LightmapSettings::GetLightmaps().size(), 2u);
}

TEST_F(Lightmaps, ABakedRendererOfANestedTemplateIsRefusedAndTheFileKept) {
    project.Write("Template/Lamp.template", R"({"root": {"name": "Lamp", "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer", "fields": {"lightmapIndex": 0}}]}})");
    // The hall refers to the lamp by path, so its own file has no entry for the lamp's renderer
    // that a saved reference could point to.
    const std::string hall = R"({"root": {"name": "Hall", "components": [{"type": "PrefabLightmapData"}],
        "children": [{"template": "Template/Lamp"}]}})";
    project.Write("Template/Hall.template", hall);
    try {
        MapTools::SaveLightmaps(*disk, project.Assets(), "Template/Hall", {{"Light/room0.png", ""}});
        // This line is reached only if nothing was thrown, and it turns a silent success into a
        // failed test.
        ADD_FAILURE() << "a renderer the file cannot name was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("nested template"), std::string::npos) << error.what();
    }
    // The text is compared whole, so a refusal has to come before anything is written to the file.
    EXPECT_EQ(project.Read("Template/Hall.template"), hall);
    EXPECT_THROW(MapTools::SaveLightmaps(*disk, project.Assets(), "Template/Nowhere", {}), std::runtime_error);
}

}  // namespace
}  // namespace korvane
