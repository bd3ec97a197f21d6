/*
 * Checks how an effect holder starts, times, stops and recycles particle, animator, image and
 * spine effects, and how a particle controller drives its systems. A test plays an effect from a
 * template, gets back an id, and asks the holder about that id afterwards. Time reaches an effect
 * in two ways: UpdateEffects hands the holder milliseconds directly, while Frames steps the world,
 * sixty frames to a second. An effect that ends hands its object and record to a pool, so many
 * tests compare pointers from before and after a stop to show reuse.
 */
#include "ArenaFixture.h"
#include "battle/EffectHolderCommon.h"
#include "battle/ParticleSystemController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/Type.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace korvane {
namespace {

// Three sparks at the start of every one-second cycle, each living half a second, standing still.
constexpr const char* kSparks = R"({"type": "ParticleSystem", "fields": {"duration": 1,
    "startLifetime": {"min": 0.5, "max": 0.5}, "startSpeed": {"min": 0, "max": 0}, "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 3}]}}})";

// A slash that swings its blade from 0 to 90 degrees in half a second.
constexpr const char* kSlash = R"({"bones": [{"name": "root"}, {"name": "blade", "parent": "root"}],
    "animations": {"cut": {"bones": {"blade": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}}},
                   "idle": {"bones": {"blade": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 0}]}}}}})";

constexpr const char* kPuff = R"({"states": [{"name": "Puff", "clip": {"length": 0.5}}]})";

// The holder is bound to a Hero with three attach points as children. Going by the tests, part 1
// is Top, 2 is Center and 3 is Bottom for particle and animator effects, while an image stays on
// the owner itself.
class Effects : public test::ArenaTest {
protected:
    Effects() {
        RegisterParticleTypes();
        RegisterSkeletonAssets(loader);
        files["Skeletons/slash.skeleton"] = kSlash;
        // kPuff is a single layer object, so it has to be wrapped in a layers array to form a
        // controller.
        files["Anim/puff.controller"] = std::string(R"({"layers": [)") + kPuff + "]}";
        // The two children carry the same sparks, but B is inactive. That lets tests tell a search
        // that includes inactive objects, which finds two systems, from one that finds A alone.
        Template("Fx/dust", "Dust",
                 std::string(R"("components": [{"type": "ParticleSystemController"}], "children": [
            {"name": "A", "components": [)") +
                     kSparks + R"(]},
            {"name": "B", "active": false, "components": [)" +
                     kSparks + "]}]");
        Template("Fx/bare", "Bare");
        Template("Fx/puff", "Puff", R"("children": [{"name": "Body", "components": [
            {"type": "Animator", "fields": {"runtimeAnimatorController": "Anim/puff"}}]}])");
        Template("Fx/slash", "Slash", R"("components": [{"type": "SkeletonAnimation",
            "fields": {"skeletonData": "Skeletons/slash"}}])");
        owner = GameObject::Create("Hero")->GetTransform();
        for (const char* point : {"Top", "Center", "Bottom"})
            GameObject::Create(point)->GetTransform()->SetParent(owner, false);
        // The attach points are parented before the holder is initialised, so they already exist
        // whenever it looks for them.
        holder.Initialize(owner);
    }

    // The result is null for an id that is not registered, because dynamic_cast of a null pointer
    // gives null, and also for a record that owns no game object. Spine ids come back null as
    // well, since GetEffectByGUID does not search them.
    GameObject* ObjectOf(int a_id) {
        auto* record = dynamic_cast<IEffectGameObject*>(holder.GetEffectByGUID(a_id));
        return record ? record->gameObject() : nullptr;
    }
    // The id must belong to a live effect with an object, as the pointer is used unchecked. The
    // true argument brings in the system on the inactive child B.
    std::vector<ParticleSystem*> Systems(int a_id) {
        return ObjectOf(a_id)->GetComponentsInChildren<ParticleSystem>(true);
    }

    Transform* owner = nullptr;
    EffectHolderCommon holder;
    // Scales and positions are given in thousandths, so 1000 is a scale of 1 and an offset of 1500
    // becomes 1.5 units.
    const Vector3Int one{1000, 1000, 1000};
};

