/*
 * Supplies the particle system's random numbers, the descriptions that tie its settings to field
 * names, and the curves over a particle's life. Both Evaluate methods pass their keys to the
 * Sample template, with one function to read a key, one to mix two values, and the result to give
 * for no keys. Neither looks at its enabled flag; that is left to the caller.
 */
#include "engine/particles/ParticleModules.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

void ParticleRandom::Reset(std::uint32_t a_seed) {
    // Zero would stay zero forever.
    m_state = a_seed ? a_seed : 0x9e3779b9u;
}

float ParticleRandom::Next() {
    // Each of the three steps can be undone, so a nonzero state never turns into zero. The shifts
    // and their order fix the sequence of a seed: from 1 the state becomes 270369, and the result
    // is 1056 / 16777216.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The top 24 bits: every value is exact in a float, and 1 is never reached.
    return static_cast<float>(m_state >> 8) * (1.0f / 16777216.0f);
}

void ParticleRange::Describe(Type<ParticleRange>& a_type) {
    a_type.Field("min", &ParticleRange::min).Field("max", &ParticleRange::max);
}

void ParticleColorRange::Describe(Type<ParticleColorRange>& a_type) {
    a_type.Field("min", &ParticleColorRange::min).Field("max", &ParticleColorRange::max);
}

void ParticleBurst::Describe(Type<ParticleBurst>& a_type) {
    a_type.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
}

void ParticleEmission::Describe(Type<ParticleEmission>& a_type) {
    a_type.Field("enabled", &ParticleEmission::enabled)
        .Field("rateOverTime", &ParticleEmission::rateOverTime)
        .Field("bursts", &ParticleEmission::bursts);
}

void ParticleShape::Describe(Type<ParticleShape>& a_type) {
    // The numbers must match the order of the enumerators in EParticleShape, which count up from
    // 0.
    TypeRegistry::Get().RegisterEnum<EParticleShape>("ParticleSystemShapeType",
                                                     {{"Cone", 0}, {"Sphere", 1}, {"Box", 2}, {"Circle", 3}});
    a_type.Field("enabled", &ParticleShape::enabled)
        .Field("shapeType", &ParticleShape::shape)
        .Field("angle", &ParticleShape::angle)
        .Field("radius", &ParticleShape::radius)
        .Field("arc", &ParticleShape::arc)
        .Field("box", &ParticleShape::box);
}

void ParticleColorKey::Describe(Type<ParticleColorKey>& a_type) {
    a_type.Field("time", &ParticleColorKey::time).Field("color", &ParticleColorKey::color);
}

void ParticleColorOverLifetime::Describe(Type<ParticleColorOverLifetime>& a_type) {
    a_type.Field("enabled", &ParticleColorOverLifetime::enabled).Field("keys", &ParticleColorOverLifetime::keys);
}

void ParticleSizeKey::Describe(Type<ParticleSizeKey>& a_type) {
    a_type.Field("time", &ParticleSizeKey::time).Field("value", &ParticleSizeKey::value);
}

void ParticleSizeOverLifetime::Describe(Type<ParticleSizeOverLifetime>& a_type) {
    a_type.Field("enabled", &ParticleSizeOverLifetime::enabled).Field("keys", &ParticleSizeOverLifetime::keys);
}

namespace {

// Keys in time order, joined by straight lines and held beyond the ends.
template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& a_keys, float a_time, Value a_none, Read a_read, Mix a_mix) {
    if (a_keys.empty())
        return a_none;
    if (a_time <= a_keys.front().time)
        return a_read(a_keys.front());
    for (std::size_t i = 1; i < a_keys.size(); ++i) {
        const Key& before = a_keys[i - 1];
        const Key& after = a_keys[i];
        // The strict comparison makes the later of two keys at the same time win, so such a pair
        // forms a sudden jump.
        if (a_time < after.time) {
            const float span = after.time - before.time;
            // All earlier keys have been passed, so a_time lies between the two and the share runs
            // from 0 to 1.
            return a_mix(a_read(before), a_read(after), span > 0 ? (a_time - before.time) / span : 1.0f);
        }
    }
    // Reached at or past the last key, and also for a lone key once its time has passed.
    return a_read(a_keys.back());
}

}  // namespace

Color ParticleColorOverLifetime::Evaluate(float a_life) const {
    return Sample(
        keys, a_life, Color::White(), [](const ParticleColorKey& a_key) { return a_key.color; },
        [](const Color& a_a, const Color& a_b, float a_t) { return Color::Lerp(a_a, a_b, a_t); });
}

// With keys of value 1 at time 0 and value 3 at time 0.5, a life of 0.25 gives a share of 0.5 and
// so a factor of 2; from 0.5 on it stays 3.
float ParticleSizeOverLifetime::Evaluate(float a_life) const {
    return Sample(
        keys, a_life, 1.0f, [](const ParticleSizeKey& a_key) { return a_key.value; },
        [](float a_a, float a_b, float a_t) { return a_a + (a_b - a_a) * std::clamp(a_t, 0.0f, 1.0f); });
}

}  // namespace korvane
