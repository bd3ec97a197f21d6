/*
 * Runs Lua functions against live particle and skeleton components, then checks from C++ that the
 * scripts' writes arrived. Most assertions sit in the Lua text, where a failed assert raises a
 * script error. The steps build on each other: Check leaves globals and component state behind,
 * Skins works on the same skeleton, and the last two scripts use the kept globals after a reload
 * and after destruction. Their order therefore matters.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"
#include "skeleton/SkeletonFixture.h"

namespace korvane {
namespace {

// What a script does with a particle system and a skeleton it is handed.
constexpr const char* kScript = R"lua(
function Check(particles, renderer, hero)
  held = particles
  particles.looping = false
  particles.startColor = ParticleColorRange(Color(1, 0, 0, 1))
  local emission = particles.emission
  emission.rateOverTime = 0
  local burst = ParticleBurst()
  burst.count = 3
  emission.bursts = {burst}
  particles.emission = emission
  assert(#particles.emission.bursts == 1)
  particles:Play()
  assert(particles.isPlaying)
  particles:Simulate(0.1)
  assert(particles.particleCount == 3, particles.particleCount)
  assert(#particles:GetParticlePositions() == 3)
  assert(particles.isPaused)
  assert(particles.startColor.min == Color(1, 0, 0, 1))
  particles:Stop(true, ParticleSystemStopBehavior.StopEmittingAndClear)
  assert(particles.isStopped and particles.particleCount == 0)
  particles.startColor = ParticleColorRange(Color(0, 0, 1, 1), Color(0, 1, 0, 1))
  particles:Simulate(0.05, false, false)
  particles:Play(false)
  assert(particles:IsAlive(false) and particles.isPlaying)
  assert(particles.startColor.max == Color(0, 1, 0, 1))
  particles:Clear(true)
  assert(particles.particleCount == 0)
  renderer.sortingOrder = 3006
  assert(renderer.sortingOrder == 3006)
  assert(not pcall(function() particles.nothing = 1 end))

  local state = hero.animationState
  local log = {}
  local entry = state:SetAnimation(0, "wave", false)
  entry.onComplete = function(done)
    log[#log + 1] = "complete " .. done.animationName
    state:SetAnimation(0, "raise", true)
  end
  state:AddEventListener(function(_, event) log[#log + 1] = event.name .. " " .. event.stringValue end)
  hero:Update(1.5)
  assert(table.concat(log, ",") == "step left,step right,complete wave", table.concat(log, ","))
  assert(state:GetCurrent(0).animationName == "raise")
  assert(state:SetAnimation(0, "fly", true) == nil)

  local dropped = function(entry) log[#log + 1] = "dropped " .. entry.animationName end
  state:AddCompleteListener(dropped)
  state:RemoveListener(dropped)
  local back = state:SetAnimation(state.trackCount, "wave", false)
  assert(back.trackIndex == 1)
  hero.timeScale = -1
  hero:Update(0.5)
  assert(back.animationTime == 0.5, "played backwards from its end")
  hero:Update(0.5)
  assert(back:IsComplete() and not table.concat(log, ","):find("dropped"))
  hero.timeScale = 1
  state:ClearTrack(1)
  state:SetEmptyAnimation(0, 0)
  local skeleton = hero.skeleton
  assert(skeleton:SetSkin("red"))
  assert(not skeleton:SetSkin("blue"))
  assert(skeleton.skinName == "red")
  assert(skeleton:FindSlot("lower").attachmentName == "arm")
  assert(skeleton:FindBone("nothing") == nil)
  skeleton:FindBone("forearm").scaleX = 3
  kept = skeleton
end

-- Skins built by a script: the default skin collected with another, one entry taken out again.
function Skins(hero)
  heroHeld = hero
  local skeleton = hero.skeleton
  local lower = skeleton:FindSlotIndex("lower")
  local collected = Skin("Collected skin")
  collected:AddSkin(skeleton.defaultSkin)
  collected:AddSkin(skeleton:FindSkin("red"))
  assert(collected:GetAttachment(lower, "fist").name == "fist")
  collected:SetAttachment(lower, "arm", collected:GetAttachment(lower, "fist"))
  collected:RemoveAttachment(lower, "fist")
  assert(collected:GetAttachment(lower, "fist") == nil)
  assert(skeleton:FindSkin("blue") == nil)
  skeleton:SetSkin(collected)
  assert(skeleton.skin.name == "Collected skin")
  skeleton:SetToSetupPose()
  local slot = skeleton:FindSlot("lower")
  assert(slot.attachment.name == "fist", "the slot shows the collected skin's arm, which is the fist")
  slot.attachment = nil
  assert(slot.attachmentName == "")
  collected:Clear()
  assert(collected.isEmpty)
end
)lua";

TEST(AnimationBindings, ScriptsDriveParticlesAndSkeletonsAndTheirCallbacks) {
    // Locals are destroyed in reverse order, so the script domain, whose globals still refer to
    // engine objects, goes before the loader and the world.
    World world;
    test::SkeletonLoader files;
    GameObject* object = GameObject::Create("Effect");
    auto* particles = object->AddComponent<ParticleSystem>();
    auto* renderer = object->AddComponent<ParticleSystemRenderer>();
    GameObject* figure = GameObject::Create("Figure", object->GetTransform());
    auto* hero = figure->AddComponent<SkeletonAnimation>();
    // The data has to be loaded before Check runs, since that function at once asks for the
    // animation state and plays "wave" on it.
    hero->SetSkeletonData(files.Load("Skeletons/arm"), nullptr);

    ScriptDomain domain;
    BindAll(domain);
    // Running this text only defines Check and Skins as globals; their bodies run when they are
    // called below.
    domain.Run(kScript, "check");
    // With a rate of 0 and one burst of 3, simulating 0.1 must give exactly 3 particles. Updating
    // the skeleton by 1.5 passes the end of "wave", so both step events come before its
    // completion, whose callback starts "raise" on the same track. Later trackCount is 1, so
    // "wave" goes on track 1; at time scale -1 an update of 0.5 leaves it at 0.5, and another
    // completes it.
    domain.Function<void(ParticleSystem*, ParticleSystemRenderer*, SkeletonAnimation*)>("Check")(particles, renderer,
                                                                                                 hero);
    EXPECT_EQ(renderer->GetSortingOrder(), 3006);
    EXPECT_EQ(hero->GetSkeleton()->FindBone("forearm")->scaleX, 3) << "a bone read from a script writes through";
    // Check first sets a single red, then a range from blue to green. Blue as the minimum shows
    // that the later assignment is the one that stayed.
    EXPECT_EQ(particles->GetStartColor().min, Color(0, 0, 1, 1));

    // The script merges the default and "red" skins into a new one and files the fist under the
    // name "arm". Resetting to the setup pose makes the slot look up "arm" again, and so it shows
    // the fist.
    domain.Function<void(SkeletonAnimation*)>("Skins")(hero);
    // Skins ends by clearing the collected skin. That empties its entries, but the skin stays set
    // on the skeleton and keeps its name.
    EXPECT_EQ(hero->GetSkeleton()->GetSkin()->GetName(), "Collected skin");

    // Gives the component a new skeleton. The global kept still holds the one from Check, which
    // Skins changed too, so it reports the collected skin, while heroHeld.skeleton reaches the new
    // one, with no skin set.
    hero->SetSkeletonData(files.Load("Skeletons/arm"), nullptr);
    domain.Run(R"(
      assert(kept.skin.name == "Collected skin" and kept:FindBone("forearm").x == 3,
             "a skeleton a script holds outlives the loading of other data")
      assert(heroHeld.skeleton.skinName == "")
    )",
               "reload");
    // Destruction must take effect before the next script runs. There, reading a property of the
    // held particle system has to raise a Lua error, which pcall turns into false. The C++
    // pointers particles and renderer must not be used from here on.
    DestroyImmediate(object);
    domain.Run(R"(assert(not pcall(function() return held.particleCount end)))", "after");
}

}  // namespace
}  // namespace korvane
