/*
 * Exercises the grid that ties grass, map blocks and bullets to cells one unit wide, and the
 * vertex animation and fading of plots. GrassManager is used through static calls, and its state
 * is shared by the whole process, so the fixture resets it around each test. Grass and blocks are
 * created as components and looked up after a frame has run, by keys such as 5000_3000 that give
 * the cell in thousandths of a unit. Visible results, such as twinkling, fading and the frame
 * range of a clip, are read back from a renderer's property block.
 */
#include "ArenaFixture.h"
#include "battle/AnimatedMeshAnimator.h"
#include "battle/BlockPlot.h"
#include "battle/BulletEntity.h"
#include "battle/GrassManager.h"
#include "battle/ParticleSystemController.h"
#include "battle/PlotEnity.h"
#include "battle/PlotGrass.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace korvane {
namespace {

class Grass : public test::ArenaTest {
protected:
    Grass() {
        GrassManager::Init();
        Template("Bullets/dot", "Dot");
    }
    // Resetting on the way out as well keeps grass, blocks and bullets of this test from reaching
    // the next one through the shared manager.
    ~Grass() override { GrassManager::Init(); }

    // Positions are in whole units here, whereas lookups take thousandths. Callers run a frame
    // before they expect the grass to be found.
    PlotGrass* MakeGrass(float a_x, float a_z, int a_bind) {
        GameObject* object = GameObject::Create("Grass");
        object->GetTransform()->SetLocalPosition({a_x, 0, a_z});
        auto* grass = object->AddComponent<PlotGrass>();
        grass->bind = a_bind;
        return grass;
    }
    BlockPlot* MakeBlock(float a_x, float a_z) {
        GameObject* object = GameObject::Create("Block");
        object->GetTransform()->SetPosition({a_x, 0, a_z});
        return object->AddComponent<BlockPlot>();
    }
    // The caller has to keep the returned pointer. The manager skips a bullet once its last owner
    // lets go, so dropping the result would take the bullet out of the test.
    std::shared_ptr<BulletEntity> BulletAt(float a_x, float a_z) {
        auto bullet = std::make_shared<BulletEntity>();
        bullet->Init("Bullets/dot");
        bullet->bCheck = true;
        bullet->UpdatePosition(a_x, 0, a_z);
        GrassManager::AddBlister(bullet);
        return bullet;
    }
    // The block needs a Renderer on its object, since the pointer is used unchecked. A block that
    // does not twinkle reads as 0.
    static float Twinkle(const BlockPlot* a_block) {
        MaterialPropertyBlock block;
        a_block->GetComponent<Renderer>()->GetPropertyBlock(block);
        return block.GetFloat("_TwinkleSpeed");
    }
    // The numbers are raw fixed-point values in thousandths, so 5500 stands for 5.5 units. The x
    // and y given are the centre of the element, and its y is the z axis of the map.
    static QuadTree::QTreeElement Element(int a_x, int a_y, int a_width, int a_height, int a_type, int a_guid) {
        QuadTree::QTreeElement element;
        element.x = QMath::LFloat(true, a_x);
        element.y = QMath::LFloat(true, a_y);
        element.width = QMath::LFloat(true, a_width);
        element.height = QMath::LFloat(true, a_height);
        element.entityType = a_type;
        element.guid = a_guid;
        return element;
    }
};

TEST_F(Grass, CellsAreLookedUpByTheNearestWholeUnitWithHalvesAwayFromZero) {
    MakeGrass(1, -2, 5);
    MakeGrass(2, 0, 6);
    MakeGrass(2.5f, 7, 8);  // halves to even: cell 2000_7000
    Frames(1);
    struct Case {
        int x, z, bind;
    };
    // An actor at 1499, -1500 rounds to cell 1, -2, and one at 1500 goes up to cell 2. Grass
    // placed at 2.5 sits on cell 2 instead, so 3000, 7000 finds none. Zero is the answer for a
    // cell without grass.
    for (const Case& c : std::vector<Case>{
             {1499, -1500, 5}, {1500, 0, 6}, {1000, -2000, 5}, {-1000, 0, 0}, {2000, 7000, 8}, {3000, 7000, 0}})
        EXPECT_EQ(GrassManager::IsActorInGrass(c.x, c.z), c.bind) << c.x << ", " << c.z;
}

TEST_F(Grass, TheFirstGrassOnACellKeepsItAndADestroyedOneIsSkipped) {
    PlotGrass* first = MakeGrass(3, 3, 1);
    // A frame between the two makes the order certain: the first grass holds the cell before the
    // second one appears.
    Frames(1);
    MakeGrass(3, 3, 2);
    Frames(1);
    EXPECT_EQ(GrassManager::IsActorInGrass(3000, 3000), 1);
    // The second grass does not take over when the first is destroyed, so the cell answers 0
    // rather than 2.
    DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(GrassManager::IsActorInGrass(3000, 3000), 0) << "a destroyed grass answers for nothing";
    GrassManager::DestroyGrass("3000_3000");
    GrassManager::DestroyGrass("3000_3000");  // twice, or unknown: nothing
}

TEST_F(Grass, GrassTurnsHalfAndShakesWhileABulletIsStrictlyInsideTestedEverySecondFrame) {
    PlotGrass* grass = MakeGrass(4, 4, 1);
    Frames(1);
    // The grass at 4 reaches half a unit each way, from 3.5 to 4.5, and a bullet exactly on 4.5
    // does not count.
    auto edge = BulletAt(4.5f, 4);  // on the edge: outside
    // Two frames are sure to include one on which bullets are tested, whichever of the two it is.
    Frames(2);
    EXPECT_FALSE(grass->IsHalf());
    auto inside = BulletAt(4.2f, 3.8f);
    Frames(2);
    EXPECT_TRUE(grass->IsHalf());
    // In on one frame, out on the next: tested every second frame, the grass only ever sees one of
    // the two, and so never changes.
    std::vector<bool> seen;
    for (int frame = 0; frame < 8; ++frame) {
        inside->UpdatePosition(frame % 2 ? 4.2f : 9.0f, 0, 3.8f);
        Frames(1);
        seen.push_back(grass->IsHalf());
    }
    int flips = 0;
    for (size_t i = 1; i < seen.size(); ++i)
        flips += seen[i] != seen[i - 1];
    // Testing on every frame would give seven flips over these eight frames. One is allowed
    // because the grass starts out half and the test does not fix which frames are the tested
    // ones.
    EXPECT_LE(flips, 1) << "the state follows every frame";
    // The loop may have left the grass in either state, so the bullet is put back inside before
    // its disposal is tried.
    inside->UpdatePosition(4.2f, 0, 3.8f);
    Frames(2);
    EXPECT_TRUE(grass->IsHalf());

    inside->Dispose();  // a disposed bullet is skipped
    Frames(2);
    EXPECT_FALSE(grass->IsHalf());
    inside = BulletAt(4, 4);
    Frames(2);
    EXPECT_TRUE(grass->IsHalf());
    // This drops the last reference without calling Dispose, the other way in which a bullet can
    // leave.
    inside.reset();  // let go by the script: skipped too
    Frames(2);
    EXPECT_FALSE(grass->IsHalf());
    GrassManager::RemoveBlister(edge.get());
}

TEST_F(Grass, ABorderTwinklesOnItsEightCellsAndNotItsCentre) {
    std::map<std::pair<int, int>, BlockPlot*> blocks;
    for (int x = 0; x <= 2; ++x)
        for (int z = 0; z <= 2; ++z)
            blocks[{x, z}] = MakeBlock(static_cast<float>(x), static_cast<float>(z));
    // Twinkling is written to a renderer's property block, so the blocks need renderers before the
    // border is set.
    for (auto& [cell, block] : blocks)
        block->GetGameObject()->AddComponent<MeshRenderer>();
    Frames(1);
    GrassManager::SetBlockTwinkle(0, 2, 0, 2);
    for (auto& [cell, block] : blocks) {
        // The range 0 to 2 on both axes covers nine cells, and only 1, 1 lies off the border.
        EXPECT_EQ(Twinkle(block), (cell == std::pair{1, 1} ? 0.0f : 5.0f)) << cell.first << ", " << cell.second;
    }
    GrassManager::SetBlockTwinkle("0_0", false);
    EXPECT_EQ(Twinkle(blocks[{0, 0}]), 0);
}

TEST_F(Grass, ObstaclesBindTheBlocksOfTheCellsTheyCover) {
    for (float x : {5.0f, 6.0f, 7.0f})
        MakeBlock(x, 3);
    MakeBlock(9, 9);
    Frames(1);
    // Centred on 5.5 and 2 wide, the obstacle spans 4.5 to 6.5, which covers cells 5 and 6 and
    // stops short of 7.
    GrassManager::BindNodeToBlock(Element(5500, 3000, 2000, 1000, 2, 17));
    EXPECT_EQ(GrassManager::GetBlock("5000_3000")->bindPlot, 17);
    EXPECT_EQ(GrassManager::GetBlock("6000_3000")->bindType, 2);
    EXPECT_EQ(GrassManager::GetBlock("7000_3000")->bindPlot, 0);
    GrassManager::BindNodeToBlock(Element(9000, 9000, 1000, 1000, 2, 18));
    EXPECT_EQ(GrassManager::GetBlock("9000_9000")->bindPlot, 18);
    // At 3 units wide this would span 5.5 to 8.5 and take cell 6 too, but type 1 binds just the
    // cell at its centre, so cell 6 keeps 17.
    GrassManager::BindNodeToBlock(Element(7000, 3000, 3000, 3000, 1, 19));  // destructible: its own cell
    EXPECT_EQ(GrassManager::GetBlock("7000_3000")->bindPlot, 19);
    EXPECT_EQ(GrassManager::GetBlock("6000_3000")->bindPlot, 17);
    GrassManager::BindNodeToBlock(Element(40000, 0, 1000, 1000, 1, 20));  // no block there: skipped

    GrassManager::DestroyBlock("6000_3000");
    Frames(1);
    EXPECT_NE(GrassManager::GetBlock("6000_3000"), nullptr) << "bound to an indestructible obstacle";
    // Its binding is of type 1, which does not protect the block as type 2 does for cell 6. The
    // repeated call finds it already on its way out and changes nothing.
    GrassManager::DestroyBlock("7000_3000");
    GrassManager::DestroyBlock("7000_3000");
    Frames(1);
    EXPECT_EQ(GrassManager::GetBlock("7000_3000"), nullptr);
}

TEST_F(Grass, ASeenBlockBurstsForASecondAndGivesItsBurstBackOnce) {
    RegisterParticleTypes();
    // Twelve chips thrown forward at once.
    Template(BlockPlot::kBoomPath, "Boom", R"("components": [{"type": "ParticleSystemController"},
        {"type": "ParticleSystem", "fields": {"playOnAwake": false, "looping": false, "startSpeed": {"min": 2, "max": 2},
         "shape": {"enabled": false}, "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]}}}])");
    BlockPlot* block = MakeBlock(1, 1);
    block->GetGameObject()->AddComponent<MeshRenderer>();
    Frames(1);
    // The block is marked as seen before it is destroyed, which is the case in which a burst is
    // played.
    block->OnBecameVisible();
    // A handle turns false when its object is destroyed, so it can be asked later whether the
    // block is gone, which a raw pointer could not tell.
    const Handle<GameObject> object = block->GetGameObject();
    GrassManager::DestroyBlock("1000_1000");
    block->Dispose();  // a second time: nothing more
    EXPECT_FALSE(block->GetComponent<Renderer>()->GetEnabled());
    // The burst hangs under the block while it plays. It has to be moved out before the block
    // goes, or it would be destroyed along with its parent.
    Transform* boom = object->GetTransform()->GetChild(0);
    ASSERT_NE(boom, nullptr);
    auto* chips = boom->GetGameObject()->GetComponent<ParticleSystem>();
    Frames(30);
    EXPECT_TRUE(object) << "half a second in";
    ASSERT_EQ(chips->GetParticleCount(), 12) << "the burst played";
    // The chips leave at 2 units a second, so half a second puts them 1 unit along z; the
    // tolerance allows for a frame more or less.
    for (const ParticleState& chip : chips->GetParticles())
        EXPECT_TRUE(test::Near(chip.position, {0, 0, 1}, 0.02f)) << "2 units a second for half a second";
    // Sixty-one frames in all take it just past the full second.
    Frames(31);
    EXPECT_FALSE(object) << "a second later the block is gone";
    EXPECT_TRUE(boom != nullptr && AssetManager::Get()->GetPoolObject() != nullptr);
    // Asking the pool for the same template must return the very transform that hung under the
    // block, which proves that it was parked and not destroyed.
    EXPECT_EQ(AssetManager::Get()
                  ->CreateObject(BlockPlot::kBoomPath, AssetLoader::kTemplateKind, true)
                  ->GetGameObject()
                  ->GetTransform(),
              boom)
        << "the burst was parked in its pool";
}

// A plot whose mesh is baked vertex animation fades and plays through its own property block;
// the shared material is never written.
TEST_F(Grass, ABakedPlotFadesAndPlaysThroughItsBlockAndAnUnknownClipChangesNothing) {
    GameObject* object = GameObject::Create("Tree");
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto* controller = object->AddComponent<MaterialPropertyBlockController>();
    auto* baked = object->AddComponent<AnimatedMeshAnimator>();
    auto* plot = object->AddComponent<PlotEnity>();
    // Frame ranges include both ends, so 30 to 44 is 15 frames. Two clips share the name shake to
    // show that the earlier one is chosen.
    baked->Setup({{"idle", 0, 29, 30}, {"shake", 30, 44, 15}, {"shake", 50, 60, 11}}, controller);
    Frames(1);
    // A fresh block is filled from the renderer on each call, so the checks see what was really
    // applied and not a stale copy.
    const auto property = [renderer](const char* a_name) {
        MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat(a_name);
    };

    plot->UpdatePlotAlpha(0.5f);
    EXPECT_FLOAT_EQ(property("_Transparency"), 0.5f) << "through the animator's block";
    plot->PlayAnimation("shake");  // a plot plays its animator, which this one has not: nothing happens
    EXPECT_FALSE(baked->IsPlaying());

    baked->Play("shake", 0.25f);
    EXPECT_TRUE(baked->IsPlaying());
    EXPECT_FLOAT_EQ(property("_StartFrame"), 30) << "the first clip of that name";
    EXPECT_FLOAT_EQ(property("_EndFrame"), 44);
    EXPECT_FLOAT_EQ(property("_FrameCount"), 15);
    EXPECT_FLOAT_EQ(property("_OffsetSeconds"), 0.25f);
    // Play changes the clip's properties and leaves the others in the block alone, so a plot can
    // fade and animate at the same time.
    EXPECT_FLOAT_EQ(property("_Transparency"), 0.5f) << "the fade stays";

    baked->Play("wave", 1);
    EXPECT_FLOAT_EQ(property("_StartFrame"), 30) << "an unknown clip changes nothing";
    EXPECT_FLOAT_EQ(property("_OffsetSeconds"), 0.25f);
    EXPECT_TRUE(baked->IsPlaying());

    baked->Stop();
    EXPECT_FALSE(baked->IsPlaying());
    // Stopping leaves a range of one frame, 29 to 29, which here is the last frame of idle.
    EXPECT_FLOAT_EQ(property("_StartFrame"), 29);
    EXPECT_FLOAT_EQ(property("_EndFrame"), 29);
    EXPECT_FLOAT_EQ(property("_FrameCount"), 1);
}

// A template sets up the clips and the block controller as `Setup` does.
TEST_F(Grass, ATemplateSetsUpTheBakedClipsAndTheirController) {
    Template("Plots/tree", "Tree", R"("components": [{"type": "MeshRenderer"},
        {"type": "MaterialPropertyBlockController", "id": "block"},
        {"type": "AnimatedMeshAnimator", "fields": {"PropertyBlockController": {"ref": "block"},
          "FrameInformations": [{"Name": "idle", "StartFrame": 0, "EndFrame": 29, "FrameCount": 30},
                                {"Name": "shake", "StartFrame": 30, "EndFrame": 44, "FrameCount": 15}]}}])");
    const auto tree = AssetManager::Get()->CreateObject("Plots/tree", AssetLoader::kTemplateKind, false);
    GameObject* object = tree->GetGameObject();
    auto* baked = object->GetComponent<AnimatedMeshAnimator>();
    ASSERT_NE(baked, nullptr);
    ASSERT_EQ(baked->FrameInformations.size(), 2u);
    EXPECT_EQ(baked->FrameInformations[1].Name, "shake");
    // The ref in the template names the id given to the sibling component, and it must resolve to
    // the one on this instance.
    EXPECT_EQ(baked->PropertyBlockController.Get(), object->GetComponent<MaterialPropertyBlockController>());
    baked->Play("shake", 0);
    MaterialPropertyBlock block;
    object->GetComponent<Renderer>()->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_EndFrame"), 44);
    EXPECT_TRUE(baked->IsPlaying());
    AssetManager::Get()->DestroyObject(tree);
}

}  // namespace
}  // namespace korvane
