/*
 * Gathers the particle systems of an effect once and then passes each command to them in turn.
 * `Initialize` fills the list, and `ForEach` is the one path by which playing, stopping,
 * simulating and the alive query reach it.
 */
#include "battle/ParticleSystemController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"

namespace korvane {

void ParticleSystemController::Initialize() {
    // A fresh list replaces any earlier one, so calling this again does not enter a system twice.
    m_arrayParticles.emplace();
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        m_arrayParticles->emplace_back(system);
}

template <class F>
void ParticleSystemController::ForEach(const F& a_call) const {
    if (!m_arrayParticles)
        return;
    for (const Handle<ParticleSystem>& handle : *m_arrayParticles)
        if (ParticleSystem* system = handle.Get())
            a_call(*system);
}

void ParticleSystemController::Clear() {
    // The systems have to be stopped while the list still exists; after the reset `ForEach`
    // returns at once.
    ForEach([](ParticleSystem& a_system) { a_system.Stop(false, EParticleStopBehavior::StopEmittingAndClear); });
    m_arrayParticles.reset();
}

void ParticleSystemController::Play() {
    ForEach([](ParticleSystem& a_system) { a_system.Play(false); });
}

void ParticleSystemController::Stop() {
    ForEach([](ParticleSystem& a_system) { a_system.Stop(false, EParticleStopBehavior::StopEmitting); });
}

void ParticleSystemController::Simulate(float a_fTimeElapsed) {
    // Simulating leaves a system paused where it got to; playing resumes it from there.
    ForEach([a_fTimeElapsed](ParticleSystem& a_system) {
        a_system.Simulate(a_fTimeElapsed, false, false);
        a_system.Play(false);
    });
}

bool ParticleSystemController::isAlive() const {
    bool alive = false;
    // Once one system is alive the short circuit spares the others the question, though the walk
    // still runs to the end.
    ForEach([&alive](const ParticleSystem& a_system) { alive = alive || a_system.IsAlive(false); });
    return alive;
}

void ParticleSystemExtra::Describe(Type<ParticleSystemExtra>& a_type) {
    a_type.Field("stopBehavior", &ParticleSystemExtra::stopBehavior);
}

void ParticleSystemExtra::Awake() {
    // Looked up once here, so `parSystem` gives null until this has run.
    m_particleSystem = Handle<ParticleSystem>(GetComponent<ParticleSystem>());
}

}  // namespace korvane
