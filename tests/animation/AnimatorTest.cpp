/*
 * Runs an Animator frame by frame on controllers held in memory and checks its states, timing and
 * callbacks. The fixture loads the hero controller before each test; a test then sets parameters,
 * runs frames of 0.25 s and reads the outcome through State() and X(). StateLog, named in the
 * controller's JSON, and CueRecorder, on the animator's own object, note what happens in between.
 */
#include <gtest/gtest.h>

#include "../engine/EngineTestSupport.h"
#include "AnimationTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

/// Counts the states it sees begin and end, under its tag.
class StateLog final : public StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "TestStateLog";
    static void Describe(Type<StateLog>& a_type) { a_type.Field("tag", &StateLog::tag); }
    // Static because the instances come from the controller's JSON and the tests hold none. The
    // values outlive a test, so the fixture's constructor resets them.
    static inline std::vector<std::string> lines;
    static inline bool destroyOnEnter = false;

    void OnStateEnter(Animator& a_animator, const AnimatorStateInfo& a_info, int) override {
        lines.push_back("enter " + tag + " " + a_info.name);
        // Comes last: the animator's object goes away in the middle of this callback, so nothing
        // here may use it afterwards.
        if (destroyOnEnter)
            DestroyImmediate(a_animator.GetGameObject());
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& a_info, int) override {
        lines.push_back("exit " + tag + " " + a_info.name);
    }

    std::string tag;
};

// Idle holds x at 0 and Move holds it at 10, so x shows how far a blend has got. Hit lasts 0.5 s,
// or two frames, with its cue half way. Dead is open from any state once hp, 3 by default, falls
// below 1.
const char* const kHero = R"({
  "parameters": [{"name": "bMove", "type": "bool"}, {"name": "hit", "type": "trigger"},
                 {"name": "hp", "type": "int", "default": 3}],
  "layers": [{"name": "Base", "default": "Idle",
    "states": [
      {"name": "Idle", "clip": {"curves": [{"component": "Transform", "field": "localPosition", "keys": [[0, [0, 0, 0]]]}]}},
      {"name": "Move", "clip": {"loop": true, "curves": [
         {"component": "Transform", "field": "localPosition", "keys": [[0, [10, 0, 0]], [1, [10, 0, 0]]]}]},
       "behaviours": [{"type": "TestStateLog", "fields": {"tag": "legs"}}]},
      {"name": "Hit", "clip": {"length": 0.5, "events": [{"time": 0.25, "method": "OnCue", "argument": "ouch"}]}},
      {"name": "Dead"}
    ],
    "transitions": [
      {"from": "Idle", "to": "Move", "duration": 0.5, "conditions": [{"parameter": "bMove", "mode": "if"}]},
      {"from": "Move", "to": "Idle", "conditions": [{"parameter": "bMove", "mode": "ifNot"}]},
      {"from": "any", "to": "Dead", "conditions": [{"parameter": "hp", "mode": "less", "threshold": 1}]},
      {"from": "any", "to": "Hit", "conditions": [{"parameter": "hit", "mode": "if"}]},
      {"from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1}
    ]}]})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest()
        : loader(std::make_unique<test::MemoryFiles>(std::map<std::string, std::string>{
              {"Anim/hero.controller", kHero},
              {"Anim/nostate.controller",
               R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]}]})"},
              {"Anim/noparam.controller",
               R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "any", "to": "A",
                   "conditions": [{"parameter": "ghost"}]}]}]})"},
              {"Anim/nobehaviour.controller",
               R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "Nobody"}]}]}]})"},
              {"Anim/badfield.controller",
               R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "TestStateLog", "fields": {"tag": 5}}]}]}]})"},
              {"Anim/empty.controller", R"({"layers": []})"},
          })) {
        // Registration has to precede SetControllerPath, because the controller's behaviours are
        // looked up by type name as it is read.
        StateMachineBehaviour::Register<StateLog>();
        StateLog::lines.clear();
        StateLog::destroyOnEnter = false;
        world.SetFixedFrameTime(0.25);
        loader.AttachToWorld();
        hero = GameObject::Create("hero");
        cues = hero->AddComponent<test::CueRecorder>();
        animator = hero->AddComponent<Animator>();
        // Given without the extension: this loads "Anim/hero.controller".
        animator->SetControllerPath("Anim/hero");
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    float X() const { return hero->GetTransform()->GetLocalPosition().x; }

    // Declared before the loader, so it is destroyed after the loader that is attached to it.
    World world;
    AssetLoader loader;
    GameObject* hero = nullptr;
    test::CueRecorder* cues = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ConditionsLeadThroughBlendedTransitions) {
    ASSERT_NE(animator->GetController(), nullptr);
    EXPECT_EQ(State(), "Idle");
    world.RunFrame();
    EXPECT_EQ(State(), "Idle");

    animator->SetBool("bMove", true);
    world.RunFrame();
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Move");
    // The blend began at zero in the frame before. This frame adds 0.25 s of its 0.5 s, so x is
    // half way from 0 to 10; the next one completes it.
    world.RunFrame();
    EXPECT_FLOAT_EQ(X(), 5.f);
    world.RunFrame();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "Move");
    EXPECT_FLOAT_EQ(X(), 10.f);

    // The way back has no duration, so a single frame makes the whole change.
    animator->SetBool("bMove", false);
    world.RunFrame();
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(X(), 0.f);
    EXPECT_EQ(StateLog::lines, (std::vector<std::string>{"enter legs Move", "exit legs Move"}));
}

