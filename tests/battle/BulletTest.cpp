#include "ArenaFixture.h"
#include "base/ErrorLog.h"
#include "battle/BulletCurve.h"
#include "battle/BulletEntity.h"
#include "battle/ChildEntity.h"
#include "core/RootSettings.h"
#include "engine/render/Material.h"

namespace korvane {
namespace {

// Stands in for the root component: it gathers the frame time in `tick` and resets it once it has
// reached 0.02 s, in its frame step, which runs before the flights'.
class TestRoot final : public Component, public RootSettings {
public:
    static constexpr const char* kTypeName = "TestRoot";
    // Registers itself as the current settings and clears them when destroyed, so flights find
    // this root for as long as it lives.
    TestRoot() { RootSettings::SetCurrent(this); }
    ~TestRoot() override { RootSettings::SetCurrent(nullptr); }
    void Update() override {
        // At 60 frames a second the tick reads 0.0167 after one frame, and the second brings it to
        // 0.0333, past 0.02, so it is reset on every second frame.
        tick += World::Current().GetTime().GetDeltaTime();
        if (tick >= 0.02f)
            tick = 0;
    }
};

constexpr const char* kArrowController = R"({
  "parameters": [{"name": "speed", "type": "float"}],
  "layers": [{"states": [{"name": "Fly", "clip": {"length": 1, "loop": true}}, {"name": "Hit"}]}]})";

class Bullets : public test::ArenaTest {
protected:
    Bullets() {
        files["Materials/arrow.mat"] = R"({"shader": "Unlit"})";
        files["Anim/arrow.controller"] = kArrowController;
        Template("Bullets/arrow", "Arrow",
                 R"("components": [{"type": "Animator", "fields": {"runtimeAnimatorController": "Anim/arrow"}},
                                   {"type": "ChildEntity", "fields": {"prefab": {"ref": "tail"}}}],
                    "children": [
                      {"name": "Body", "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                        {"type": "MeshRenderer", "fields": {"materials": ["Materials/arrow"]}}]},
                      {"name": "Tail", "id": "tail", "components": [{"type": "MeshFilter", "fields": {"mesh": "Quad"}},
                        {"type": "MeshRenderer", "fields": {"materials": ["Materials/arrow"]}},
                        {"type": "Animator", "fields": {"runtimeAnimatorController": "Anim/arrow"}}]}])");
        root = GameObject::Create("Root")->AddComponent<TestRoot>();
        // Flights follow the frame time unless a test switches client mode on.
        root->isClientMode = false;
    }

    Transform* Graph(const BulletEntity& a_bullet) const { return a_bullet.GetGraph()->GetTransform(); }
    std::vector<float> DepthValues(const BulletEntity& a_bullet) const {
        std::vector<float> values;
        // Inactive objects are included, so a hidden part still counts. The arrow has two
        // renderers with one material each, which gives two values: the body's, then the tail's.
        for (Renderer* renderer : a_bullet.GetGraph()->GetComponentsInChildren<Renderer>(true))
            for (const auto& material : renderer->GetMaterials())
                values.push_back(material->GetFloat("_ZTestAddValue"));
        return values;
    }

    TestRoot* root = nullptr;
};

