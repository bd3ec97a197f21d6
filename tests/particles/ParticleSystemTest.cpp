/*
 * Checks how a particle system emits, moves, loops, pauses and simulates, by stepping a world and
 * comparing counts and states with values worked out by hand. Make gives most tests a quiet system
 * with a fixed seed, a 1 s run and a 10 s particle life, to which they add their own emission.
 * RunCone keeps the default shape and uses random ranges instead, to compare whole runs. The usual
 * order is to configure, Play, RunFrame and then read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane::test {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so frame times add up without rounding and the
    // counts at frame ends can be compared exactly.
    ParticleSystemTest() { m_world.SetFixedFrameTime(0.125); }

    /// A one-second run that emits only what each test asks for, from the centre along +z.
    ParticleSystem* Make(const char* a_name = "Effect", Transform* a_parent = nullptr) {
        GameObject* object = GameObject::Create(a_name, a_parent);
        ParticleSystem* system = object->AddComponent<ParticleSystem>();
        // Playing on awake is the default, so a run may already have begun; it is ended and
        // cleared before the settings change.
        system->Stop(false, EParticleStopBehavior::StopEmittingAndClear);
        system->SetPlayOnAwake(false);
        system->SetDuration(1);
        system->SetLooping(false);
        system->SetStartLifetime(10);
        system->SetStartSpeed(0);
        system->SetUseAutoRandomSeed(false);
        system->SetRandomSeed(7);
        ParticleShape shape;
        shape.enabled = false;
        system->SetShape(shape);
        ParticleEmission emission;
        emission.rateOverTime = 0;
        system->SetEmission(emission);
        return system;
    }

    World m_world;
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitOnTheirTimesAndTheRunEndsAfterItsDuration) {
    ParticleSystem* system = Make();
    ParticleEmission emission;
    // Four a second: one every other frame of 0.125 s.
    emission.rateOverTime = 4;
    // A burst is given as time, count, cycles and interval, so the second emits 3 particles twice,
    // 0.25 s apart. A burst that falls on a frame's end shows in the next frame, while a particle
    // of the rate counts at once: frame 4 ends at 0.5 s with 2 + 5 = 7, and frame 5 gives 2 + 5 +
    // 3 = 10.
    emission.bursts = {{0, 5, 1, 0.01f}, {0.5f, 3, 2, 0.25f}};
    system->SetEmission(emission);
    system->Play();

    // Frame k ends at 0.125 k: floor(k / 2) from the rate, 5 at 0, 3 at 0.5 and 3 at 0.75.
    const std::vector<int> expected{5, 6, 6, 7, 10, 11, 14, 15, 15, 15};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        m_world.RunFrame();
        EXPECT_EQ(system->GetParticleCount(), expected[frame]) << "after frame " << frame + 1;
    }
    // Ten frames make 1.25 s, past the duration, so the time stays at 1 while the 10 s particles
    // live on.
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying()) << "its particles still live";
    EXPECT_FLOAT_EQ(system->GetTime(), 1.0f);
}

TEST_F(ParticleSystemTest, ALoopingRunRepeatsItsBurstsAndTheLimitHoldsBack) {
    ParticleSystem* system = Make();
    system->SetLooping(true);
    system->SetDuration(0.5f);
    system->SetMaxParticles(7);
    ParticleEmission emission;
    emission.rateOverTime = 0;
    // The bursts fall at 0.25, 0.75 and 1.25 s and show in frames 3, 7 and 11. With 6 particles
    // alive under the limit of 7, the third adds 1 of its 3.
    emission.bursts = {{0.25f, 3, 1, 0.01f}};
    system->SetEmission(emission);
    system->Play();
    std::vector<int> counts;
    for (int frame = 0; frame < 12; ++frame) {
        m_world.RunFrame();
        counts.push_back(system->GetParticleCount());
    }
    // A burst each 0.5 s cycle, at 0.25 into it; the third would pass the limit of 7 and is cut.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 3, 3, 3, 3, 6, 6, 6, 6, 7, 7}));
}

TEST_F(ParticleSystemTest, AParticleMovesByItsAgeAndChangesColourAndSizeOverItsLife) {
    ParticleSystem* system = Make();
    system->SetStartLifetime(1);
    system->SetStartSpeed(2);
    system->SetStartSize(0.5f);
    system->SetStartColor(Color(0.5f, 1, 1, 1));
    system->SetGravityModifier(1);
    ParticleEmission emission;
    emission.rateOverTime = 0;
    emission.bursts = {{0, 1, 1, 0.01f}};
    system->SetEmission(emission);
    ParticleColorOverLifetime colors;
    colors.enabled = true;
    colors.keys = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
    system->SetColorOverLifetime(colors);
    ParticleSizeOverLifetime sizes;
    sizes.enabled = true;
    sizes.keys = {{0, 1}, {1, 0}};
    system->SetSizeOverLifetime(sizes);
    system->GetTransform()->SetPosition({5, 0, 0});
    system->Play();
    m_world.RunFrame();
    m_world.RunFrame();

    const std::vector<ParticleState> particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 1u);
    const ParticleState& particle = particles[0];
    EXPECT_FLOAT_EQ(particle.age, 0.25f);
    // Local space: from the centre along +z at 2, falling 9.81 / 2 × 0.25².
    EXPECT_NEAR(particle.position.x, 0, 1e-6);
    // The fall comes from the whole age, about -0.307. Adding gravity to the speed and then the
    // speed to the position, in two steps of 0.125 s, would give about -0.46.
    EXPECT_NEAR(particle.position.y, -0.5f * 9.81f * 0.0625f, 1e-5);
    EXPECT_NEAR(particle.position.z, 0.5f, 1e-6);
    // The keys multiply the start values. A quarter into the life the size is 0.5 × 0.75 = 0.375,
    // green is 1 × 0.75, and red stays 0.5 × 1.
    EXPECT_NEAR(particle.size, 0.375f, 1e-6);
    EXPECT_NEAR(particle.color.r, 0.5f, 1e-6);
    EXPECT_NEAR(particle.color.g, 0.75f, 1e-6);
    EXPECT_NEAR(particle.color.a, 0.75f, 1e-6);

    for (int frame = 0; frame < 5; ++frame)
        m_world.RunFrame();
    EXPECT_EQ(system->GetParticleCount(), 1) << "at 0.875 s of a 1 s life";
    // The eighth frame brings the age to exactly 1, which already ends the life. The 1 s run is
    // over too, so with no particle left the system counts as stopped.
    m_world.RunFrame();
    EXPECT_EQ(system->GetParticleCount(), 0);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBornWhenTheObjectMoves) {
    ParticleSystem* local = Make("Local");
    ParticleSystem* world = Make("World");
    world->SetSimulationSpace(EParticleSimulationSpace::World);
    for (ParticleSystem* system : {local, world}) {
        ParticleEmission emission;
        emission.rateOverTime = 0;
        emission.bursts = {{0, 1, 1, 0.01f}};
        system->SetEmission(emission);
        system->GetTransform()->SetPosition({1, 2, 3});
        system->Play();
    }
    m_world.RunFrame();
    // Moved after the birth: the local particle keeps its offset from the object, here zero, and
    // the world one its place of birth. A start speed of 0 lets both be compared exactly.
    for (ParticleSystem* system : {local, world})
        system->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_EQ(local->GetParticles().at(0).position, Vector3(0, 0, 0));
    EXPECT_EQ(world->GetParticles().at(0).position, Vector3(1, 2, 3));
}

// Plays one seeded cone and returns a copy of its particles. The frame count is rounded because
// 1.05 divided by 1/60 may come out just under 63, and a plain cast would then lose a frame. The
// frame time set here stays in force in the world afterwards.
std::vector<ParticleState> RunCone(World& a_world, std::uint32_t a_seed, double a_step) {
    a_world.SetFixedFrameTime(a_step);
    GameObject* object = GameObject::Create("Cone");
    auto* system = object->AddComponent<ParticleSystem>();
    system->SetUseAutoRandomSeed(false);
    system->SetRandomSeed(a_seed);
    system->SetStartSpeed(ParticleRange(1, 3));
    system->SetStartSize(ParticleRange(0.1f, 0.4f));
    system->SetStartLifetime(ParticleRange(2, 4));
    system->SetStartColor(ParticleColorRange(Color(1, 0, 0, 1), Color(0, 0, 1, 1)));
    ParticleEmission emission;
    emission.rateOverTime = 30;
    emission.bursts = {{0, 10, 1, 0.01f}};
    system->SetEmission(emission);
    system->Stop(false, EParticleStopBehavior::StopEmittingAndClear);
    system->Play();
    // 1.05 s, so that no birth falls on the very end.
    for (int frame = 0; frame < static_cast<int>(std::lround(1.05 / a_step)); ++frame)
        a_world.RunFrame();
    std::vector<ParticleState> particles = system->GetParticles();
    // Destroyed at once, so that the next run in this world has no earlier cone beside it; the
    // states have to be copied first.
    DestroyImmediate(object);
    return particles;
}

TEST_F(ParticleSystemTest, OneSeedGivesTheSameParticlesWhateverTheFrameSteps) {
    const std::vector<ParticleState> first = RunCone(m_world, 42, 1.0 / 60.0);
    const std::vector<ParticleState> again = RunCone(m_world, 42, 1.0 / 60.0);
    const std::vector<ParticleState> coarser = RunCone(m_world, 42, 1.0 / 20.0);
    const std::vector<ParticleState> other = RunCone(m_world, 43, 1.0 / 60.0);
    // 30 a second for 1.05 s is 31.5, so 31 births join the burst's 10. The shortest life is 2 s,
    // so none has died.
    ASSERT_EQ(first.size(), 41u) << "10 at once and 30 a second for 1.05 s";
    ASSERT_EQ(again.size(), first.size());
    ASSERT_EQ(coarser.size(), first.size());
    bool differs = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Equal seeds and steps must match exactly. With 21 steps instead of 63 the sums may round
        // differently, hence the tolerance below.
        EXPECT_EQ(again[i].position, first[i].position) << i;
        EXPECT_EQ(again[i].color, first[i].color) << i;
        for (const auto& [a, b] : {std::pair{coarser[i].position.x, first[i].position.x},
                                   std::pair{coarser[i].position.y, first[i].position.y},
                                   std::pair{coarser[i].position.z, first[i].position.z}})
            EXPECT_NEAR(a, b, 1e-3) << i;
        differs = differs || !(other[i].position == first[i].position);
        // Within the cone of 25 degrees along +z.
        const Vector3 direction = first[i].velocity.Normalized();
        // The z of a unit vector is the cosine of its angle to the axis, so 25 degrees or less
        // means at least about 0.906.
        EXPECT_GE(direction.z, std::cos(25.0f * 3.14159265f / 180.0f) - 1e-4f) << i;
    }
    EXPECT_TRUE(differs) << "another seed gives other particles";
}

TEST_F(ParticleSystemTest, StopPauseAndClearActOnTheChildrenWhenAsked) {
    ParticleSystem* parent = Make("Parent");
    ParticleSystem* child = Make("Child", parent->GetTransform());
    for (ParticleSystem* system : {parent, child}) {
        system->SetLooping(true);
        ParticleEmission emission;
        emission.rateOverTime = 8;
        system->SetEmission(emission);
        system->SetStartLifetime(0.5f);
    }
    parent->Play(false);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_TRUE(child->IsStopped());
    parent->Play(true);
    EXPECT_TRUE(child->IsPlaying());
    m_world.RunFrame();
    m_world.RunFrame();
    EXPECT_EQ(child->GetParticleCount(), 2);

    parent->Pause();
    const float paused = child->GetTime();
    m_world.RunFrame();
    EXPECT_TRUE(child->IsPaused());
    EXPECT_EQ(child->GetTime(), paused);
    EXPECT_EQ(child->GetParticleCount(), 2);
    // Play after Pause goes on with the same run, child included: the count rises from 2 to 3
    // instead of starting over.
    parent->Play();
    m_world.RunFrame();
    EXPECT_EQ(child->GetParticleCount(), 3);

    parent->Stop();
    EXPECT_FALSE(parent->IsEmitting());
    EXPECT_TRUE(parent->IsAlive()) << "its particles run out";
    // Four frames are 0.5 s, the whole life of the youngest particle.
    for (int frame = 0; frame < 4; ++frame)
        m_world.RunFrame();
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_TRUE(child->IsStopped());

    parent->Play();
    m_world.RunFrame();
    parent->Clear(false);
    EXPECT_EQ(parent->GetParticleCount(), 0);
    EXPECT_GT(child->GetParticleCount(), 0);
    parent->Stop(true, EParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->IsStopped());
    EXPECT_EQ(child->GetParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SimulateAndPrewarmGiveWhatTheFramesWouldHave) {
    ParticleSystem* stepped = Make("Stepped");
    ParticleSystem* simulated = Make("Simulated");
    for (ParticleSystem* system : {stepped, simulated}) {
        system->SetLooping(true);
        ParticleEmission emission;
        emission.rateOverTime = 8;
        system->SetEmission(emission);
        system->SetStartLifetime(1.5f);
    }
    stepped->Play();
    for (int frame = 0; frame < 20; ++frame)
        m_world.RunFrame();
    // 2.5 s match the 20 frames above. Of 20 births, the 12 from 1.125 s on are younger than 1.5
    // s, and taking off two whole cycles leaves a time of 0.5.
    simulated->Simulate(2.5f);
    EXPECT_TRUE(simulated->IsPaused());
    EXPECT_EQ(simulated->GetParticleCount(), stepped->GetParticleCount());
    EXPECT_EQ(simulated->GetParticleCount(), 12) << "1.5 s of life at 8 a second";
    EXPECT_NEAR(simulated->GetTime(), 0.5f, 1e-4);
    const float time = simulated->GetTime();
    m_world.RunFrame();
    EXPECT_EQ(simulated->GetTime(), time) << "paused: the frame does not move it";

    ParticleSystem* warm = Make("Warm");
    warm->SetLooping(true);
    warm->SetPrewarm(true);
    ParticleEmission emission;
    emission.rateOverTime = 8;
    warm->SetEmission(emission);
    warm->Play();
    EXPECT_EQ(warm->GetParticleCount(), 8) << "one whole cycle of 1 s at once";
}

TEST_F(ParticleSystemTest, AHugeOrEndlessSimulationReturnsAndKeepsItsPlaceInTheCycle) {
    ParticleSystem* looping = Make("Looping");
    looping->SetLooping(true);
    ParticleEmission emission;
    emission.rateOverTime = 8;
    // Endless repeats every 0.25 s, each of one particle.
    emission.bursts = {{0, 1, 0, 0.25f}};
    looping->SetEmission(emission);
    looping->SetStartLifetime(1.5f);
    // This is 2^22 + 0.5, which a float still holds exactly, as its steps there are 0.5. Taking
    // off the whole 1 s cycles leaves 0.5.
    looping->Simulate(4194304.5f);
    EXPECT_NEAR(looping->GetTime(), 0.5f, 1e-3);
    EXPECT_EQ(looping->GetParticleCount(), 12 + 6) << "1.5 s of life at 8 a second and four a second";

    // Two thousand million particles, ten thousand times a second: the limit holds them back.
    looping->SetMaxParticles(2000000000);
    EXPECT_EQ(looping->GetMaxParticles(), ParticleSystem::kParticleLimit);
    // About a thousand repeats fit into 0.1 s, which would make some 2 × 10^12 particles, more
    // than a 32-bit int can count.
    emission.bursts = {{0, 2000000000, 0, 0.0001f}};
    looping->SetEmission(emission);
    looping->Simulate(0.1f, false, false);
    EXPECT_EQ(looping->GetParticleCount(), ParticleSystem::kParticleLimit);

    ParticleSystem* once = Make("Once");
    // A run that does not loop has an end, so endless time leaves it stopped, not paused like the
    // simulated loop in the test before.
    once->Simulate(std::numeric_limits<float>::infinity());
    EXPECT_FALSE(once->IsAlive());
    EXPECT_TRUE(once->IsStopped());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAFreshRunEachTimeTheObjectIsShown) {
    GameObject* object = GameObject::Create("Pooled");
    // Inactive before the component is added, so that the first SetActive(true) starts the run.
    // Make would not do, as it turns playing on awake off.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    ParticleEmission emission;
    emission.rateOverTime = 0;
    emission.bursts = {{0, 4, 1, 0.01f}};
    system->SetEmission(emission);
    EXPECT_TRUE(system->IsStopped());
    object->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    m_world.RunFrame();
    EXPECT_EQ(system->GetParticleCount(), 4);
    object->SetActive(false);
    object->SetActive(true);
    // Hiding and showing dropped the 4 particles. The new run's burst comes with the next frame,
    // which gives 4 again, not 8.
    EXPECT_EQ(system->GetParticleCount(), 0);
    m_world.RunFrame();
    EXPECT_EQ(system->GetParticleCount(), 4);
}

}  // namespace
}  // namespace korvane::test
