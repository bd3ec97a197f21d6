/*
 * Checks the timing, blending and callbacks of AnimationState, first by itself and then inside the
 * SkeletonAnimation component. The fixture writes what its listeners hear into m_log, so the tests
 * can compare the exact order of starts, events, completions and ends. Update moves time and Apply
 * writes the pose into the skeleton, so a bone's rotation is read after both. The expected numbers
 * depend on the "arm" data: raise lasts 0.5 s and turns the shoulder to 0, lower turns it to 90,
 * and wave lasts 1 s and turns the forearm by 90 degrees a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace korvane::test {
namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest()
        : m_data(m_files.Load("Skeletons/arm")), m_skeleton(m_data), m_state(std::make_shared<AnimationState>(m_data)) {
        // Listening begins before a test sets any animation, so the first start is in the log too.
        m_state->AddStartListener([this](TrackEntry& a_entry) { Note("start " + a_entry.GetAnimationName()); });
        m_state->AddCompleteListener([this](TrackEntry& a_entry) { Note("complete " + a_entry.GetAnimationName()); });
        m_state->AddEndListener([this](TrackEntry& a_entry) { Note("end " + a_entry.GetAnimationName()); });
        m_state->AddEventListener([this](TrackEntry&, const SkeletonEvent& a_event) {
            Note("event " + a_event.name + " " + std::to_string(a_event.intValue) + " " + a_event.stringValue);
        });
    }

    void Note(std::string a_text) { m_log.push_back(std::move(a_text)); }
    /// Steps, poses and reads the shoulder's rotation.
    float Shoulder(float a_seconds) {
        // With 0 seconds this poses the skeleton at the present time without moving on.
        m_state->Update(a_seconds);
        m_state->Apply(m_skeleton);
        return m_skeleton.FindBone("shoulder")->rotation;
    }

    // Members are built in this order, and each of the next three needs one above it: the data
    // comes from the loader, the skeleton and the state from the data.
    SkeletonLoader m_files;
    std::shared_ptr<const SkeletonData> m_data;
    Skeleton m_skeleton;
    std::shared_ptr<AnimationState> m_state;
    std::vector<std::string> m_log;
};

TEST_F(AnimationStateTest, EventsAndCompletionsComeInTheOrderTheyHappenOnEveryPass) {
    m_state->SetAnimation(0, "wave", true);
    m_state->Update(0.25f);
    m_state->Update(0.5f);
    // This step goes from 0.75 s to 1.25 s, over the end of the pass at 1 s, so the completion
    // must come before the first event of the next pass.
    m_state->Update(0.5f);
    EXPECT_EQ(m_log, (std::vector<std::string>{"start wave", "event step 1 left", "event step 1 right", "complete wave",
                                               "event step 1 left"}));
    m_log.clear();
    m_state->ClearTrack(0);
    // The log is read after a step of no length, so the test does not care which of the two calls
    // tells the end.
    m_state->Update(0);
    EXPECT_EQ(m_log, std::vector<std::string>{"end wave"});
    EXPECT_FALSE(m_state->GetCurrent(0));
}

TEST_F(AnimationStateTest, AOneShotCompletesOnceAndHoldsItsLastPose) {
    const auto entry = m_state->SetAnimation(0, "raise", false);
    int completions = 0;
    entry->onComplete = [&](TrackEntry&) { ++completions; };
    // The shoulder's setup rotation is 90, so 0 shows that raise is being applied, both during the
    // pass and after it.
    EXPECT_FLOAT_EQ(Shoulder(0.4f), 0);
    EXPECT_FLOAT_EQ(Shoulder(0.4f), 0);
    EXPECT_FLOAT_EQ(Shoulder(1.0f), 0);
    // The steps add up to 1.8 s, more than three lengths of raise, yet an animation that does not
    // loop completes a single time.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(entry->IsComplete());
    // Completing does not clear the track; the entry stays current and goes on holding the pose.
    EXPECT_EQ(m_state->GetCurrent(0), entry);
}

TEST_F(AnimationStateTest, TimesThatAreNotFiniteChangeNothingAndHugeTimesOrTracksDoNoHarm) {
    const auto entry = m_state->SetAnimation(0, "wave", true);
    m_state->Update(0.25f);
    const float inf = std::numeric_limits<float>::infinity();
    m_state->Update(std::nanf(""));
    m_state->Update(inf);
    entry->SetTrackTime(inf);
    entry->SetTimeScale(std::nanf(""));
    // An infinite scale turns the finite step of 0.1 into an infinite one, which must be dropped
    // as well. The scale goes back to 1 afterwards.
    m_state->timeScale = inf;
    m_state->Update(0.1f);
    m_state->timeScale = 1;
    EXPECT_FLOAT_EQ(entry->GetTrackTime(), 0.25f);
    m_state->Apply(m_skeleton);
    // The pose still belongs to 0.25 s: 0.25 * 90 = 22.5 on top of the setup rotation of 90.
    EXPECT_FLOAT_EQ(m_skeleton.FindBone("forearm")->rotation, 90 + 22.5f);

    // Far more passes than a long counts: a few completions, and a pose of real numbers.
    entry->SetTrackTime(3e38f);
    // Both times are finite, close to the largest float, so they pass the check for finite numbers
    // and reach the arithmetic on passes.
    m_state->Update(-3e38f);
    m_state->Apply(m_skeleton);
    EXPECT_TRUE(std::isfinite(m_skeleton.FindBone("forearm")->rotation));

    // A wild track number is refused rather than making room for every track below it.
    EXPECT_EQ(m_state->SetAnimation(2000000000, "wave", true), nullptr);
    // Track numbers end one below kMaxTracks, so the limit itself is refused. The list of tracks
    // keeps its single entry.
    EXPECT_EQ(m_state->AddEmptyAnimation(AnimationState::kMaxTracks, 0, 0), nullptr);
    EXPECT_EQ(m_state->GetTracks().size(), 1u);
}

TEST_F(AnimationStateTest, ANewAnimationBlendsInOverItsMixAndTheOldOneEndsAfter) {
    // The mix holds for this direction only, which the switch back to raise relies on further
    // down.
    m_state->SetMix("raise", "lower", 0.5f);
    m_state->SetAnimation(0, "raise", true);
    EXPECT_FLOAT_EQ(Shoulder(0.1f), 0);
    m_state->SetAnimation(0, "lower", true);
    // 0.25 s of a 0.5 s mix gives the new animation half the weight: halfway from 0 to 90 is 45.
    EXPECT_FLOAT_EQ(Shoulder(0.25f), 45) << "half way through the mix";
    // The old entry is still needed for the blend, so its end is told when the mix is over and not
    // when it is replaced.
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "end raise"), 0);
    EXPECT_FLOAT_EQ(Shoulder(0.25f), 90);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "end raise"), 1);
    EXPECT_FALSE(m_state->GetCurrent(0)->GetMixingFrom());

    // Blending back to the setup pose, which for the shoulder is 90 as well.
    m_state->SetAnimation(0, "raise", true);
    EXPECT_FLOAT_EQ(Shoulder(0.1f), 0) << "no mix set for this pair";
    // The change to the empty animation takes 1 s, so after 0.25 s the shoulder has gone a quarter
    // of the way from 0 to 90, which is 22.5. The next step passes the end of the mix and stops at
    // 90.
    m_state->SetEmptyAnimation(0, 1);
    EXPECT_FLOAT_EQ(Shoulder(0.25f), 22.5f);
    EXPECT_FLOAT_EQ(Shoulder(1), 90);
}

TEST_F(AnimationStateTest, QueuedAnimationsStartWhenThePreviousCompletesOrAfterTheirDelay) {
    m_state->SetAnimation(0, "raise", false);
    // With a delay of 0 the entry waits for the one before it to complete; a positive delay counts
    // from that one's start.
    const auto lower = m_state->AddAnimation(0, "lower", false, 0);
    const auto wave = m_state->AddAnimation(0, "wave", true, 0.2f);
    m_state->Update(0.3f);
    EXPECT_EQ(m_state->GetCurrent(0)->GetAnimationName(), "raise");
    // The total is now 0.6 s and raise lasts 0.5 s, so lower begins with the 0.1 s left over.
    m_state->Update(0.3f);
    EXPECT_EQ(m_state->GetCurrent(0), lower);
    EXPECT_NEAR(lower->GetTrackTime(), 0.1f, 1e-6) << "the rest of the step went to the next";
    m_state->Update(0.15f);
    EXPECT_EQ(m_state->GetCurrent(0), wave);
    EXPECT_NEAR(wave->GetTrackTime(), 0.05f, 1e-6) << "0.2 s after lower started";
    // There is no "complete lower", because wave replaces it before it has run to its end.
    EXPECT_EQ(m_log, (std::vector<std::string>{"start raise", "complete raise", "end raise", "start lower", "end lower",
                                               "start wave"}));

    // On an empty track the delay counts from now.
    m_state->AddAnimation(1, "raise", false, 0.5f);
    m_state->Update(0.25f);
    m_state->Apply(m_skeleton);
    // Had raise started on track 1, the shoulder would be at 0.
    EXPECT_FLOAT_EQ(m_skeleton.FindBone("shoulder")->rotation, 90) << "still waiting";
}

TEST_F(AnimationStateTest, ACallbackMayReplaceTheAnimationThatCalledIt) {
    const auto raise = m_state->SetAnimation(0, "raise", false);
    raise->onComplete = [&](TrackEntry& a_entry) {
        Note("raise done at " + std::to_string(a_entry.GetTrackTime()));
        // onStart is set after SetAnimation has returned and still hears the start, so the start
        // is told later, once the running callback is done. The log shows it after "end raise".
        m_state->SetAnimation(0, "lower", false)->onStart = [&](TrackEntry&) { Note("lower told"); };
    };
    m_state->Update(0.6f);
    EXPECT_EQ(m_state->GetCurrent(0)->GetAnimationName(), "lower");
    // The entry hears first, then the state's listeners.
    EXPECT_EQ(m_log, (std::vector<std::string>{"start raise", "raise done at 0.600000", "complete raise", "end raise",
                                               "lower told", "start lower"}));
    EXPECT_FLOAT_EQ(Shoulder(0), 90);
}

TEST_F(AnimationStateTest, PlayedBackwardsAnAnimationRunsFromItsEnd) {
    // Time runs from 0 downwards, and a negative time is read from the end of the animation: -0.5
    // s of a 1 s wave is its middle, 45 degrees. Events come in reverse order, and completion
    // comes at the beginning of the animation.
    m_state->timeScale = -1;
    m_state->SetAnimation(0, "wave", false);
    m_state->Update(0.5f);
    m_state->Apply(m_skeleton);
    EXPECT_FLOAT_EQ(m_skeleton.FindBone("forearm")->rotation, 90 + 45);
    m_state->Update(0.6f);
    EXPECT_EQ(m_log,
              (std::vector<std::string>{"start wave", "event step 1 right", "event step 1 left", "complete wave"}));
}

/// The world component whose callbacks destroy it.
TEST(SkeletonAnimationLife, ACompletionCallbackMayDestroyTheObjectPlayingIt) {
    SkeletonLoader files;
    World world;
    // Two frames of 0.25 s make up the 0.5 s of raise, so the completion falls in the second one.
    world.SetFixedFrameTime(0.25);
    GameObject* object = GameObject::Create("Hero");
    auto* hero = object->AddComponent<SkeletonAnimation>();
    hero->SetSkeletonData(files.Load("Skeletons/arm"), nullptr);
    hero->SetLoop(false);
    hero->SetAnimationName("raise");
    // The handle becomes empty when the object is destroyed, so it can still be tested when the
    // plain pointer no longer may be used.
    const Handle<GameObject> held(object);
    int calls = 0;
    hero->GetAnimationState()->AddCompleteListener([&](TrackEntry&) {
        ++calls;
        // The object goes away while its own component is in the middle of a step, so that step
        // must not touch the component after the callback returns.
        DestroyImmediate(held.Get());
    });
    world.RunFrame();
    EXPECT_TRUE(held);
    world.RunFrame();
    EXPECT_FALSE(held);
    EXPECT_EQ(calls, 1);
    // One more frame shows that the world no longer tries to step the destroyed object.
    world.RunFrame();
}

TEST(SkeletonAnimationLife, TheComponentStepsInTheFrameByItsTimeScale) {
    SkeletonLoader files;
    World world;
    world.SetFixedFrameTime(0.125);
    auto* hero = GameObject::Create("Hero")->AddComponent<SkeletonAnimation>();
    hero->SetSkeletonData(files.Load("Skeletons/arm"), nullptr);
    hero->SetAnimationName("wave");
    // A frame of 0.125 s at twice the speed moves the track by 0.25 s, which turns the forearm by
    // 22.5.
    hero->SetTimeScale(2);
    world.RunFrame();
    EXPECT_FLOAT_EQ(hero->GetSkeleton()->FindBone("forearm")->rotation, 90 + 22.5f);
    EXPECT_FLOAT_EQ(hero->GetAnimationState()->GetCurrent(0)->GetTrackTime(), 0.25f);
}

}  // namespace
}  // namespace korvane::test