TEST_F(Bullets, ABulletStandsUnderTheBulletRootAndReportsNothingOfGrassUntilAskedTo) {
    BulletEntity bullet;
    bullet.Init("Bullets/arrow");
    ASSERT_TRUE(bullet.IsInitialized());
    EXPECT_EQ(Graph(bullet)->GetParent(), Child("Bullets"));
    bullet.UpdatePosition(1, 0, 1);
    EXPECT_FALSE(bullet.IsInGrass(0, 2, 0, 2)) << "bCheck starts false";
    bullet.bCheck = true;
    EXPECT_TRUE(bullet.IsInGrass(0, 2, 0, 2));
    // The bullet stands at x 1, exactly on the lower limit, and the comparison is strict.
    EXPECT_FALSE(bullet.IsInGrass(1, 2, 0, 2)) << "an edge is outside";
    bullet.bHideGrass = true;
    EXPECT_FALSE(bullet.IsInGrass(0, 2, 0, 2)) << "a hiding bullet leaves the grass as it is";
    EXPECT_FALSE(bullet.GetGraph()->GetActiveSelf()) << "and hides itself";
    bullet.SetActive(true);
    EXPECT_TRUE(bullet.GetGraph()->GetActiveSelf());

    // The arguments are a direction in x and z, not an angle: (1, 0) points along +x, a yaw of 90
    // degrees.
    bullet.UpdateRotation(1, 0);
    EXPECT_NEAR(Graph(bullet)->GetEulerAngles().y, 90, 1e-3);
    bullet.PlayAnimation(2.5f);
    EXPECT_EQ(bullet.GetGraph()->GetComponent<Animator>()->GetFloat("speed"), 2.5f);
    bullet.PlayAnimation("Hit");
    EXPECT_EQ(bullet.GetGraph()->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name, "Hit");
    bullet.PlayChildAnimation("Hit");
    bullet.SetChildAnimStatus(0.5f);
    Animator* tail = Graph(bullet)->Find("Tail")->GetGameObject()->GetComponent<Animator>();
    EXPECT_EQ(tail->GetCurrentAnimatorStateInfo(0).name, "Hit") << "reached before the bullet's first frame";
    EXPECT_EQ(tail->GetSpeed(), 0.5f);
    bullet.SetChildActive(false);
    // Only the tail's renderer is switched off, so its object stays active and the body goes on
    // being drawn.
    EXPECT_FALSE(tail->GetComponent<MeshRenderer>()->GetEnabled());
    EXPECT_TRUE(Graph(bullet)->Find("Body")->GetGameObject()->GetComponent<MeshRenderer>()->GetEnabled());
}

TEST_F(Bullets, APerspectiveShowsThePlotHalfTransparentWhileTheBulletIsIn) {
    BulletEntity bullet;
    bullet.Init("Bullets/arrow");
    // The arguments start with the plot's number and whether the bullet is in. With false the
    // bullet is hidden and the plot fully opaque.
    bullet.SetPerspective(1, false, 0, 0);
    EXPECT_FALSE(bullet.GetGraph()->GetActiveSelf());
    MaterialPropertyBlock block;
    map->GetPlot(1)->GetComponent<MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Transparency"), 1.0f);
    bullet.SetPerspective(1, true, 0, 0);
    map->GetPlot(1)->GetComponent<MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Transparency"), 0.5f);
    // No plot has this number, so the call only has to return.
    bullet.SetPerspective(77, true, 0, 0);
}

TEST_F(Bullets, AShotBehindFliesOutOverTheBorderAndComesBackInToLandOnItsEnd) {
    BulletEntity bullet;
    bullet.Init("Bullets/arrow");
    bullet.InitCurve(-4, 4, -9, 9);
    // The end at z 2 lies behind a start at z 5 for a flight along +z, so the first aim is the
    // range ahead: 5 + 10 = 15. The control point is halfway, at z 10, raised by 6.
    bullet.BeginCurve(1, {0, 0, 5}, {0, 0, 2}, 1.0f, 10);
    BulletCurve* curve = bullet.GetCurve();
    EXPECT_TRUE(test::Near(curve->m_target, {0, 0, 15}));
    EXPECT_TRUE(test::Near(curve->m_center, {0, 6, 10}));
    EXPECT_TRUE(test::Near(Graph(bullet)->GetLocalPosition(), {0, 0, 5}));

    int frames = 0;
    // With the control point halfway, z grows evenly as 5 + 10t and reaches 9.5 after about 27
    // frames. That is half a unit beyond the border of 9, and the turn comes on the frame after.
    while (Graph(bullet)->GetLocalPosition().z < 9.5f && frames < 100) {
        Frames(1);
        ++frames;
        EXPECT_TRUE(test::Near(curve->m_target, {0, 0, 15})) << "still on the way out, frame " << frames;
    }
    const float fraction = curve->m_runTime / curve->m_remainTime;
    Frames(1);
    // The second leg is the same length laid so that it finishes on the real end: 2 - 10 = -8,
    // with its control point halfway at z -3.
    EXPECT_TRUE(test::Near(curve->m_start, {0, 0, -8}));
    EXPECT_TRUE(test::Near(curve->m_center, {0, 6, -3}));
    EXPECT_TRUE(test::Near(curve->m_target, {0, 0, 2}));
    const float now = curve->m_runTime / curve->m_remainTime;
    // Time is not restarted at the turn. With about 0.47 of it gone the bullet reappears around z
    // -3.3 and not at the new start.
    EXPECT_GT(now, fraction) << "the flight goes on at the same share of its time";
    EXPECT_TRUE(test::Near(Graph(bullet)->GetLocalPosition(),
                           BulletCurve::GetBezierPoint(now, {0, 0, -8}, {0, 6, -3}, {0, 0, 2})));
    Frames(80);
    EXPECT_EQ(Graph(bullet)->GetLocalPosition(), (Vector3{0, 0, 2})) << "exactly on its end";
    EXPECT_FALSE(curve->IsFlying());
}