TEST_F(AnimatorTest, TriggerIsSpentByItsTransitionAndExitTimeReturns) {
    // Frame one enters Hit at time 0 and spends the trigger. Frame two reaches 0.25 s of 0.5 s,
    // which is normalized time 0.5 and the moment of the cue.
    animator->SetTrigger(AnimatorStringToHash("hit"));
    world.RunFrame();
    EXPECT_EQ(State(), "Hit");
    world.RunFrame();
    EXPECT_EQ(State(), "Hit");
    EXPECT_EQ(cues->cues, std::vector<std::string>{"ouch"});
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // The step that brings it to the end of its clip takes the exit.
    world.RunFrame();
    EXPECT_EQ(State(), "Idle");
    world.RunFrame();
    EXPECT_EQ(cues->cues.size(), 1u);

    // Parameters answer by name and by hash, and only to their own type.
    animator->SetInteger("hp", 0);
    EXPECT_EQ(animator->GetInteger(AnimatorStringToHash("hp")), 0);
    // A float written to an int parameter is ignored. Had the 7 been stored, hp would no longer be
    // below 1 and Dead would not follow.
    animator->SetFloat("hp", 7);
    EXPECT_EQ(animator->GetInteger("hp"), 0);
    world.RunFrame();
    EXPECT_EQ(State(), "Dead");
    // The value is beyond the range of int, so this hash is negative.
    EXPECT_EQ(AnimatorStringToHash("123456789"), static_cast<int>(0xCBF43926u));
}

TEST_F(AnimatorTest, PlayJumpsAndUpdateStepsByHand) {
    animator->Play("Hit", 0, 0.5f);
    EXPECT_EQ(State(), "Hit");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Speed doubles the step: 0.0625 s counts as 0.125 s, a quarter of the 0.5 s clip, which takes
    // the normalized time from 0.5 to 0.75.
    animator->SetSpeed(2);
    animator->Update(0.0625f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    test::CapturedErrors errors;
    // An unknown state is reported by name and leaves the current one playing.
    animator->Play("Flying");
    EXPECT_TRUE(errors.Contains("Flying"));
    EXPECT_EQ(State(), "Hit");
}

TEST_F(AnimatorTest, BehaviourMayDestroyItsAnimator) {
    StateLog::destroyOnEnter = true;
    // Taken beforehand, since the pointer is no longer valid once the behaviour has destroyed the
    // object.
    const ObjectId id = animator->GetId();
    animator->SetBool("bMove", true);
    world.RunFrame();
    world.RunFrame();
    EXPECT_EQ(Object::Resolve(id), nullptr);
}

TEST_F(AnimatorTest, DamagedControllerIsAnErrorNamingTheFileAndPlace) {
    test::CapturedErrors errors;
    const std::pair<const char*, const char*> cases[] = {
        {"Anim/nostate", "no state named B"},
        {"Anim/noparam", "no parameter named ghost"},
        {"Anim/nobehaviour", "no behaviour type named Nobody"},
        {"Anim/badfield", "fields.tag"},
        {"Anim/empty", "at least one layer"},
    };
    // The same animator takes each file in turn, starting from the working hero controller, so a
    // null controller also shows that a failed load does not keep the earlier one.
    for (const auto& [path, part] : cases) {
        animator->SetControllerPath(path);
        EXPECT_EQ(animator->GetController(), nullptr) << path;
        EXPECT_TRUE(errors.Contains(path) && errors.Contains(part)) << path;
    }
    // A frame must also run with no controller at all.
    world.RunFrame();
    EXPECT_EQ(animator->GetLayerCount(), 0);
}

}  // namespace
}  // namespace korvane
