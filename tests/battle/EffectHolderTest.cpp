#include "ArenaFixture.h"
#include "battle/EffectHolderCommon.h"
#include "battle/ParticleSystemController.h"
#include "engine/scene/Type.h"

namespace korvane {
namespace {

// Stands in for the drawing floor's emitter: it counts what the effects ask of it.
class TestEmitter final : public Component, public IParticleSystem {
public:
    static constexpr const char* kTypeName = "TestEmitter";
    static void Describe(Type<TestEmitter>&) {}
    void Play() override { ++plays, alive = true; }
    void Stop(EParticleStopBehavior a_behavior) override {
        ++stops;
        cleared = a_behavior == EParticleStopBehavior::StopEmittingAndClear;
        alive = !cleared;
    }
    void Simulate(float a_seconds) override { simulated += a_seconds; }
    bool IsAlive() const override { return alive; }
    int plays = 0, stops = 0;
    bool cleared = false, alive = false;
    float simulated = 0;
};

// Stands in for a skeletal animation: the test completes its animation by hand.
class TestSkeleton final : public Component, public ISkeletonAnimation {
public:
    static constexpr const char* kTypeName = "TestSkeleton";
    static void Describe(Type<TestSkeleton>&) {}
    bool HasAnimationState() const override { return true; }
    void ClearTrack(int) override { playing.clear(); }
    void SetAnimation(int, const std::string& a_name, bool) override { playing = a_name; }
    void SetTimeScale(float) override {}
    void UpdateSkeleton(float) override {}
    void AddCompleteHandler(CompleteHandler a_handler) override { handlers.push_back(std::move(a_handler)); }
    void Complete() {
        // As an animation state would: handlers added meanwhile wait for the next completion.
        const auto now = handlers;
        for (const auto& handler : now)
            handler(playing);
    }
    std::string playing;
    std::vector<CompleteHandler> handlers;
};

constexpr const char* kPuff = R"({"states": [{"name": "Puff", "clip": {"length": 0.5}}]})";

class Effects : public test::ArenaTest {
protected:
    Effects() {
        TypeOf<TestEmitter>();
        TypeOf<TestSkeleton>();
        files["Anim/puff.controller"] = std::string(R"({"layers": [)") + kPuff + "]}";
        Template("Fx/dust", "Dust", R"("components": [{"type": "ParticleSystemController"}],
            "children": [{"name": "A", "components": [{"type": "TestEmitter"}]},
                         {"name": "B", "active": false, "components": [{"type": "TestEmitter"}]}])");
        Template("Fx/bare", "Bare");
        Template("Fx/puff", "Puff", R"("children": [{"name": "Body", "components": [
            {"type": "Animator", "fields": {"runtimeAnimatorController": "Anim/puff"}}]}])");
        Template("Fx/slash", "Slash", R"("components": [{"type": "TestSkeleton"}])");
        owner = GameObject::Create("Hero")->GetTransform();
        for (const char* point : {"Top", "Center", "Bottom"})
            GameObject::Create(point)->GetTransform()->SetParent(owner, false);
        holder.Initialize(owner);
    }

    GameObject* ObjectOf(int a_id) {
        auto* record = dynamic_cast<IEffectGameObject*>(holder.GetEffectByGUID(a_id));
        return record ? record->gameObject() : nullptr;
    }
    std::vector<TestEmitter*> Emitters(int a_id) { return ObjectOf(a_id)->GetComponentsInChildren<TestEmitter>(true); }

    Transform* owner = nullptr;
    EffectHolderCommon holder;
    const Vector3Int one{1000, 1000, 1000};
};

