#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/ParticleModules.h"
#include "engine/scene/Component.h"

namespace korvane {

enum class EParticleSimulationSpace {
    /// Particles move with the object after they are born.
    Local,
    /// Particles stay where they were born in the world.
    World,
};

enum class EParticleStopBehavior {
    /// No new particles; the living ones run out their lives.
    StopEmitting,
    /// No new particles, and the living ones are removed at once.
    StopEmittingAndClear,
};

/// One particle as it stands: where it is in the system's simulation space, its size, rotation in
/// degrees, colour, and how long it has lived of its lifetime in seconds.
struct ParticleState {
    Vector3 position;
    Vector3 velocity;
    float size = 1;
    float rotation = 0;
    Color color = Color::White();
    float age = 0;
    float lifetime = 1;
};

/// Emits and moves particles: each is born by the emission module where the shape module says, with
/// start values picked between their bounds, then flies on its start velocity under gravity and
/// changes colour and size over its life. A `ParticleSystemRenderer` on the same object draws them.
///
/// A run lasts `duration` seconds after `startDelay`, over and over when `looping`. It steps in the
/// frame's animation phase by scaled time. `isPlaying` holds from `Play` until it emits no more and
/// its last particle is gone; `Stop` ends the emission and lets the particles run out. Motion is
/// worked out from each particle's age, so the same seed gives the same particles whatever the steps.
/// The calls that take `a_withChildren` act on every particle system below this object as well.
class ParticleSystem : public Component {
public:
    static constexpr const char* kTypeName = "ParticleSystem";
    static void Describe(Type<ParticleSystem>& a_type);

    ParticleSystem();
    ~ParticleSystem() override;

    /// Starts a new run when stopped (a paused system goes on where it was).
    void Play(bool a_withChildren = true);
    void Stop(bool a_withChildren = true, EParticleStopBehavior a_behavior = EParticleStopBehavior::StopEmitting);
    /// Freezes particles and emission until the next `Play`.
    void Pause(bool a_withChildren = true);
    /// Removes every living particle; the run goes on.
    void Clear(bool a_withChildren = true);
    /// Advances by `a_seconds` at once and leaves the system paused. With `a_restart` it first starts a
    /// new run from nothing; without, a stopped system starts one and a running one goes on.
    void Simulate(float a_seconds, bool a_withChildren = true, bool a_restart = true);
    /// Still emitting, or with particles left (paused or not).
    bool IsAlive(bool a_withChildren = true) const;

    bool IsPlaying() const { return m_bPlaying && !m_bPaused; }
    bool IsPaused() const { return m_bPaused; }
    bool IsStopped() const { return !m_bPlaying && !m_bPaused; }
    bool IsEmitting() const { return m_bEmitting; }
    int GetParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// Seconds into the current cycle (the start delay not counted).
    float GetTime() const { return m_fTime; }
    /// Every living particle, oldest first.
    std::vector<ParticleState> GetParticles() const;
    /// Goes up with every change of the particles, so that a renderer rebuilds only when needed.
    std::uint64_t GetVersion() const { return m_version; }

