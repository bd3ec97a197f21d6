/*
 * Drives a GuiEffectPlayer directly, without screens, and reads its progress from the owner's x.
 * The slide moves x from 0 to 1 in half a second, so x is twice the time played until it stays at
 * 1. Frame ticks the player and then runs the world, so an end the director reaches in the world's
 * step is reported by the following tick. Callbacks append strings such as finished:A to calls, so
 * one comparison checks which of them ran and in what order.
 */
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/GuiEffectPlayer.h"

namespace korvane {
namespace {

class EffectPlayerTest : public test::GuiTest {
protected:
    EffectPlayerTest() {
        owner = GameObject::Create("owner");
        player.fadeInEffect.strName = GuiEffectPlayer::s_strFadeIn;
        player.fadeInEffect.SetTimelineAssetPath("Fx/slide");
        for (const char* name : {"A", "B", "long"}) {
            GuiEffect effect;
            effect.strName = name;
            // Wrapping the literal in std::string compares the text; comparing two char pointers
            // would compare addresses.
            effect.SetTimelineAssetPath(name == std::string("long") ? "Fx/long" : "Fx/slide");
            player.commonEffects.push_back(effect);
        }
        // Initialize comes after the effects are filled in, because a player without effects adds
        // no PlayableDirector to its owner.
        EXPECT_TRUE(player.Initialize(owner));
    }

    // The player is ticked in the frame step, before the engine's animation phase moves directors.
    void Frame(float a_elapsed = static_cast<float>(kFrame)) {
        // Only the player gets a_elapsed; the world steps its fixed 0.1 s. Forward play moves with
        // the world and backward playback with a_elapsed, so Frame(0.8f) takes 0.8 s off a
        // playback.
        player.Tick(a_elapsed);
        world.RunFrame();
    }
    float X() const { return owner->GetTransform()->GetLocalPosition().x; }
    GuiEffectCallback Record(std::string a_what) {
        return [this, a_what](const std::string& a_name) { calls.push_back(a_what + ":" + a_name); };
    }

    GameObject* owner = nullptr;
    GuiEffectPlayer player;
    std::vector<std::string> calls;
};

TEST_F(EffectPlayerTest, StartingAnEffectStopsTheCurrentOneWithoutItsEnd) {
    player.PlayEffect("A", EDirectorWrapMode::None, EDirectorUpdateMode::GameTime, Record("finished"));
    // The callback given to PlayEffect reports an effect that ran to its end, onStopped one that
    // was cut short. Starting B fires only the second for A.
    player.GetEffect("A")->onStopped = Record("stopped");
    Frame();
    player.PlayEffect("B", EDirectorWrapMode::None, EDirectorUpdateMode::GameTime, Record("finished"));
    EXPECT_EQ(calls, std::vector<std::string>{"stopped:A"});
    EXPECT_EQ(player.GetCurrentEffect(), player.GetEffect("B"));
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"stopped:A", "finished:B"}));
    EXPECT_EQ(player.GetCurrentEffect(), nullptr);
}

TEST_F(EffectPlayerTest, AGameTimeEffectEndsOnTheTickAfterItsDirectorStoppedItself) {
    ASSERT_TRUE(player.PlayFadeInEffect(EDirectorUpdateMode::GameTime, Record("finished")));
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_TRUE(calls.empty()) << "the director stopped during the animation phase, after this frame's tick";
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"finished:fadeIn"});
}

TEST_F(EffectPlayerTest, APausedEffectNeverEndsUntilResumed) {
    player.PlayEffect("A", EDirectorWrapMode::None, EDirectorUpdateMode::GameTime, Record("finished"));
    Frame();
    player.PauseEffect();
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_NEAR(X(), 0.2f, 1e-5);
    player.ResumeEffect();
    // The effect was paused at 0.1 s. Four frames bring it to 0.5 s and the fifth tick reports the
    // end.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"finished:A"});
}

