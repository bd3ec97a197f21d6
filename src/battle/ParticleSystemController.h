#pragma once

#include <optional>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace korvane {

/// Drives every particle system under a particle effect's object as one. Each call acts on each
/// system alone, not on the systems below it: those are in the list already. Before `Initialize`,
/// and after `Clear`, it has no systems and every call does nothing.
class ParticleSystemController final : public Component {
public:
    static constexpr const char* kTypeName = "ParticleSystemController";
    static void Describe(Type<ParticleSystemController>&) {}

    /// Collects the particle systems under the object, inactive ones included.
    void Initialize();
    /// Stops each system and clears its particles, then forgets them.
    void Clear();
    void Play();
    /// Stops emitting; live particles run out.
    void Stop();
    /// Advances each system by seconds and plays it on from there.
    void Simulate(float a_fTimeElapsed);
    /// Whether any system still emits or shows particles.
    bool isAlive() const;

private:
    // Systems are found again on every call: one destroyed meanwhile is skipped.
    template <class F>
    void ForEach(const F& a_call) const;

    std::optional<std::vector<Handle<ParticleSystem>>> m_arrayParticles;
};

/// Settings of one particle system: how it stops.
class ParticleSystemExtra final : public Component {
public:
    static constexpr const char* kTypeName = "ParticleSystemExtra";
    static void Describe(Type<ParticleSystemExtra>& a_type);

    /// The particle system on the same object, or null.
    ParticleSystem* parSystem() const { return m_particleSystem.Get(); }

    EParticleStopBehavior stopBehavior = EParticleStopBehavior::StopEmitting;

protected:
    void Awake() override;

private:
    Handle<ParticleSystem> m_particleSystem;
};

}  // namespace korvane
