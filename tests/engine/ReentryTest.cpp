/*
 * Checks that the engine's loops survive callbacks that change what is being looped over: steps,
 * messages, timed calls, routines and phase hooks. A test hangs a lambda on a Hooked component,
 * and the engine reaches it through Update, OnDestroy or the "Ping" method looked up by name. The
 * lambda then destroys or adds objects while its caller is still running, and the test counts who
 * was reached. The last test covers pause messages and the fixed frame time instead.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

/// Runs whatever the test gives it from each of its callbacks.
class Hooked : public Component {
public:
    static constexpr const char* kTypeName = "TestHooked";
    // Registers Ping under its name, which is how SendMessage, BroadcastMessage and Invoke find it
    // in these tests.
    static void Describe(Type<Hooked>& a_type) { a_type.Method("Ping", &Hooked::Ping); }

    void Update() override { Run(onUpdate); }
    void OnDestroy() override { Run(onDestroy); }
    void OnApplicationPause(bool a_paused) override { paused = a_paused; }
    void Ping() {
        ++pings;
        Run(onPing);
    }

    std::function<void(Hooked&)> onUpdate, onDestroy, onPing;
    int pings = 0;
    bool paused = false;

private:
    void Run(const std::function<void(Hooked&)>& a_callback) {
        // A copy: the callback may be the last thing that holds this component.
        if (auto callback = a_callback)
            callback(*this);
    }
};

class Reentry : public ::testing::Test {
protected:
    Hooked* Make(const char* a_name, Transform* a_parent = nullptr) {
        return GameObject::Create(a_name, a_parent)->AddComponent<Hooked>();
    }

    World world;
};

TEST_F(Reentry, ComponentsMayDestroyThemselvesAtOnceFromTheirOwnSteps) {
    test::CapturedErrors errors;
    Hooked* first = Make("a");
    Hooked* second = Make("b");
    world.RunFrame(0.001);
    // The object is gone before its own Update returns, and b must still get exactly one Update in
    // the same pass.
    first->onUpdate = [](Hooked& a_self) { DestroyImmediate(a_self.GetGameObject()); };
    int secondUpdates = 0;
    second->onUpdate = [&](Hooked&) { ++secondUpdates; };
    world.RunFrame(0.001);
    EXPECT_EQ(secondUpdates, 1);
    EXPECT_EQ(world.GetAllGameObjects().size(), 1u);

    // A destruction step that destroys its own object again, and one that throws.
    second->onDestroy = [](Hooked& a_self) {
        DestroyImmediate(a_self.GetGameObject());
        throw std::runtime_error("late failure");
    };
    // OnDestroy runs once more into its own destruction and then throws. The object must still
    // disappear, and the error must reach the log instead of the test.
    Destroy(second->GetGameObject());
    world.RunFrame(0.001);
    EXPECT_TRUE(world.GetAllGameObjects().empty());
    EXPECT_TRUE(errors.Contains("late failure"));
}

TEST_F(Reentry, BroadcastsSurviveReceiversThatDestroyOrAddObjects) {
    Hooked* top = Make("top");
    Hooked* a = Make("a", top->GetTransform());
    Hooked* b = Make("b", top->GetTransform());
    a->onPing = [&](Hooked&) {
        DestroyImmediate(b->GetGameObject());
        Make("late", top->GetTransform());
    };
    // The two receivers are top and a. The object of b dies before its turn, and "late", added
    // during the broadcast, is not counted.
    EXPECT_EQ(top->GetGameObject()->BroadcastMessage("Ping"), 2);
    EXPECT_EQ(top->pings, 1);
    EXPECT_EQ(a->pings, 1);
    // Fetched beforehand, because top is a dangling pointer once its callback has destroyed the
    // component; the object itself lives on.
    GameObject* topObject = top->GetGameObject();
    top->onPing = [](Hooked& a_self) { DestroyImmediate(&a_self); };
    EXPECT_EQ(topObject->SendMessage("Ping", {}, ESendMessageOptions::DontRequireReceiver), 1);
    EXPECT_EQ(topObject->GetComponent<Hooked>(), nullptr);
}

TEST_F(Reentry, InvokesAndRoutinesSurviveOwnersDestroyedFromInside) {
    test::CapturedErrors errors;
    Hooked* owner = Make("owner");
    owner->onPing = [](Hooked& a_self) {
        a_self.Invoke("Ping", 0);
        DestroyImmediate(a_self.GetGameObject());
    };
    // The first call queues another Ping and then destroys the owner, so both the repeat and the
    // queued call are left without a target. They must lapse without an error.
    owner->InvokeRepeating("Ping", 0, 0.001f);
    world.RunFrame(0.01);
    world.RunFrame(0.01);
    EXPECT_TRUE(world.GetAllGameObjects().empty());

    Hooked* runner = Make("runner");
    int steps = 0;
    // The coroutine reaches its captures through this closure, so the closure has to be a named
    // variable that outlives the routine; a temporary would leave the references dangling after
    // the first suspension.
    auto body = [&]() -> RoutineTask {
        ++steps;
        co_yield Wait::NextFrame();
        ++steps;
        DestroyImmediate(runner->GetGameObject());
        co_yield Wait::NextFrame();
        ++steps;
    };
    runner->StartRoutine(body());
    // Three frames give a surviving routine time to reach the third step; the count stays at 2
    // because the routine ends with its owner.
    for (int frame = 0; frame < 3; ++frame)
        world.RunFrame(0.001);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

TEST_F(Reentry, HooksMayRemoveThemselvesAndOthersWhileTheirPhaseRuns) {
    std::vector<std::string> calls;
    Callback<void()> second;
    // Both hooks are captured by reference: this one is still being initialised, and second gets
    // its value further down.
    Callback<void()> first = [&] {
        calls.push_back("first");
        world.RemovePhaseHook(EFramePhase::Layout, first);
        world.RemovePhaseHook(EFramePhase::Layout, second);
        world.AddPhaseHook(EFramePhase::Layout, [&] { calls.push_back("added"); });
    };
    second = [&] { calls.push_back("second"); };
    world.AddPhaseHook(EFramePhase::Layout, first);
    world.AddPhaseHook(EFramePhase::Layout, second);
    world.AddPhaseHook(EFramePhase::Layout, first);
    world.RunFrame(0.001);
    world.RunFrame(0.001);
    // The hook first is registered twice but runs once, as its single removal also keeps the later
    // entry from running. The hook added during the phase already runs in that same frame, then
    // again in the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "added"}));
}

TEST_F(Reentry, PauseReachesActiveComponentsAndFixedFrameTimeStepsTheClocks) {
    Hooked* awake = Make("awake");
    Hooked* asleep = Make("asleep");
    asleep->GetGameObject()->SetActive(false);
    world.SendApplicationPause(true);
    EXPECT_TRUE(awake->paused);
    EXPECT_FALSE(asleep->paused);

    world.SetFixedFrameTime(0.25);
    // Without an argument a frame advances by the fixed time and not by the real clock, so two
    // frames put even the realtime clock at 0.5.
    world.RunFrame();
    world.RunFrame();
    EXPECT_FLOAT_EQ(world.GetTime().GetUnscaledTime(), 0.5f);
    EXPECT_FLOAT_EQ(world.GetTime().GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(world.GetTime().GetFixedTime(), 0.5f);
    EXPECT_FLOAT_EQ(world.GetTime().GetRealtimeSinceStartup(), 0.5f);
}

}  // namespace
}  // namespace korvane
