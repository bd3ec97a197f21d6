/*
 * Runs a particle effect as a set of births whose motion is worked out on demand. Frame time comes
 * in through Advance and longer jumps through StepInPieces; both end in Step, which ages and
 * removes particles, then cuts the time into spans of the cycle for EmitSpan. EmitSpan lists the
 * births of a span with their ages, and Spawn gives each one its start values from the shared
 * random stream. Three flags, emitting, playing and paused, carry the state of the run, and a
 * version number tells readers that the particles have changed.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// Long simulations go in pieces this long, so that the particle limit and deaths between births
// come out as they would frame by frame.
constexpr float kSimulationPiece = 1.0f / 30.0f;
// No simulation goes on longer: a script's mistaken huge time must not stall the frame.
constexpr double kLongestSimulation = 3600;

// The state is shared by all systems, so the seed a system gets depends on how many automatic runs
// started before it. The unsigned arithmetic wraps round, so the sequence can go on without end.
std::uint32_t NextAutoSeed() {
    // A counter, not the clock: a recorded run shows the same particles every time.
    static std::uint32_t s_seed = 0x1234567u;
    s_seed = s_seed * 1664525u + 1013904223u;
    return s_seed;
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& a_type) {
    TypeRegistry& types = TypeRegistry::Get();
    // The numbers are written out by hand and must match the enumerators' values, here Local 0 and
    // World 1.
    types.RegisterEnum<EParticleSimulationSpace>("ParticleSystemSimulationSpace", {{"Local", 0}, {"World", 1}});
    types.RegisterEnum<EParticleStopBehavior>("ParticleSystemStopBehavior",
                                              {{"StopEmitting", 0}, {"StopEmittingAndClear", 1}});
    // Each name goes through the setter and not to the field, so the limits on duration and
    // maxParticles also hold for values set by name.
    a_type.Property("duration", &ParticleSystem::GetDuration, &ParticleSystem::SetDuration)
        .Property("looping", &ParticleSystem::GetLooping, &ParticleSystem::SetLooping)
        .Property("prewarm", &ParticleSystem::GetPrewarm, &ParticleSystem::SetPrewarm)
        .Property("startDelay", &ParticleSystem::GetStartDelay, &ParticleSystem::SetStartDelay)
        .Property("startLifetime", &ParticleSystem::GetStartLifetime, &ParticleSystem::SetStartLifetime)
        .Property("startSpeed", &ParticleSystem::GetStartSpeed, &ParticleSystem::SetStartSpeed)
        .Property("startSize", &ParticleSystem::GetStartSize, &ParticleSystem::SetStartSize)
        .Property("startRotation", &ParticleSystem::GetStartRotation, &ParticleSystem::SetStartRotation)
        .Property("startColor", &ParticleSystem::GetStartColor, &ParticleSystem::SetStartColor)
        .Property("gravityModifier", &ParticleSystem::GetGravityModifier, &ParticleSystem::SetGravityModifier)
        .Property("simulationSpace", &ParticleSystem::GetSimulationSpace, &ParticleSystem::SetSimulationSpace)
        .Property("maxParticles", &ParticleSystem::GetMaxParticles, &ParticleSystem::SetMaxParticles)
        .Property("playOnAwake", &ParticleSystem::GetPlayOnAwake, &ParticleSystem::SetPlayOnAwake)
        .Property("useAutoRandomSeed", &ParticleSystem::GetUseAutoRandomSeed, &ParticleSystem::SetUseAutoRandomSeed)
        .Property("randomSeed", &ParticleSystem::GetRandomSeed, &ParticleSystem::SetRandomSeed)
        .Property("emission", &ParticleSystem::GetEmission, &ParticleSystem::SetEmission)
        .Property("shape", &ParticleSystem::GetShape, &ParticleSystem::SetShape)
        .Property("colorOverLifetime", &ParticleSystem::GetColorOverLifetime, &ParticleSystem::SetColorOverLifetime)
        .Property("sizeOverLifetime", &ParticleSystem::GetSizeOverLifetime, &ParticleSystem::SetSizeOverLifetime);
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

// The lower bound keeps Step's loop moving: with a duration of zero, each span of a looping system
// would be empty and the loop would never end. StepInPieces divides by the duration as well. NaN
// and infinity fall back to the field's default of 5.
void ParticleSystem::SetDuration(float a_seconds) {
    m_fDuration = std::isfinite(a_seconds) ? std::max(a_seconds, 0.05f) : 5.0f;
}

void ParticleSystem::SetSimulationSpace(EParticleSimulationSpace a_space) {
    // Setting the same space again must not wipe the living particles.
    if (a_space == m_simulationSpace)
        return;
    m_simulationSpace = a_space;
    m_particles.clear();
    ++m_version;
}

// Lowering the limit removes nobody: Spawn refuses births until enough particles have died. The
// clamp also keeps the count from going negative, which EmitSpan relies on when it converts it to
// an unsigned size.
void ParticleSystem::SetMaxParticles(int a_count) {
    m_nMaxParticles = std::clamp(a_count, 0, kParticleLimit);
}

void ParticleSystem::OnEnable() {
    // The callback holds a bare pointer to this component, so OnDisable has to take it out again.
    // Without a current world nothing is registered, but the run below can still start.
    if (World* world = World::TryCurrent())
        world->GetService<AnimationSystem>().Add(*this, [this](float a_scaled, float) { Advance(a_scaled); });
    if (m_bPlayOnAwake) {
        // Clears the emitting and paused flags first, since Play would otherwise leave an emitting
        // system alone or merely resume a paused one instead of starting a new run.
        Stop(false, EParticleStopBehavior::StopEmittingAndClear);
        Play(false);
    }
}

// Only the frame updates end here. Flags and particles stay as they are, so without playOnAwake a
// run continues from the same place once enabled again.
void ParticleSystem::OnDisable() {
    if (World* world = World::TryCurrent())
        world->GetService<AnimationSystem>().Remove(*this);
}

// Gives the systems a call acts on, this one alone if there is no game object. The const_cast lets
// the const IsAlive share the list with the calls that change the systems.
std::vector<ParticleSystem*> ParticleSystem::Family(bool a_withChildren) const {
    if (!a_withChildren || !GetGameObject())
        return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> family = GetGameObject()->GetComponentsInChildren<ParticleSystem>(true);
    // This one first, even when it is not the first on its object.
    std::erase(family, this);
    family.insert(family.begin(), const_cast<ParticleSystem*>(this));
    return family;
}

void ParticleSystem::Play(bool a_withChildren) {
    for (ParticleSystem* system : Family(a_withChildren)) {
        // A paused system only resumes, keeping its time, its particles and its random stream; one
        // that is already emitting is left untouched.
        if (system->m_bPaused) {
            system->m_bPaused = false;
            continue;
        }
        if (!system->m_bEmitting)
            system->Restart();
    }
}

// Starts emission afresh but leaves living particles in place, so a system played again while its
// last run fades keeps the old ones until they die.
void ParticleSystem::Restart() {
    // The reset comes before the delay is picked, because that pick already uses the stream.
    m_random.Reset(m_bUseAutoRandomSeed ? NextAutoSeed() : m_randomSeed);
    m_fTime = 0;
    m_fRateCarry = 0;
    m_fDelayLeft = std::max(m_startDelay.Pick(m_random), 0.0f);
    m_bPlaying = true;
    m_bPaused = false;
    m_bEmitting = true;
    if (m_bPrewarm && m_bLooping) {
        // The delay is set aside while the warm-up cycle runs, or it would eat into that cycle,
        // and put back afterwards. The flags above must be set by then, since Step emits nothing
        // unless m_bEmitting is true.
        const float delay = m_fDelayLeft;
        m_fDelayLeft = 0;
        StepInPieces(m_fDuration);
        m_fDelayLeft = delay;
    }
}

void ParticleSystem::Stop(bool a_withChildren, EParticleStopBehavior a_behavior) {
    for (ParticleSystem* system : Family(a_withChildren)) {
        system->m_bEmitting = false;
        system->m_bPaused = false;
        if (a_behavior == EParticleStopBehavior::StopEmittingAndClear) {
            system->m_particles.clear();
            ++system->m_version;
        }
        // With particles left the system still counts as playing, so that Advance keeps ageing
        // them; Step drops the flag when the last one dies.
        system->m_bPlaying = !system->m_particles.empty();
    }
}

// A stopped system is skipped. If it were marked paused, the next Play would only lift the pause
// and no run would start.
void ParticleSystem::Pause(bool a_withChildren) {
    for (ParticleSystem* system : Family(a_withChildren))
        if (system->m_bPlaying)
            system->m_bPaused = true;
}

void ParticleSystem::Clear(bool a_withChildren) {
    for (ParticleSystem* system : Family(a_withChildren)) {
        system->m_particles.clear();
        ++system->m_version;
        // While emission goes on the run continues empty; otherwise nothing is left to wait for.
        if (!system->m_bEmitting)
            system->m_bPlaying = false;
    }
}

void ParticleSystem::Simulate(float a_seconds, bool a_withChildren, bool a_restart) {
    for (ParticleSystem* system : Family(a_withChildren)) {
        if (a_restart) {
            system->m_particles.clear();
            system->m_bEmitting = false;
        }
        if (!system->m_bEmitting && !system->m_bPaused)
            system->Restart();
        system->m_bPaused = false;
        system->StepInPieces(a_seconds);
        // A run that ended within the simulated time is left stopped, not paused.
        system->m_bPaused = system->m_bPlaying;
    }
}

void ParticleSystem::StepInPieces(float a_seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(a_seconds > 0))
        return;
    double seconds = a_seconds;
    // What lives at the end was born in its last lifetime; whole cycles before that change nothing
    // but the random numbers, so a looping system skips them and keeps its place in the cycle.
    const double window = static_cast<double>(std::max(m_startDelay.min, m_startDelay.max)) +
                          std::max(m_startLifetime.min, m_startLifetime.max) + m_fDuration;
    // With a duration of 5, a lifetime of 5 and no delay the window is 10. Asked for 63 seconds,
    // it drops floor(53 / 5) = 10 cycles, or 50 seconds, and runs 13, which ends 3 seconds into a
    // cycle just as 63 would.
    if (m_bLooping && seconds > window)
        seconds -= std::floor((seconds - window) / m_fDuration) * m_fDuration;
    seconds = std::min(seconds, kLongestSimulation);
    const float total = static_cast<float>(seconds);
    // Counted as well, since a float sum stops growing once it is large enough.
    const long pieces = static_cast<long>(std::ceil(seconds / kSimulationPiece)) + 1;
    float done = 0;
    // The last piece is cut to what is left: 0.05 seconds run as about 0.033 and 0.017.
    for (long piece = 0; piece < pieces && done < total; ++piece, done += kSimulationPiece)
        Step(std::min(kSimulationPiece, total - done));
}

bool ParticleSystem::IsAlive(bool a_withChildren) const {
    for (const ParticleSystem* system : Family(a_withChildren))
        if (system->m_bEmitting || !system->m_particles.empty())
            return true;
    return false;
}

// The pause and stop checks sit here and not in Step, so StepInPieces can move a system whatever
// its flags say.
void ParticleSystem::Advance(float a_seconds) {
    if (!m_bPlaying || m_bPaused || !(a_seconds > 0))
        return;
    Step(a_seconds);
}

void ParticleSystem::Step(float a_seconds) {
    // Ageing comes before the births, since new particles arrive with their age at the end of the
    // step already worked out. Removing the dead first also frees their places under the limit.
    for (Particle& particle : m_particles)
        particle.age += a_seconds;
    std::erase_if(m_particles, [](const Particle& a_particle) { return a_particle.age >= a_particle.lifetime; });

    float left = a_seconds;
    // The delay uses up its share of the step and the rest goes to emission: with 0.02 left to
    // wait, a step of 0.03 emits for 0.01.
    if (m_bEmitting && m_fDelayLeft > 0) {
        const float waited = std::min(m_fDelayLeft, left);
        m_fDelayLeft -= waited;
        left -= waited;
    }
    while (m_bEmitting && left > 0) {
        // A step may cross several cycle ends. From time 0 with a duration of 5, a looping step of
        // 12 gives spans of 5, 5 and 2, with 7, 2 and 0 seconds left after them, which become the
        // extra age of their births.
        const float span = std::min(left, m_fDuration - m_fTime);
        left -= span;
        EmitSpan(m_fTime, m_fTime + span, left);
        m_fTime += span;
        if (m_fTime >= m_fDuration) {
            if (m_bLooping) {
                m_fTime = 0;
            } else {
                // Time stays at the end of the cycle, so GetTime reads the full duration once a
                // single run is over.
                m_fTime = m_fDuration;
                m_bEmitting = false;
            }
        }
    }
    if (!m_bEmitting && m_particles.empty())
        m_bPlaying = false;
    // Positions follow from age, so every step counts as a change.
    ++m_version;
}

// The bounds are seconds within the cycle, and a_extraAge is the part of the step that comes after
// a_to.
void ParticleSystem::EmitSpan(float a_from, float a_to, float a_extraAge) {
    if (!m_emission.enabled)
        return;
    // Births keep their place in time: a particle born early in a long step has aged by its end.
    // They are made in the order of their times, so that the random numbers go to the same particles
    // however the time is cut into steps.
    struct Birth {
        // Age at the end of the whole step, not of the span.
        float age;
        // Only settles the order of births of equal age.
        bool burst;
    };
    std::vector<Birth> births;
    for (const ParticleBurst& burst : m_emission.bursts) {
        // A count of zero or less repeats the burst until the cycle ends.
        const int cycles = burst.cycles > 0 ? burst.cycles : INT32_MAX;
        // Keeps the division below away from zero and makes successive repeats move forward in
        // time.
        const float interval = std::max(burst.interval, 0.0001f);
        // Straight to the first repeat that can fall in the span, however far into the cycle it is.
        const double skipped = std::floor((static_cast<double>(a_from) - burst.time) / interval) - 1;
        const int first = skipped > 0 ? static_cast<int>(std::min(skipped, static_cast<double>(cycles))) : 0;
        for (int cycle = first; cycle < cycles; ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * interval;
            // The span includes its start but not its end, so a burst on the border between two
            // spans fires once, in the later one. A burst timed at the duration itself never
            // fires.
            if (at >= a_to || at >= m_fDuration)
                break;
            if (at >= a_from)
                // No more than the limit could ever hold, whatever a template asks.
                births.insert(births.end(), static_cast<std::size_t>(std::clamp(burst.count, 0, m_nMaxParticles)),
                              {a_to - at + a_extraAge, true});
            // Repeats close together in a long step: beyond a few times the limit the youngest
            // would find no room anyway.
            if (births.size() > static_cast<std::size_t>(m_nMaxParticles) * 4)
                break;
        }
    }
    const float rate = std::max(m_emission.rateOverTime, 0.0f);
    if (rate > 0) {
        // The fraction of a birth left over is carried to the next span, so low rates still emit
        // over short steps.
        m_fRateCarry += rate * (a_to - a_from);
        // A rate beyond reason would otherwise make millions of births in one step.
        m_fRateCarry = std::min(m_fRateCarry, static_cast<float>(m_nMaxParticles) + 1);
        while (m_fRateCarry >= 1) {
            // What remains after each birth is how far the flow has run since it. At rate 10 with
            // 2.8 carried, births come out aged 0.18 and 0.08, and 0.8 stays for the next span.
            m_fRateCarry -= 1;
            births.push_back({m_fRateCarry / rate + a_extraAge, false});
        }
    }
    // Oldest first; at one moment the bursts go before the steady flow.
    std::stable_sort(births.begin(), births.end(), [](const Birth& a_left, const Birth& a_right) {
        // A greater age means an earlier birth. Full ties keep their order in the list, since the
        // sort is stable.
        return a_left.age != a_right.age ? a_left.age > a_right.age : a_left.burst && !a_right.burst;
    });
    for (const Birth& birth : births)
        Spawn(birth.age);
}

void ParticleSystem::Spawn(float a_age) {
    // A refused birth returns before any pick, so it takes nothing from the random stream.
    if (static_cast<int>(m_particles.size()) >= m_nMaxParticles)
        return;
    Particle particle;
    particle.age = a_age;
    // The picks here and the shape's draws below share one stream, so changing their order changes
    // what a given seed produces.
    particle.lifetime = m_startLifetime.Pick(m_random);
    const float speed = m_startSpeed.Pick(m_random);
    particle.size = std::max(m_startSize.Pick(m_random), 0.0f);
    particle.rotation = m_startRotation.Pick(m_random);
    particle.color = m_startColor.Pick(m_random);

    Vector3 position;
    Vector3 direction = Vector3::Forward();
    if (m_shape.enabled) {
        const float radius = std::max(m_shape.radius, 0.0f);
        switch (m_shape.shape) {
            case EParticleShape::Cone: {
                // Uniform over the disc; the farther out, the more the direction leans.
                const float share = std::sqrt(m_random.Next());
                const float around = m_random.Next() * 2.0f * std::numbers::pi_v<float>;
                const float lean = std::clamp(m_shape.angle, 0.0f, 90.0f) * kDegrees * share;
                position = {std::cos(around) * radius * share, std::sin(around) * radius * share, 0};
                direction = {std::cos(around) * std::sin(lean), std::sin(around) * std::sin(lean), std::cos(lean)};
                break;
            }
            case EParticleShape::Sphere: {
                // A direction uniform over the sphere, a distance uniform over the ball's volume.
                const float z = m_random.Range(-1, 1);
                const float around = m_random.Next() * 2.0f * std::numbers::pi_v<float>;
                // The max guards the root against a slightly negative value from rounding.
                const float ring = std::sqrt(std::max(1 - z * z, 0.0f));
                direction = {ring * std::cos(around), ring * std::sin(around), z};
                // The cube root does for volume what the square root does for area: a draw of
                // 0.125 gives half the radius, which encloses an eighth of the ball.
                position = direction * (radius * std::cbrt(m_random.Next()));
                break;
            }
            case EParticleShape::Box:
                // Braces evaluate from left to right, which fixes the order of the three draws.
                // The direction stays forward.
                position = {m_random.Range(-0.5f, 0.5f) * m_shape.box.x, m_random.Range(-0.5f, 0.5f) * m_shape.box.y,
                            m_random.Range(-0.5f, 0.5f) * m_shape.box.z};
                break;
            case EParticleShape::Circle: {
                // Angles run from the x axis up to the arc, so 180 fills the half with positive y,
                // and particles fly outwards from the centre.
                const float around = m_random.Next() * std::clamp(m_shape.arc, 0.0f, 360.0f) * kDegrees;
                const float share = std::sqrt(m_random.Next());
                direction = {std::cos(around), std::sin(around), 0};
                position = direction * (radius * share);
                break;
            }
        }
    }
    if (m_simulationSpace == EParticleSimulationSpace::World && GetTransform()) {
        // Uses the transform as it is when the step runs, even for births placed earlier in that
        // step.
        position = GetTransform()->TransformPoint(position);
        direction = GetTransform()->TransformDirection(direction);
    }
    particle.origin = position;
    particle.velocity = direction * speed;
    // In a long step a particle may have lived out its life before the step ends. It is dropped
    // only after its draws, so they are used up all the same.
    if (particle.age < particle.lifetime)
        m_particles.push_back(particle);
}

// Local particles need world down expressed in the object's axes. It is read afresh on each call,
// so it follows the object as it turns.
Vector3 ParticleSystem::GravityInSpace() const {
    const Vector3 down{0, -kGravity * m_fGravityModifier, 0};
    if (m_simulationSpace == EParticleSimulationSpace::World || !GetTransform())
        return down;
    return GetTransform()->InverseTransformDirection(down);
}

std::vector<ParticleState> ParticleSystem::GetParticles() const {
    const Vector3 gravity = GravityInSpace();
    std::vector<ParticleState> states;
    states.reserve(m_particles.size());
    for (const Particle& particle : m_particles) {
        const float age = particle.age;
        // A lifetime of zero or less counts as fully run, which avoids dividing by it.
        const float life = particle.lifetime > 0 ? std::clamp(age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
        ParticleState state;
        // Nothing is accumulated between steps, so origin and velocity stay as they were at birth.
        // With an upward speed of 5, gravity of 9.81 and an age of 2, the height is 10 - 19.62 =
        // -9.62.
        state.position = particle.origin + particle.velocity * age + gravity * (0.5f * age * age);
        state.velocity = particle.velocity + gravity * age;
        state.size = particle.size * (m_sizeOverLifetime.enabled ? m_sizeOverLifetime.Evaluate(life) : 1.0f);
        state.rotation = particle.rotation;
        state.color =
            particle.color * (m_colorOverLifetime.enabled ? m_colorOverLifetime.Evaluate(life) : Color::White());
        state.age = age;
        state.lifetime = particle.lifetime;
        states.push_back(state);
    }
    return states;
}

}  // namespace korvane