TEST_F(Effects, ParticleLivesFollowTheirLoopFlagAndDuration) {
    struct Case {
        bool loop;
        int life;
        std::vector<int> steps;
        int endsOnStep;  // 0: still running after every step
    };
    const std::vector<Case> cases{
        {true, 0, {400, 400, 5000}, 0},    // looping with no life: until stopped
        {false, 0, {0}, 1},                // a one-shot of no life ends on the first update, even of 0 ms
        {true, 1000, {400, 400, 400}, 3},  // a looping life runs out on the step that reaches it
        {false, 500, {499, 1}, 2},
    };
    for (const Case& c : cases) {
        const int id = holder.PlayPar("Fx/dust", {}, one, c.loop, c.life, 2);
        ASSERT_GT(id, 0);
        int endedOn = 0;
        for (size_t i = 0; i < c.steps.size() && !endedOn; ++i) {
            holder.UpdateEffects(c.steps[i]);
            if (holder.IsEffectFinished(id))
                endedOn = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(endedOn, c.endsOnStep) << "loop " << c.loop << ", life " << c.life;
        holder.ClearEffects();
    }
}

TEST_F(Effects, AParticleEffectPlaysEverySystemAtItsAttachPointAndGoesBackToItsPool) {
    const int id = holder.PlayPar("Fx/dust", {1500, 0, -250}, {2000, 2000, 2000}, true, 0, 3);
    GameObject* dust = ObjectOf(id);
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->GetTransform()->GetParent(), owner->Find("Bottom"));
    EXPECT_TRUE(test::Near(dust->GetTransform()->GetLocalPosition(), {1.5f, 0, -0.25f}));
    EXPECT_TRUE(test::Near(dust->GetTransform()->GetLocalScale(), {2, 2, 2}));
    const auto emitters = Emitters(id);
    ASSERT_EQ(emitters.size(), 2u) << "inactive systems too";
    for (TestEmitter* emitter : emitters)
        EXPECT_EQ(emitter->plays, 1);

    holder.StopEffect(id);
    EXPECT_TRUE(holder.IsEffectFinished(id));
    for (TestEmitter* emitter : emitters)
        EXPECT_EQ(emitter->stops, 1) << "stopped emitting";
    EXPECT_FALSE(dust->GetActiveSelf()) << "parked in its pool";

    const int again = holder.PlayPar("Fx/dust", {}, one, false, 100, 1);
    EXPECT_EQ(ObjectOf(again), dust) << "the pooled instance serves again";
    EXPECT_EQ(dust->GetTransform()->GetParent(), owner->Find("Top"));
    holder.ClearEffects();
    for (TestEmitter* emitter : emitters)
        EXPECT_TRUE(emitter->cleared);
}

TEST_F(Effects, FailedStartsAnswerZeroAndRegisterNothing) {
    EXPECT_EQ(holder.PlayPar("Fx/missing", {}, one, true, 0, 2), 0);
    EXPECT_EQ(holder.PlayPar("Fx/bare", {}, one, true, 0, 2), 0) << "no particle controller";
    EXPECT_EQ(holder.PlayAnimator("Fx/bare", "Puff", {}, one, false, 2), 0) << "no animator";
    EXPECT_EQ(holder.PlayImage("Fx/missing", {}, one, 1), 0);
    EXPECT_EQ(holder.GetEffectCount(), 0u);
    holder.StopEffect(0);

    EffectHolderCommon ownerless;
    EXPECT_EQ(ownerless.PlayImage("Fx/bare", {}, one, 4), 0);
    EXPECT_EQ(ownerless.PlayAnimator("Fx/puff", "Puff", {}, one, false, 2), 0);
    EXPECT_EQ(ownerless.PlaySpine("Fx/slash", {}, one, "cut", false, 0), 0);
}

TEST_F(Effects, IdsRiseAcrossHoldersAndEachTableAnswersForItsOwnKind) {
    const int image = holder.PlayImage("Fx/bare", {}, one, 1);
    EXPECT_EQ(ObjectOf(image)->GetTransform()->GetParent(), owner) << "an image ignores its part";
    const int mapEffect = map->PlayImage("Fx/bare", {}, one, 4);
    EXPECT_GT(mapEffect, image);
    const int spine = holder.PlaySpine("Fx/slash", {}, one, "cut", true, 0);
    EXPECT_GT(spine, mapEffect);
    EXPECT_EQ(holder.GetEffectByGUID(spine), nullptr) << "spines are not searched";
    EXPECT_TRUE(holder.IsEffectFinished(image)) << "only particle effects are answered for";
    EXPECT_NE(holder.GetEffectByGUID(image), nullptr);
}

