/*
 * Checks the order in which a world calls component steps, by having components write entries such
 * as "a:Update" into one global log and comparing it with the expected sequence. Objects are
 * created through static calls that name no world and land in the one the fixture keeps alive. A
 * test builds objects, runs frames with a chosen delta, then takes the log, which also empties it.
 * Callbacks hung on a recorder change the scene in the middle of an Update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

std::vector<std::string> g_log;

/// Writes every step it takes into the shared log as "name:Step".
class Recorder : public Component {
public:
    static constexpr const char* kTypeName = "LifecycleRecorder";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    // The note comes before the callback, so whatever the callback triggers is logged after the
    // Update that caused it.
    void Update() override {
        Note("Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void(Recorder&)> onUpdate;

private:
    // Reads the name through the owning object, so that object must still be reachable in
    // OnDestroy.
    void Note(const char* a_step) { g_log.push_back(GetGameObject()->GetName() + ":" + a_step); }
};

class First : public Recorder {
public:
    static constexpr const char* kTypeName = "LifecycleFirst";
    // The lower order puts this type ahead of plain recorders even when it is created last.
    static void Describe(Type<First>& a_type) { a_type.Base<Recorder>().ExecutionOrder(-100); }
};

class Thrower : public Component {
public:
    static constexpr const char* kTypeName = "LifecycleThrower";
    void Update() override { throw TracedError("boom", "stack traceback:\n\tgame.lua:3"); }
};

class Lifecycle : public ::testing::Test {
protected:
    Lifecycle() { g_log.clear(); }
    // Moves the entries out and leaves the log empty, so an expectation covers just the steps
    // since the previous call.
    std::vector<std::string> TakeLog() { return std::exchange(g_log, {}); }

    World world;
};

using Log = std::vector<std::string>;

// Short enough that no physics step falls due in these tests.
constexpr double kFrame = 0.001;

TEST_F(Lifecycle, CreationWaitsForAnActiveObjectAndStartPrecedesTheFirstFrameStep) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    EXPECT_EQ(TakeLog(), Log{});
    world.RunFrame(kFrame);
    EXPECT_EQ(TakeLog(), Log{});

    // Activation runs the held-back Awake and OnEnable inside SetActive, while Start waits for the
    // next frame.
    object->SetActive(true);
    EXPECT_EQ(TakeLog(), (Log{"a:Awake", "a:OnEnable"}));
    world.RunFrame(kFrame);
    EXPECT_EQ(TakeLog(), (Log{"a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, PhysicsStepsAccumulateTheScaledTime) {
    GameObject::Create("a")->AddComponent<Recorder>();
    auto fixedSteps = [&] {
        const Log log = TakeLog();
        return std::count(log.begin(), log.end(), "a:FixedUpdate");
    };
    // The counts fit a step of 0.02 with the remainder carried over: 0.03 gives one step and
    // leaves 0.01, the next 0.03 makes 0.04 and gives two, 0.005 gives none, 0.015 completes 0.02,
    // and 0.1 gives five.
    const struct {
        double delta;
        long steps;
    } frames[] = {{0.03, 1}, {0.03, 2}, {0.005, 0}, {0.015, 1}, {0.1, 5}};
    for (const auto& frame : frames) {
        world.RunFrame(frame.delta);
        EXPECT_EQ(fixedSteps(), frame.steps) << "after " << frame.delta;
    }
    world.GetTime().SetTimeScale(0);
    world.RunFrame(1);
    EXPECT_EQ(fixedSteps(), 0);
    EXPECT_FLOAT_EQ(world.GetTime().GetDeltaTime(), 0);
    EXPECT_FLOAT_EQ(world.GetTime().GetUnscaledDeltaTime(), 1);
    EXPECT_EQ(world.GetTime().GetFrameCount(), 6);
}

TEST_F(Lifecycle, RootComponentStepsFirstAndTheRestInCreationOrder) {
    GameObject::Create("b")->AddComponent<Recorder>();
    GameObject::Create("c")->AddComponent<Recorder>();
    GameObject::Create("root")->AddComponent<First>();
    world.RunFrame(kFrame);
    const Log log = TakeLog();
    Log updates;
    for (const std::string& line : log)
        if (line.ends_with(":Update"))
            updates.push_back(line);
    EXPECT_EQ(updates, (Log{"root:Update", "b:Update", "c:Update"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameThenHandlesReadNull) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->GetTransform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    world.RunFrame(kFrame);
    TakeLog();
    const Handle<GameObject> childHandle(child);
    // Destroying the parent takes the child along. Both get OnDisable before either gets
    // OnDestroy, parent first, and p gets no LateUpdate in this frame.
    parent->GetComponent<Recorder>()->onUpdate = [&](Recorder&) { Destroy(parent); };
    world.RunFrame(kFrame);
    const Log log = TakeLog();
    // The child was destroyed with its parent before its own step came round.
    EXPECT_EQ(log, (Log{"p:Update", "p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_EQ(world.GetAllGameObjects().size(), 0u);
}

TEST_F(Lifecycle, StepLoopsSurviveCallbacksThatDestroyAddOrReplaceWhatCallsThem) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    for (GameObject* object : {a, b, c})
        object->AddComponent<Recorder>();
    world.RunFrame(kFrame);
    TakeLog();
    // a replaces itself with a fresh component and destroys b, which has not stepped yet.
    a->GetComponent<Recorder>()->onUpdate = [&](Recorder& a_self) {
        Destroy(&a_self);
        a->AddComponent<Recorder>();
        Destroy(b->GetComponent<Recorder>());
        a_self.onUpdate = nullptr;
    };
    // c destroys its whole object and makes another.
    c->GetComponent<Recorder>()->onUpdate = [&](Recorder&) {
        Destroy(c);
        GameObject::Create("d")->AddComponent<Recorder>();
    };
    world.RunFrame(kFrame);
    // The replacement wakes inside AddComponent, but neither it nor d gets Start or Update in the
    // frame that made it. The closing steps follow the whole Update pass, in the order of the
    // Destroy calls: a, b, c.
    EXPECT_EQ(TakeLog(), (Log{"a:Update", "a:Awake", "a:OnEnable", "c:Update", "d:Awake", "d:OnEnable", "a:OnDisable",
                              "a:OnDestroy", "b:OnDisable", "b:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
    world.RunFrame(kFrame);
    EXPECT_EQ(TakeLog(), (Log{"a:Start", "d:Start", "a:Update", "d:Update", "a:LateUpdate", "d:LateUpdate"}));
}

TEST_F(Lifecycle, AnErrorThatEscapesAStepIsLoggedWithItsTracebackAndTheFrameGoesOn) {
    test::CapturedErrors errors;
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>();
    // The counter is static and may already have been raised by earlier tests, so the difference
    // is what counts the two throws.
    const std::size_t before = EngineLog::GetEscapedCount();
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);
    EXPECT_EQ(EngineLog::GetEscapedCount() - before, 2u);
    ASSERT_FALSE(errors.lines.empty());
    EXPECT_NE(errors.lines[0].find("boom"), std::string::npos);
    EXPECT_NE(errors.lines[0].find("game.lua:3"), std::string::npos);
    const Log log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "good:Update"), 2);
}

TEST_F(Lifecycle, DisabledComponentsSkipStepsAndStartWhenFirstEnabled) {
    GameObject* object = GameObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    TakeLog();
    world.RunFrame(kFrame);
    EXPECT_EQ(TakeLog(), Log{});
    recorder->SetEnabled(true);
    world.RunFrame(kFrame);
    // Start was postponed, not lost: it runs in the first frame after enabling, ahead of Update.
    EXPECT_EQ(TakeLog(), (Log{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

// Uses its own scope instead of the fixture, whose world would outlive the test body: the steps
// are logged while the world is destroyed and must be read afterwards. The child's recorder is
// added first, yet the parent's steps come first, so the order does not follow the order of
// adding.
TEST(LifecycleShutdown, EndingTheWorldRunsEveryDestructionStep) {
    g_log.clear();
    {
        World world;
        GameObject* parent = GameObject::Create("a");
        GameObject::Create("b", parent->GetTransform())->AddComponent<Recorder>();
        parent->AddComponent<Recorder>();
        g_log.clear();
    }
    EXPECT_EQ(g_log, (Log{"a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
    EXPECT_EQ(Object::LiveCount(), 0u);
}

}  // namespace
}  // namespace korvane