    float GetDuration() const { return m_fDuration; }
    /// At least 0.05 seconds.
    void SetDuration(float a_seconds);
    bool GetLooping() const { return m_bLooping; }
    void SetLooping(bool a_looping) { m_bLooping = a_looping; }
    /// A looping system starts as though it had run one whole cycle already.
    bool GetPrewarm() const { return m_bPrewarm; }
    void SetPrewarm(bool a_prewarm) { m_bPrewarm = a_prewarm; }
    const ParticleRange& GetStartDelay() const { return m_startDelay; }
    void SetStartDelay(const ParticleRange& a_delay) { m_startDelay = a_delay; }
    const ParticleRange& GetStartLifetime() const { return m_startLifetime; }
    void SetStartLifetime(const ParticleRange& a_lifetime) { m_startLifetime = a_lifetime; }
    const ParticleRange& GetStartSpeed() const { return m_startSpeed; }
    void SetStartSpeed(const ParticleRange& a_speed) { m_startSpeed = a_speed; }
    const ParticleRange& GetStartSize() const { return m_startSize; }
    void SetStartSize(const ParticleRange& a_size) { m_startSize = a_size; }
    /// Degrees, turning the particle's quad about the line of sight.
    const ParticleRange& GetStartRotation() const { return m_startRotation; }
    void SetStartRotation(const ParticleRange& a_rotation) { m_startRotation = a_rotation; }
    const ParticleColorRange& GetStartColor() const { return m_startColor; }
    /// Particles born from now on take it; the living keep theirs.
    void SetStartColor(const ParticleColorRange& a_color) { m_startColor = a_color; }
    /// Times the world's gravity of 9.81 units a second squared, downwards in the world.
    float GetGravityModifier() const { return m_fGravityModifier; }
    void SetGravityModifier(float a_modifier) { m_fGravityModifier = a_modifier; }
    EParticleSimulationSpace GetSimulationSpace() const { return m_simulationSpace; }
    /// Changing it clears the living particles, whose positions belong to the old space.
    void SetSimulationSpace(EParticleSimulationSpace a_space);
    /// No system holds more, whatever a template or script asks.
    static constexpr int kParticleLimit = 100000;
    /// Particles beyond it are not born. From 0 to `kParticleLimit`.
    int GetMaxParticles() const { return m_nMaxParticles; }
    void SetMaxParticles(int a_count);
    /// Plays a new run each time the component becomes enabled on an active object.
    bool GetPlayOnAwake() const { return m_bPlayOnAwake; }
    void SetPlayOnAwake(bool a_play) { m_bPlayOnAwake = a_play; }
    /// Without the automatic seed, every run starts its random numbers from `randomSeed`.
    bool GetUseAutoRandomSeed() const { return m_bUseAutoRandomSeed; }
    void SetUseAutoRandomSeed(bool a_auto) { m_bUseAutoRandomSeed = a_auto; }
    std::uint32_t GetRandomSeed() const { return m_randomSeed; }
    void SetRandomSeed(std::uint32_t a_seed) { m_randomSeed = a_seed; }

    const ParticleEmission& GetEmission() const { return m_emission; }
    void SetEmission(const ParticleEmission& a_emission) { m_emission = a_emission; }
    const ParticleShape& GetShape() const { return m_shape; }
    void SetShape(const ParticleShape& a_shape) { m_shape = a_shape; }
    const ParticleColorOverLifetime& GetColorOverLifetime() const { return m_colorOverLifetime; }
    void SetColorOverLifetime(const ParticleColorOverLifetime& a_module) { m_colorOverLifetime = a_module; }
    const ParticleSizeOverLifetime& GetSizeOverLifetime() const { return m_sizeOverLifetime; }
    void SetSizeOverLifetime(const ParticleSizeOverLifetime& a_module) { m_sizeOverLifetime = a_module; }

    /// Moves the system on by `a_seconds`, as the animation phase does each frame.
    void Advance(float a_seconds);

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool TakesSteps() const override { return false; }

private:
    struct Particle {
        Vector3 origin;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        Color color = Color::White();
    };

    std::vector<ParticleSystem*> Family(bool a_withChildren) const;
    void Restart();
    void Step(float a_seconds);
    /// Steps as the frames would, in short pieces, however long the time asked for.
    void StepInPieces(float a_seconds);
    void EmitSpan(float a_from, float a_to, float a_extraAge);
    void Spawn(float a_age);
    Vector3 GravityInSpace() const;

    float m_fDuration = 5;
    bool m_bLooping = true;
    bool m_bPrewarm = false;
    ParticleRange m_startDelay{0};
    ParticleRange m_startLifetime{5};
    ParticleRange m_startSpeed{5};
    ParticleRange m_startSize{1};
    ParticleRange m_startRotation{0};
    ParticleColorRange m_startColor;
    float m_fGravityModifier = 0;
    EParticleSimulationSpace m_simulationSpace = EParticleSimulationSpace::Local;
    int m_nMaxParticles = 1000;
    bool m_bPlayOnAwake = true;
    bool m_bUseAutoRandomSeed = true;
    std::uint32_t m_randomSeed = 0;
    ParticleEmission m_emission;
    ParticleShape m_shape;
    ParticleColorOverLifetime m_colorOverLifetime;
    ParticleSizeOverLifetime m_sizeOverLifetime;

    std::vector<Particle> m_particles;
    ParticleRandom m_random;
    float m_fTime = 0;
    float m_fDelayLeft = 0;
    float m_fRateCarry = 0;
    std::uint64_t m_version = 0;
    bool m_bPlaying = false;
    bool m_bPaused = false;
    bool m_bEmitting = false;
};

}  // namespace korvane
