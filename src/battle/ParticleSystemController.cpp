#include "battle/ParticleSystemController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"

namespace korvane {

void ParticleSystemController::Initialize() {
    m_arrayParticles.emplace();
    for (IParticleSystem* system : GetGameObject()->GetComponentsInChildren<IParticleSystem>(true))
        m_arrayParticles->emplace_back(dynamic_cast<Component*>(system));
}

template <class F>
void ParticleSystemController::ForEach(const F& a_call) const {
    if (!m_arrayParticles)
        return;
    for (const Handle<Component>& handle : *m_arrayParticles)
        if (auto* system = dynamic_cast<IParticleSystem*>(handle.Get()))
            a_call(*system);
}

void ParticleSystemController::Clear() {
    ForEach([](IParticleSystem& a_system) { a_system.Stop(EParticleStopBehavior::StopEmittingAndClear); });
    m_arrayParticles.reset();
}

void ParticleSystemController::Play() {
    ForEach([](IParticleSystem& a_system) { a_system.Play(); });
}

void ParticleSystemController::Stop() {
    ForEach([](IParticleSystem& a_system) { a_system.Stop(EParticleStopBehavior::StopEmitting); });
}

void ParticleSystemController::Simulate(float a_fTimeElapsed) {
    ForEach([a_fTimeElapsed](IParticleSystem& a_system) {
        a_system.Simulate(a_fTimeElapsed);
        a_system.Play();
    });
}

bool ParticleSystemController::isAlive() const {
    bool alive = false;
    ForEach([&alive](IParticleSystem& a_system) { alive = alive || a_system.IsAlive(); });
    return alive;
}

void ParticleSystemExtra::Describe(Type<ParticleSystemExtra>& a_type) {
    a_type.Field("stopBehavior", &ParticleSystemExtra::stopBehavior);
}

void ParticleSystemExtra::Awake() {
    m_particleSystem = dynamic_cast<Component*>(GetComponent<IParticleSystem>());
}

IParticleSystem* ParticleSystemExtra::parSystem() const {
    return dynamic_cast<IParticleSystem*>(m_particleSystem.Get());
}

}  // namespace korvane