TEST_F(Bullets, TheCurveAimsAheadOnlyForEndsStrictlyBehindAndRisesByItsRange) {
    BulletEntity bullet;
    bullet.Init("Bullets/arrow");
    bullet.InitCurve(-10, 10, -10, 10);
    // Each row gives direction, start, end and range, then the expected aim and rise. The second
    // aims at 3 + 4 = 7 along +x, so its control point is (5, 6, 1). A range of 1 rises by 2, and
    // the ranges from 2 up by 6.
    const struct {
        int dir;
        Vector3 start, end;
        int range;
        Vector3 target;
        float rise;
    } cases[] = {
        {2, {3, 0, 1}, {3, 0, 6}, 4, {3, 0, 6}, 6},    // +x, end level with the start: flies to its end
        {2, {3, 0, 1}, {1, 0, 1}, 4, {7, 0, 1}, 6},    // +x, end behind
        {3, {0, 0, 2}, {0, 0, 5}, 1, {0, 0, 1}, 2},    // -z, end behind, a short range rises by 2
        {4, {-1, 0, 0}, {2, 0, 0}, 2, {-3, 0, 0}, 6},  // -x, end behind, range 2 rises by 6
        {1, {0, 0, 0}, {0, 0, 3}, 1, {0, 0, 3}, 2},    // +z, end ahead
        {7, {0, 0, 4}, {0, 0, 1}, 3, {0, 0, 1}, 6},    // no such direction: straight to the end
    };
    // One bullet serves all the rows, so BeginCurve must also replace a flight that is still under
    // way.
    for (const auto& test : cases) {
        bullet.BeginCurve(test.dir, test.start, test.end, 1, test.range);
        const BulletCurve* curve = bullet.GetCurve();
        EXPECT_TRUE(test::Near(curve->m_target, test.target)) << "dir " << test.dir;
        EXPECT_TRUE(test::Near(curve->m_center, (test.start + test.target) * 0.5f + Vector3{0, test.rise, 0}))
            << "dir " << test.dir;
    }
}

TEST_F(Bullets, InClientModeAFlightAdvancesOnlyOnTheFramesTheRootResetItsTick) {
    root->isClientMode = true;
    BulletEntity bullet;
    bullet.Init("Bullets/arrow");
    bullet.InitCurve(-10, 10, -10, 10);
    bullet.BeginCurve(1, {0, 0, 0}, {0, 0, 4}, 0.4f, 4);
    BulletCurve* curve = bullet.GetCurve();
    std::vector<float> runTimes;
    for (int frame = 0; frame < 30 && curve->IsFlying(); ++frame) {
        const float before = curve->m_runTime;
        Frames(1);
        // Only changes are recorded, because on the frames in between the run time stands still.
        if (curve->m_runTime != before)
            runTimes.push_back(curve->m_runTime);
        // The frame after the last step only turns the flight idle.
        EXPECT_EQ(curve->m_runTime != before, frame % 2 == 1 && before < 0.4f) << "frame " << frame;
    }
    ASSERT_EQ(runTimes.size(), 11u) << "ten steps of 0.04 fall just short of 0.4 in single precision";
    EXPECT_FLOAT_EQ(runTimes[0], 0.04f);
    EXPECT_EQ(runTimes[10], 0.4f) << "the last step is capped at the flight's time";
    EXPECT_EQ(Graph(bullet)->GetLocalPosition(), (Vector3{0, 0, 4}));
    EXPECT_FALSE(curve->IsFlying());
}

TEST_F(Bullets, OutsideClientModeAFlightAdvancesByTheFrameTime) {
    BulletEntity bullet;
    bullet.Init("Bullets/arrow");
    bullet.InitCurve(-10, 10, -10, 10);
    bullet.BeginCurve(2, {0, 0, 0}, {3, 0, 0}, 0.5f, 3);
    Frames(3);
    // Three frames make 0.05 s, a tenth of the 0.5 s flight. On the curve that is x 0.3 and height
    // 2 * 0.9 * 0.1 * 6 = 1.08.
    EXPECT_NEAR(bullet.GetCurve()->m_runTime, 3 * kFrame, 1e-6);
    const float t = bullet.GetCurve()->m_runTime / 0.5f;
    EXPECT_TRUE(test::Near(Graph(bullet)->GetLocalPosition(),
                           BulletCurve::GetBezierPoint(t, {0, 0, 0}, {1.5f, 6, 0}, {3, 0, 0})));
    bullet.EndCurve();
    const Vector3 stopped = Graph(bullet)->GetLocalPosition();
    Frames(3);
    EXPECT_EQ(Graph(bullet)->GetLocalPosition(), stopped) << "an ended flight rests where it was";
}