TEST_F(Effects, ParticleLivesFollowTheirLoopFlagAndDuration) {
    struct Case {
        bool loop;
        int life;
        std::vector<int> steps;
        int endsOnStep;  // 0: still running after every step
    };
    // Lives and steps are in milliseconds. The third row passes 400 and 800 before 1200 reaches
    // its life of 1000, and the last stands at 499 before one more millisecond makes exactly 500,
    // which already counts as ended.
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
        // The loop stops at the first step that reports an end, so endedOn names the earliest one
        // and stays 0 if the effect outlives its steps.
        for (size_t i = 0; i < c.steps.size() && !endedOn; ++i) {
            holder.UpdateEffects(c.steps[i]);
            if (holder.IsEffectFinished(id))
                endedOn = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(endedOn, c.endsOnStep) << "loop " << c.loop << ", life " << c.life;
        // The endless first case would otherwise still be running while the later ones are timed.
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
    const auto systems = Systems(id);
    ASSERT_EQ(systems.size(), 2u) << "inactive systems too";
    for (ParticleSystem* system : systems)
        EXPECT_TRUE(system->IsPlaying()) << system->GetGameObject()->GetName();
    ParticleSystem* shown = dust->GetTransform()->Find("A")->GetGameObject()->GetComponent<ParticleSystem>();
    // The burst is due at time 0 but needs one frame to be emitted.
    Frames(1);
    EXPECT_EQ(shown->GetParticleCount(), 3) << "the first cycle's burst";
    // Thirty-six frames are 0.6 seconds, past the half-second life. The 30 after that reach 1.1
    // seconds, just inside the second cycle.
    Frames(35);
    EXPECT_EQ(shown->GetParticleCount(), 0) << "the sparks lived half a second";
    Frames(30);
    EXPECT_EQ(shown->GetParticleCount(), 3) << "the second cycle bursts again";

    holder.StopEffect(id);
    EXPECT_TRUE(holder.IsEffectFinished(id));
    for (ParticleSystem* system : systems)
        EXPECT_FALSE(system->IsEmitting()) << "stopped emitting";
    EXPECT_FALSE(dust->GetActiveSelf()) << "parked in its pool";

    // Different arguments from the first run show that the pooled object takes its parent from the
    // new call: it moves from Bottom to Top.
    const int again = holder.PlayPar("Fx/dust", {}, one, false, 100, 1);
    EXPECT_EQ(ObjectOf(again), dust) << "the pooled instance serves again";
    EXPECT_EQ(dust->GetTransform()->GetParent(), owner->Find("Top"));
    Frames(1);
    EXPECT_EQ(shown->GetParticleCount(), 3) << "a fresh run";
    holder.ClearEffects();
    for (ParticleSystem* system : systems)
        EXPECT_FALSE(system->IsAlive(false)) << "cleared";
}

TEST_F(Effects, FailedStartsAnswerZeroAndRegisterNothing) {
    EXPECT_EQ(holder.PlayPar("Fx/missing", {}, one, true, 0, 2), 0);
    EXPECT_EQ(holder.PlayPar("Fx/bare", {}, one, true, 0, 2), 0) << "no particle controller";
    EXPECT_EQ(holder.PlayAnimator("Fx/bare", "Puff", {}, one, false, 2), 0) << "no animator";
    EXPECT_EQ(holder.PlayImage("Fx/missing", {}, one, 1), 0);
    EXPECT_EQ(holder.GetEffectCount(), 0u);
    // Zero is what a failed start answers, so callers may pass it straight on to StopEffect.
    holder.StopEffect(0);

    // This holder was never initialised and so has no owner. The templates it is given do start on
    // the fixture's holder in other tests, which leaves the missing owner as the cause of each
    // zero.
    EffectHolderCommon ownerless;
    EXPECT_EQ(ownerless.PlayImage("Fx/bare", {}, one, 4), 0);
    EXPECT_EQ(ownerless.PlayAnimator("Fx/puff", "Puff", {}, one, false, 2), 0);
    EXPECT_EQ(ownerless.PlaySpine("Fx/slash", {}, one, "cut", false, 0), 0);
}

TEST_F(Effects, IdsRiseAcrossHoldersAndEachTableAnswersForItsOwnKind) {
    const int image = holder.PlayImage("Fx/bare", {}, one, 1);
    EXPECT_EQ(ObjectOf(image)->GetTransform()->GetParent(), owner) << "an image ignores its part";
    // The map has a holder of its own. Its id still exceeds the one just given out here, so an id
    // from one holder is not repeated by the other.
    const int mapEffect = map->PlayImage("Fx/bare", {}, one, 4);
    EXPECT_GT(mapEffect, image);
    const int spine = holder.PlaySpine("Fx/slash", {}, one, "cut", true, 0);
    EXPECT_GT(spine, mapEffect);
    EXPECT_EQ(holder.GetEffectByGUID(spine), nullptr) << "spines are not searched";
    // The image is still registered at this point, as the next check shows. True from
    // IsEffectFinished therefore does not mean that an image has ended.
    EXPECT_TRUE(holder.IsEffectFinished(image)) << "only particle effects are answered for";
    EXPECT_NE(holder.GetEffectByGUID(image), nullptr);
}

TEST_F(Effects, AOneShotAnimatorEndsOnTheFirstUpdateAfterItsStateHasRunThrough) {
    const int id = holder.PlayAnimator("Fx/puff", "Puff", {}, one, false, 2);
    ASSERT_GT(id, 0);
    // The animator is fetched while the effect runs, because the id leads nowhere once the effect
    // has ended.
    Animator* animator = ObjectOf(id)->GetComponentInChildren<Animator>();
    EXPECT_EQ(ObjectOf(id)->GetTransform()->GetParent(), owner->Find("Center"));
    // No frames run in this test; the clip lasts 500 ms and advances by what UpdateEffects is
    // given, so 200 makes 0.4 and another 300 makes 1.0.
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

TEST_F(Effects, AOneShotSpineSwingsOnSteppedTimeAndALateCompletionStopsNothingElse) {
    const int first = holder.PlaySpine("Fx/slash", {}, one, "cut", false, 0);
    auto* slash = owner->GetGameObject()->GetComponentInChildren<SkeletonAnimation>();
    ASSERT_NE(slash, nullptr);
    ASSERT_NE(slash->GetSkeleton(), nullptr);
    const Bone* blade = slash->GetSkeleton()->FindBone("blade");
    // Fifteen frames are 0.25 of the 0.5 second swing, hence half of 90 degrees.
    Frames(15);
    EXPECT_NEAR(blade->rotation, 45.0f, 0.5f) << "halfway through the swing after a quarter second";
    EXPECT_EQ(holder.GetEffectCount(), 1u);
    // Holding the state by shared pointer keeps it usable after the effect has ended, which the
    // late completion below depends on.
    const std::shared_ptr<AnimationState> firstState = slash->GetAnimationState();
    // Thirty-one frames in total are about 0.52 seconds, just past the end of the cut.
    Frames(16);
    EXPECT_EQ(holder.GetEffectCount(), 0u) << "stopped from its own completion";

    // The record goes back to its pool and serves the next effect; the first one's handler, fired
    // late, must leave that effect running.
    const int second = holder.PlayImage("Fx/bare", {}, one, 4);
    const int third = holder.PlaySpine("Fx/slash", {}, one, "", false, 0);
    EXPECT_NE(second, first);
    // Replaying the cut on the old state and advancing it a full second runs past its half-second
    // end, so it completes again long after its own effect was stopped.
    firstState->SetAnimation(0, "cut", false);
    firstState->Update(1);
    EXPECT_NE(holder.GetEffectByGUID(second), nullptr);
    EXPECT_EQ(holder.GetEffectCount(), 2u) << "spine " << third << " has no handler for an empty name";
}

TEST_F(Effects, ALoopingSpinePlaysOnUntilItsLifeRunsOut) {
    const int id = holder.PlaySpine("Fx/slash", {}, one, "cut", true, 2000);
    ASSERT_GT(id, 0);
    auto* slash = owner->GetGameObject()->GetComponentInChildren<SkeletonAnimation>();
    // Forty-five frames are 0.75 seconds: one whole loop of 0.5 and 0.25 of the next, which puts
    // the blade at 45 degrees again.
    Frames(45);
    EXPECT_NEAR(slash->GetSkeleton()->FindBone("blade")->rotation, 45.0f, 0.5f) << "a quarter into its second loop";
    EXPECT_EQ(holder.GetEffectCount(), 1u) << "looping: completions end nothing";
    holder.UpdateEffects(2000);
    EXPECT_EQ(holder.GetEffectCount(), 0u);
}

TEST_F(Effects, ALoopingSpineWithALifeEndsByTime) {
    const int id = holder.PlaySpine("Fx/bare", {}, one, "idle", true, 300);
    ASSERT_GT(id, 0) << "a template without a skeleton is still registered";
    // With no skeleton there is no completion to wait for, so the life alone ends the effect: 200
    // of 300 ms leaves it running, and 100 more reaches the limit.
    holder.UpdateEffects(200);
    EXPECT_EQ(holder.GetEffectCount(), 1u);
    holder.UpdateEffects(100);
    EXPECT_EQ(holder.GetEffectCount(), 0u);
}

TEST_F(Effects, APooledRecordCarriesNothingOverFromItsLastUse) {
    const int first = holder.PlayPar("Fx/dust", {}, one, true, 1000, 2);
    // The 700 ms spent here would exceed the next effect's life of 50 if currentLife were carried
    // over, and that effect would end on its first update.
    holder.UpdateEffects(700);
    auto* record = static_cast<EffectPar*>(holder.GetEffectByGUID(first));
    holder.StopEffect(first);
    // The record can still be read after the stop because it is pooled rather than freed. By then
    // it has let go of both its asset and its controller.
    EXPECT_EQ(record->assetObj, nullptr);
    EXPECT_FALSE(record->parCtrl);
    const int next = holder.PlayPar("Fx/dust", {}, one, false, 50, 2);
    auto* reused = static_cast<EffectPar*>(holder.GetEffectByGUID(next));
    EXPECT_EQ(reused, record) << "the pooled record is reused";
    EXPECT_EQ(reused->currentLife, 0);
    EXPECT_FALSE(reused->isLoop);
    EXPECT_EQ(reused->life, 50);
}

TEST_F(Effects, AControllerDrivesEachSystemOnSteppedTimeAndSkipsDestroyedOnes) {
    const std::shared_ptr<AssetObj> asset =
        AssetManager::Get()->CreateObject("Fx/dust", AssetLoader::kTemplateKind, false);
    GameObject* object = asset->GetGameObject();
    auto* controller = object->GetComponent<ParticleSystemController>();
    // Play acts on the systems gathered by Initialize, so calling it earlier starts nothing.
    controller->Play();
    EXPECT_FALSE(controller->isAlive()) << "not initialised: no systems";

    controller->Initialize();
    auto* sparks = object->GetTransform()->Find("A")->GetGameObject()->GetComponent<ParticleSystem>();
    controller->Simulate(0.25f);
    ASSERT_EQ(sparks->GetParticleCount(), 3);
    EXPECT_NEAR(sparks->GetParticles()[0].age, 0.25f, 1e-4f) << "advanced at once";
    EXPECT_TRUE(sparks->IsPlaying()) << "and plays on from there";
    // Six frames add 0.1 seconds to the 0.25 already simulated.
    Frames(6);
    EXPECT_NEAR(sparks->GetParticles()[0].age, 0.35f, 1e-3f);

    controller->Stop();
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_EQ(sparks->GetParticleCount(), 3) << "live sparks run out";
    EXPECT_TRUE(controller->isAlive());
    // The sparks were 0.35 seconds old when stopped, and twelve frames bring them to 0.55, past
    // their life of 0.5.
    Frames(12);
    EXPECT_FALSE(sparks->IsAlive(false)) << "B, on an inactive object, stands still and keeps its sparks";

    controller->Play();
    Frames(1);
    EXPECT_EQ(sparks->GetParticleCount(), 3);
    controller->Clear();
    EXPECT_EQ(sparks->GetParticleCount(), 0);
    EXPECT_FALSE(sparks->IsAlive(false));

    // The systems are gathered again and then destroyed, which leaves the controller holding
    // entries for objects that are gone. Play and isAlive must pass over those.
    controller->Initialize();
    for (const char* name : {"A", "B"})
        DestroyImmediate(object->GetTransform()->Find(name)->GetGameObject());
    controller->Play();
    EXPECT_FALSE(controller->isAlive());
}

}  // namespace
}  // namespace korvane
