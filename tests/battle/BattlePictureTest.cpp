/*
 * Renders one real frame of grass, bullet and unit into an off-screen texture and judges it by its
 * pixels. The fixture writes materials and templates into memory, sets out three tufts and points
 * the map's camera at them. The test then places the actors, runs frames so that the grass can
 * react, draws once and measures how much ground shows at two points.
 */
#include <filesystem>

#include "ArenaFixture.h"
#include "battle/ActorEntity.h"
#include "battle/BulletEntity.h"
#include "battle/GrassManager.h"
#include "battle/PlotGrass.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace korvane {
namespace {

// A battle drawn from above: a row of grass, a bullet inside the middle tuft, and a unit beside it.
class BattlePicture : public test::ArenaTest {
protected:
    BattlePicture() : graphics(world, device, &test::BattlePlatform()) {
        // The manager is reached through static calls and so outlasts a single test; it is set up
        // afresh here and again in the destructor.
        GrassManager::Init();
        files["Materials/grass.mat"] = R"({"shader": "Unlit", "properties": {"_Color": {"color": [0.1, 0.8, 0.2]}}})";
        files["Materials/red.mat"] = R"({"shader": "Unlit", "properties": {"_Color": {"color": [1, 0.1, 0.1]}}})";
        files["Materials/blue.mat"] = R"({"shader": "Unlit", "properties": {"_Color": {"color": [0.2, 0.3, 1]}}})";
        // Gives two components joined by a comma, without brackets, to be pasted into a components
        // array.
        const auto cube = [](const char* a_material) {
            return std::string(
                       R"({"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer", "fields": {"materials": [")") +
                   a_material + "\"]}}";
        };
        Template("Bullets/dot", "Dot",
                 R"("children": [{"name": "Body", "scale": [0.3, 0.3, 0.3], "components": [)" + cube("Materials/red") +
                     "]}]");
        Template("Role/hero", "Hero",
                 R"("components": [{"type": "PositionController"}], "children": [
            {"name": "model", "children": [{"name": "Body", "position": [0, 0.6, 0], "scale": [0.5, 1.2, 0.5],
              "components": [)" +
                     cube("Materials/blue") + "]}]}]");
        Template("Battle/indicator", "Indicator");
        Template("Plots/grass", "Grass",
                 R"("components": [{"type": "PlotGrass"}], "children": [
            {"name": "Blades", "scale": [0.9, 0.4, 0.9], "components": [)" +
                     cube("Materials/grass") + "]}]");
        for (int x = -1; x <= 1; ++x) {
            tufts.push_back(AssetManager::Get()->CreateObject("Plots/grass", AssetLoader::kTemplateKind, false));
            // Tufts stand at x -1, 0 and 1 and their blades are 0.9 wide, which leaves a gap of
            // 0.1 between neighbours.
            tufts.back()->GetGameObject()->GetTransform()->SetLocalPosition({static_cast<float>(x), 0, 0});
        }
        Transform* rig = map->cameraController->GetTransform();
        rig->SetLocalPosition({0, 6, -3});
        map->sceneCamera->GetTransform()->SetLocalEulerAngles({60, 0, 0});
        // The frames run by the test then draw nothing by themselves; the one picture comes from
        // an explicit DrawFrame.
        graphics.SetDrawEveryFrame(false);
        map->SetCaremaTargetTexture(target);
    }
    ~BattlePicture() override { GrassManager::Init(); }

    // The share of the pixels around a world point that show the ground behind.
    float Background(const Image& a_image, const Vector3& a_world) const {
        const Vector3 screen = map->sceneCamera->WorldToScreenPoint(a_world);
        int background = 0, all = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy, ++all) {
                // Screen points count y from the bottom and image rows count from the top, so the
                // row is height - 1 - y.
                const glm::u8vec4 pixel = a_image.GetPixel(static_cast<int>(screen.x) + dx,
                                                           a_image.GetHeight() - 1 - (static_cast<int>(screen.y) + dy));
                // Green alone decides, as the grass material is mostly green, at 0.8.
                background += pixel.g < 100;
            }
        return static_cast<float>(background) / static_cast<float>(all);
    }

    // Declared before graphics, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    RenderDevice device;
    Graphics graphics;
    std::vector<std::shared_ptr<AssetObj>> tufts;
    std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(320, 240, 24);
};

TEST_F(BattlePicture, GrassWithABulletInsideTurnsHalfTransparentAndTheOthersStayWhole) {
    auto bullet = std::make_shared<BulletEntity>();
    bullet->Init("Bullets/dot");
    // Without this flag the bullet reports that it is in no grass, and nothing would fade.
    bullet->bCheck = true;
    // Inside the middle tuft, which spans -0.45 to 0.45, and clear of its neighbours, which begin
    // at 0.55.
    bullet->UpdatePosition(0.1f, 0.2f, 0.1f);
    GrassManager::AddBlister(bullet);
    CombineSkin skin;
    skin.skeleton = "Role/hero";
    auto unit = std::make_shared<ActorEntity>();
    unit->Init(skin, true);
    unit->UpdatePositionImmediatery(2, 0, 0);
    // The same place as the target, so the unit has nowhere to walk during the frames below.
    unit->UpdatePosition(2, 0, 0);
    unit->UpdateRotation(1, 0, 0);
    Frames(20);
    graphics.DrawFrame();
    const Image picture = device.ReadPixels(target.get());
    // Saving the picture is only for looking at it; the checks do not depend on it.
    if (const char* folder = std::getenv("KORVANE_SHOTS"))
        picture.SavePng((std::filesystem::path(folder) / "battle-grass.png").string());
    // Of 25 pixels, at most 2 may show ground here, and at least 6 must at the middle tuft.
    EXPECT_LT(Background(picture, {-1, 0.2f, 0.3f}), 0.1f) << "the left tuft is whole";
    EXPECT_GT(Background(picture, {0, 0.2f, 0.35f}), 0.2f) << "the middle one lets the ground through";
    unit->Dispose();
    bullet->Dispose();
}

}  // namespace
}  // namespace korvane