TEST_F(Effects, AOneShotAnimatorEndsOnTheFirstUpdateAfterItsStateHasRunThrough) {
    const int id = holder.PlayAnimator("Fx/puff", "Puff", {}, one, false, 2);
    ASSERT_GT(id, 0);
    Animator* animator = ObjectOf(id)->GetComponentInChildren<Animator>();
    EXPECT_EQ(ObjectOf(id)->GetTransform()->GetParent(), owner->Find("Center"));
    holder.UpdateEffects(200);  // 0.4 of the state
    EXPECT_NE(holder.GetEffectByGUID(id), nullptr);
    holder.UpdateEffects(300);  // 1.0
    EXPECT_EQ(holder.GetEffectByGUID(id), nullptr);
    EXPECT_FALSE(animator->GetEnabled());

    const int looping = holder.PlayAnimator("Fx/puff", "Puff", {}, one, true, 2);
    holder.UpdateEffects(5000);
    EXPECT_NE(holder.GetEffectByGUID(looping), nullptr) << "a looping animator lives until stopped";
    EXPECT_TRUE(animator->GetEnabled()) << "the pooled instance plays again";
    holder.SetAnimatorSpeed(2);
    EXPECT_EQ(animator->GetSpeed(), 2);
}

TEST_F(Effects, AOneShotSpineStopsItselfOnCompletionAndALateCompletionStopsNothingElse) {
    const int first = holder.PlaySpine("Fx/slash", {}, one, "cut", false, 0);
    auto* skeleton = owner->GetGameObject()->GetComponentInChildren<TestSkeleton>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->playing, "cut");
    skeleton->Complete();  // the effect is stopped from its own completion
    EXPECT_EQ(holder.GetEffectCount(), 0u);

    // The record goes back to its pool and serves the next effect; the first one's handler, fired
    // late, must leave that effect running.
    const int second = holder.PlayImage("Fx/bare", {}, one, 4);
    const int third = holder.PlaySpine("Fx/slash", {}, one, "", false, 0);
    EXPECT_NE(second, first);
    skeleton->Complete();
    EXPECT_NE(holder.GetEffectByGUID(second), nullptr);
    EXPECT_EQ(holder.GetEffectCount(), 2u) << "spine " << third << " has no handler for an empty name";
}

TEST_F(Effects, ALoopingSpineWithALifeEndsByTime) {
    const int id = holder.PlaySpine("Fx/bare", {}, one, "idle", true, 300);
    ASSERT_GT(id, 0) << "a template without a skeleton is still registered";
    holder.UpdateEffects(200);
    EXPECT_EQ(holder.GetEffectCount(), 1u);
    holder.UpdateEffects(100);
    EXPECT_EQ(holder.GetEffectCount(), 0u);
}

TEST_F(Effects, APooledRecordCarriesNothingOverFromItsLastUse) {
    const int first = holder.PlayPar("Fx/dust", {}, one, true, 1000, 2);
    holder.UpdateEffects(700);
    auto* record = static_cast<EffectPar*>(holder.GetEffectByGUID(first));
    holder.StopEffect(first);
    EXPECT_EQ(record->assetObj, nullptr);
    EXPECT_FALSE(record->parCtrl);
    const int next = holder.PlayPar("Fx/dust", {}, one, false, 50, 2);
    auto* reused = static_cast<EffectPar*>(holder.GetEffectByGUID(next));
    EXPECT_EQ(reused, record) << "the pooled record is reused";
    EXPECT_EQ(reused->currentLife, 0);
    EXPECT_FALSE(reused->isLoop);
    EXPECT_EQ(reused->life, 50);
}

TEST_F(Effects, AControllerWithoutSystemsOrWithDestroyedOnesDoesNothing) {
    GameObject* object = GameObject::Create("Loose");
    auto* controller = object->AddComponent<ParticleSystemController>();
    controller->Play();
    EXPECT_FALSE(controller->isAlive());
    auto* emitter = GameObject::Create("E")->AddComponent<TestEmitter>();
    emitter->GetTransform()->SetParent(object->GetTransform(), false);
    controller->Initialize();
    controller->Simulate(0.25f);
    EXPECT_FLOAT_EQ(emitter->simulated, 0.25f);
    EXPECT_TRUE(controller->isAlive());
    DestroyImmediate(emitter->GetGameObject());
    controller->Play();
    EXPECT_FALSE(controller->isAlive());
}

}  // namespace
}  // namespace korvane