TEST_F(EffectPlayerTest, PlaybackRunsBackFromWhereThePlayingEffectStands) {
    player.PlayEffect("long", EDirectorWrapMode::None, EDirectorUpdateMode::GameTime, Record("finished"));
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_NEAR(player.GetDirector()->GetTime(), 0.3, 1e-6);
    // Playback takes over at 0.3 s and counts down. Two ticks leave 0.1 s, where x is 0.2; the
    // third reaches the start and reports in that same tick.
    player.PlaybackEffect("long", Record("back"));
    EXPECT_TRUE(calls.empty()) << "the forward play's callback is dropped";
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_NEAR(X(), 0.2f, 1e-5) << "at 0.1 s of the slide";
    EXPECT_TRUE(calls.empty());
    Frame(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"back:long"});
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(EffectPlayerTest, PlaybackOfAnEffectNotPlayingStartsFromItsEnd) {
    player.PlaybackEffect("long", Record("back"));
    // The long timeline lasts 1 s but its slide is over at 0.5 s, so x is 1 at the end, and
    // running back takes ten ticks of 0.1 s.
    EXPECT_FLOAT_EQ(X(), 1.0f) << "posed at the end at once";
    for (int i = 0; i < 9; ++i)
        Frame(0.1f);
    EXPECT_TRUE(calls.empty());
    Frame(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"back:long"});
}

TEST_F(EffectPlayerTest, AManualTickPastTheStartFinishesInThatTick) {
    player.PlaybackEffect("long", Record("back"));
    Frame(0.8f);
    EXPECT_NEAR(player.GetDirector()->GetTime(), 0.2, 1e-6);
    // Only 0.2 s are left when 0.5 s are taken off, and the effect ends posed at its start. The
    // player's tick does this alone, with no world frame.
    player.Tick(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"back:long"});
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(player.GetCurrentEffect(), nullptr);
}

TEST_F(EffectPlayerTest, StopEffectForTimePosesTheOwnerAndLeavesNothingCurrent) {
    player.StopEffectForTime("long", 0.25);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_EQ(player.GetCurrentEffect(), nullptr);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(EffectPlayerTest, FinishEffectReportsTheEndOnTheNextTick) {
    player.PlayEffect("long", EDirectorWrapMode::Hold, EDirectorUpdateMode::GameTime, Record("finished"));
    Frame();
    // The pose drops from 0.2 to 0 within the call, but the callback waits for the next tick.
    player.FinishEffect();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"finished:long"});
}

TEST_F(EffectPlayerTest, ACallbackMayStartTheNextEffect) {
    // The sixth tick reports A's end and starts B from inside the callback. The player must not
    // clear its current effect after the callback returns, or B would be lost.
    player.PlayEffect("A", EDirectorWrapMode::None, EDirectorUpdateMode::GameTime, [&](const std::string&) {
        player.PlayEffect("B", EDirectorWrapMode::None, EDirectorUpdateMode::GameTime, Record("finished"));
    });
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_EQ(player.GetCurrentEffect(), player.GetEffect("B"));
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(EffectPlayerTest, APlayerWithoutEffectsAddsNothingAndPlaysNothing) {
    GameObject* bare = GameObject::Create("bare");
    GuiEffectPlayer empty;
    // A refused Initialize does not spoil the player: the next call with a real owner succeeds.
    EXPECT_FALSE(empty.Initialize(nullptr));
    EXPECT_TRUE(empty.Initialize(bare));
    EXPECT_EQ(bare->GetComponent<PlayableDirector>(), nullptr);
    EXPECT_EQ(bare->GetComponent<Animator>(), nullptr);
    EXPECT_FALSE(empty.PlayFadeInEffect(EDirectorUpdateMode::GameTime, nullptr));
    EXPECT_FALSE(empty.PlayFadeOutEffect(EDirectorUpdateMode::GameTime, nullptr));
    empty.PlayEffect("A", EDirectorWrapMode::None, EDirectorUpdateMode::GameTime, nullptr);
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.GetCurrentEffect(), nullptr);
}

TEST_F(EffectPlayerTest, AnInactiveOwnerPlaysNothing) {
    owner->SetActive(false);
    EXPECT_FALSE(player.PlayFadeInEffect(EDirectorUpdateMode::GameTime, Record("finished")));
    player.PlaybackEffect("A", Record("back"));
    EXPECT_EQ(player.GetCurrentEffect(), nullptr);
}

}  // namespace
}  // namespace korvane