TEST_F(Bullets, AFlyingBulletIgnoresDepthUntilItsFlightEnds) {
    BulletEntity bullet;
    bullet.Init("Bullets/arrow");
    bullet.InitCurve(-10, 10, -10, 10);
    EXPECT_EQ(DepthValues(bullet), (std::vector<float>{0, 0}));
    bullet.BeginCurve(1, {0, 0, 0}, {0, 0, 4}, 1, 4);
    EXPECT_EQ(DepthValues(bullet), (std::vector<float>{1, 1})) << "the body and the child part";
    bullet.EndCurve();
    // Depth testing is back as soon as the flight is ended, without a frame in between.
    EXPECT_EQ(DepthValues(bullet), (std::vector<float>{0, 0}));
}

TEST_F(Bullets, MisusedBulletsFailPlainlyAndNeverCrash) {
    BulletEntity early;
    // Before Init the plain setters have no instance to act on and return quietly, while
    // BeginCurve throws, since a flight that silently never starts would be hard to notice.
    early.UpdatePosition(1, 2, 3);
    early.SetActive(true);
    early.PlayAnimation("Fly");
    early.InitCurve(0, 1, 0, 1);
    early.EndCurve();
    EXPECT_FALSE(early.IsInGrass(-100, 100, -100, 100));
    EXPECT_THROW(early.BeginCurve(1, {}, {}, 1, 1), std::logic_error);
    early.Dispose();

    BulletEntity bullet;
    bullet.Init("Bullets/arrow");
    EXPECT_THROW(bullet.BeginCurve(1, {}, {0, 0, 1}, 1, 1), std::logic_error) << "no InitCurve";
    {
        ErrorLogCapture log;
        // This bullet already had an instance. A failed Init leaves it uninitialized instead of
        // falling back on the earlier one.
        EXPECT_THROW(bullet.Init("Bullets/nothing"), std::runtime_error);
    }
    EXPECT_FALSE(bullet.IsInitialized());

    AssetManager::Get()->DestroyObject(arenaAsset);
    // The frame lets the map's destruction take effect; after it there is no bullet root to stand
    // under and Init throws.
    Frames(1);
    BulletEntity mapless;
    EXPECT_THROW(mapless.Init("Bullets/arrow"), std::runtime_error);
    EXPECT_FALSE(mapless.IsInitialized());
}

TEST_F(Bullets, DisposingTwiceNeverParksAnInstanceItsPoolHasHandedOnAgain) {
    BulletEntity first;
    first.Init("Bullets/arrow");
    first.InitCurve(-10, 10, -10, 10);
    first.BeginCurve(1, {0, 0, 0}, {0, 0, 4}, 1, 4);
    // A plain pointer is enough here, because Dispose parks the instance in its pool and does not
    // destroy it.
    GameObject* instance = first.GetGraph();
    first.Dispose();
    EXPECT_FALSE(instance->GetActiveSelf()) << "parked";
    // No frame has run. The next bullet may receive this instance within the same frame and must
    // not inherit the old flight.
    EXPECT_EQ(instance->GetComponent<BulletCurve>(), nullptr) << "the curve went at once";

    BulletEntity second;
    second.Init("Bullets/arrow");
    EXPECT_EQ(second.GetGraph(), instance) << "the pool hands the same instance on";
    EXPECT_EQ(DepthValues(second), (std::vector<float>{0, 0})) << "depth tested again";
    // The first bullet let go of the instance when it was disposed, so neither this call nor the
    // move after it may reach what is now the second bullet's.
    first.Dispose();
    first.UpdatePosition(5, 5, 5);
    EXPECT_TRUE(instance->GetActiveSelf()) << "the second bullet keeps it";
    EXPECT_EQ(Graph(second)->GetLocalPosition(), (Vector3{0, 0, 0}));
    // A reused instance takes a new curve, though an earlier one was removed from it.
    second.InitCurve(-10, 10, -10, 10);
    EXPECT_NE(second.GetCurve(), nullptr);
}

}  // namespace
}  // namespace korvane
