/*
 * Checks the easing curves as plain functions, then runs tweens on transforms and floats through
 * world frames of 0.25 s. The tests start tweens on the shared Tweens object, let frames pass, and
 * look at values, callback counts and the number of active tweens. Handles are used to configure
 * or kill a tween, also from inside callbacks and after it has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "../engine/EngineTestSupport.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

TEST(Ease, CurvesMatchTheirClosedForms) {
    struct Case {
        EEase ease;
        float t;
        float expected;
    };
    // Unset is expected to behave as OutQuad: 1 - 0.5 * 0.5 = 0.75. Flash climbs, falls and climbs
    // again in three equal legs, so it peaks at 1/3 and is back at 0.5 halfway. InFlash squares
    // the time first, so it peaks at the root of 1/3. Back and elastic curves may leave the range
    // 0 to 1.
    const Case cases[] = {
        {EEase::Linear, 0.3f, 0.3f},
        {EEase::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {EEase::OutSine, 0.5f, std::sqrt(0.5f)},
        {EEase::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {EEase::InQuad, 0.5f, 0.25f},
        {EEase::OutQuad, 0.5f, 0.75f},
        {EEase::Unset, 0.5f, 0.75f},
        {EEase::InOutQuad, 0.25f, 0.125f},
        {EEase::InCubic, 0.5f, 0.125f},
        {EEase::OutCubic, 0.5f, 0.875f},
        {EEase::InOutCubic, 0.75f, 0.9375f},
        {EEase::InQuart, 0.5f, 0.0625f},
        {EEase::OutQuart, 0.5f, 0.9375f},
        {EEase::InOutQuart, 0.25f, 0.03125f},
        {EEase::InQuint, 0.5f, 0.03125f},
        {EEase::OutQuint, 0.5f, 0.96875f},
        {EEase::InOutQuint, 0.25f, 0.015625f},
        {EEase::InExpo, 0.5f, 0.03125f},
        {EEase::OutExpo, 0.5f, 0.96875f},
        {EEase::InOutExpo, 0.25f, 0.015625f},
        {EEase::InCirc, 0.6f, 0.2f},
        {EEase::OutCirc, 0.4f, 0.8f},
        {EEase::InOutCirc, 0.3f, 0.1f},
        {EEase::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {EEase::OutBack, 0.5f, 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {EEase::OutBounce, 0.5f, 0.765625f},
        {EEase::InBounce, 0.5f, 0.234375f},
        {EEase::InOutBounce, 0.25f, 0.1171875f},
        {EEase::OutElastic, 0.1f, 1.25f},
        {EEase::InElastic, 0.9f, -0.25f},
        {EEase::Flash, 1.f / 6, 0.5f},
        {EEase::Flash, 1.f / 3, 1.f},
        {EEase::Flash, 0.5f, 0.5f},
        {EEase::InFlash, std::sqrt(1.f / 3), 1.f},
        {EEase::OutFlash, 1 - std::sqrt(2.f / 3), 1.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    // Going by number also reaches the eases that have no row above. Each must start at 0 and end
    // at 1, or a tween would jump at its ends.
    for (int number = 0; number <= 35; ++number) {
        EXPECT_NEAR(Evaluate(static_cast<EEase>(number), 0.f), 0.f, 1e-6f) << number;
        EXPECT_NEAR(Evaluate(static_cast<EEase>(number), 1.f), 1.f, 1e-6f) << number;
    }
}

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { world.SetFixedFrameTime(0.25); }
    void Frames(int a_count) {
        for (int i = 0; i < a_count; ++i)
            world.RunFrame();
    }

    World world;
    // Declared after the world, so Get runs once a World exists.
    Tweens& tweens = Tweens::Get();
};

TEST_F(TweenTest, MoveReachesItsTargetAndCompletesOnce) {
    Transform* mover = GameObject::Create("mover")->GetTransform();
    mover->SetLocalPosition({1, 0, 0});
    int updates = 0;
    int completions = 0;
    tweens.LocalMove(*mover, {5, 2, 0}, 1.f).SetEase(EEase::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
    });
    // Half of the second has passed: x goes from 1 to 5 and stands at 3, and y from 0 to 2 stands
    // at 1.
    Frames(2);
    EXPECT_FLOAT_EQ(mover->GetLocalPosition().x, 3.f);
    EXPECT_FLOAT_EQ(mover->GetLocalPosition().y, 1.f);
    // Two of these frames lie beyond the end. The update count stays at 4 and completion at 1, so
    // a finished tween is not touched again.
    Frames(4);
    EXPECT_FLOAT_EQ(mover->GetLocalPosition().x, 5.f);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.GetActiveCount(), 0);
}

TEST_F(TweenTest, DelayedTweenStartsFromWhereTheTargetIsWhenTheDelayEnds) {
    Transform* mover = GameObject::Create("mover")->GetTransform();
    tweens.LocalMove(*mover, {10, 0, 0}, 0.5f).SetEase(EEase::Linear).SetDelay(0.5f);
    Frames(1);
    // Moved during the delay, the target starts from 2. Halfway to 10 is then 6; a start read at
    // creation would give 5.
    mover->SetLocalPosition({2, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(mover->GetLocalPosition().x, 2.f);
    Frames(1);
    EXPECT_FLOAT_EQ(mover->GetLocalPosition().x, 6.f);
}

TEST_F(TweenTest, LoopsRunTheirPassesByType) {
    Transform* yoyo = GameObject::Create("yoyo")->GetTransform();
    Transform* onward = GameObject::Create("onward")->GetTransform();
    tweens.LocalMove(*yoyo, {4, 0, 0}, 0.5f).SetEase(EEase::Linear).SetLoops(2, ELoopType::Yoyo);
    tweens.LocalMove(*onward, {4, 0, 0}, 0.5f).SetEase(EEase::Linear).SetLoops(3, ELoopType::Incremental);
    // At 0.75 s both are halfway through their second pass. The yoyo is returning from 4 to 0 and
    // stands at 2, while the incremental one goes from 4 to 8 and stands at 6.
    Frames(3);
    EXPECT_FLOAT_EQ(yoyo->GetLocalPosition().x, 2.f);
    EXPECT_FLOAT_EQ(onward->GetLocalPosition().x, 6.f);
    // At 1.5 s the yoyo has been home since 1.0 s, and the other has made three steps of 4.
    Frames(3);
    EXPECT_FLOAT_EQ(yoyo->GetLocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(onward->GetLocalPosition().x, 12.f);
    EXPECT_EQ(tweens.GetActiveCount(), 0);
}

TEST_F(TweenTest, RotationTurnsThroughTheWholeDifference) {
    Transform* turner = GameObject::Create("turner")->GetTransform();
    Vector3 seen[4];
    int step = 0;
    // 720 degrees is the same facing as 0, so a shortest-way turn would not move at all. Quarter
    // steps of 180 degrees show the full two turns.
    tweens.LocalRotate(*turner, {0, 720, 0}, 1.f).SetEase(EEase::Linear).OnUpdate([&] {
        seen[step++] = turner->GetLocalEulerAngles();
    });
    Frames(4);
    EXPECT_NEAR(seen[0].y, 180.f, 1e-3f);
    // The half point is 360 degrees, which may read as 0 or 360; the cosine accepts both.
    EXPECT_NEAR(std::cos(seen[1].y * 3.14159265f / 180), 1.f, 1e-5f);
    EXPECT_NEAR(seen[2].y, 180.f, 1e-3f);
}

TEST_F(TweenTest, TweenDiesWithItsTargetOrOwner) {
    GameObject* object = GameObject::Create("doomed");
    int completions = 0;
    int values = 0;
    tweens.Scale(*object->GetTransform(), {2, 2, 2}, 1.f).OnComplete([&] { ++completions; });
    // A float tween has no target of its own, so the last argument names an owner whose end also
    // ends the tween.
    tweens
        .Float(
            0, 1, 1.f, [&](float) { ++values; }, object)
        .OnComplete([&] { ++completions; });
    Frames(1);
    Destroy(object);
    // Enough frames to finish both tweens if they had lived. The expected two values show that the
    // float tween still updates once after Destroy, and then ends without completing.
    Frames(6);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(values, 2);
    EXPECT_EQ(tweens.GetActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensAndThrow) {
    test::CapturedErrors errors;
    float last = -1;
    // Declared before the tween is made so that its own callback can reach it and kill it during
    // the update.
    Tween self;
    self = tweens.Float(0, 1, 1.f, [&](float a_value) {
        last = a_value;
        self.Kill();
    });
    Tween chained;
    int chainedValues = 0;
    // The throw is reported but does not stop the tween: it still completes, and its completion
    // starts another tween while the update is under way.
    tweens.Float(0, 1, 0.25f, [](float) { throw std::runtime_error("bad update"); }).OnComplete([&] {
        chained = tweens.Float(0, 1, 0.5f, [&](float) { ++chainedValues; });
    });
    Transform* mover = GameObject::Create("mover")->GetTransform();
    // Started after the throwing tween, this one shows that the rest still advance in the same
    // frame.
    tweens.LocalMove(*mover, {1, 0, 0}, 0.5f).SetEase(EEase::Linear);
    Frames(1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_TRUE(errors.Contains("bad update"));
    EXPECT_TRUE(chained.IsActive());
    // A tween started during an update gets its first value in the next frame.
    EXPECT_EQ(chainedValues, 0);
    EXPECT_FLOAT_EQ(mover->GetLocalPosition().x, 0.5f);
    Frames(1);
    EXPECT_GT(last, 0.f);
    EXPECT_EQ(chainedValues, 1);

    // A killed tween's handle stays dead when its slot is taken again.
    chained.Kill();
    Frames(1);
    const Tween reused = tweens.Float(0, 1, 1.f, [](float) {});
    // Both calls go through the old handle and must do nothing; Kill(true) would otherwise finish
    // the new tween.
    chained.SetDelay(5);
    chained.Kill(true);
    EXPECT_TRUE(reused.IsActive());
}

TEST_F(TweenTest, PausedClockHoldsScaledTweensOnly) {
    Transform* scaled = GameObject::Create("scaled")->GetTransform();
    Transform* unscaled = GameObject::Create("unscaled")->GetTransform();
    tweens.LocalMove(*scaled, {1, 0, 0}, 1.f).SetEase(EEase::Linear);
    tweens.LocalMove(*unscaled, {1, 0, 0}, 1.f).SetEase(EEase::Linear).SetUnscaled(true);
    // A time scale of 0 stops the game clock, while the unscaled tween still gets 0.25 s per
    // frame.
    world.GetTime().SetTimeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(scaled->GetLocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(unscaled->GetLocalPosition().x, 0.5f);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEnd) {
    Transform* mover = GameObject::Create("mover")->GetTransform();
    int completions = 0;
    Tween tween = tweens.LocalMove(*mover, {3, 0, 0}, 10.f).SetDelay(1).OnComplete([&] { ++completions; });
    Frames(1);
    // The tween is still inside its one-second delay, yet killing it with completion sets the end
    // value and calls OnComplete once.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(mover->GetLocalPosition().x, 3.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace korvane
