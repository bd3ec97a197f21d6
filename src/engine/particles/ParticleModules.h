#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Vector3.h"

namespace korvane {

template <class T>
class Type;

/// The particle system's random numbers: a small generator of its own, so that one seed gives the
/// same particles on every compiler and processor.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t a_seed = 1) { Reset(a_seed); }
    void Reset(std::uint32_t a_seed);
    /// In [0, 1).
    float Next();
    float Range(float a_min, float a_max) { return a_min + (a_max - a_min) * Next(); }

private:
    std::uint32_t m_state = 1;
};

/// A value picked at random between two bounds for each particle; equal bounds give a constant.
struct ParticleRange {
    static constexpr const char* kTypeName = "ParticleRange";
    static void Describe(Type<ParticleRange>& a_type);

    float min = 0;
    float max = 0;

    ParticleRange() = default;
    ParticleRange(float a_value) : min(a_value), max(a_value) {}
    ParticleRange(float a_min, float a_max) : min(a_min), max(a_max) {}
    float Pick(ParticleRandom& a_random) const { return min == max ? min : a_random.Range(min, max); }
};

/// A colour picked between two for each particle, by one random share for all four channels.
struct ParticleColorRange {
    static constexpr const char* kTypeName = "ParticleColorRange";
    static void Describe(Type<ParticleColorRange>& a_type);

    Color min = Color::White();
    Color max = Color::White();

    ParticleColorRange() = default;
    ParticleColorRange(const Color& a_color) : min(a_color), max(a_color) {}
    ParticleColorRange(const Color& a_min, const Color& a_max) : min(a_min), max(a_max) {}
    Color Pick(ParticleRandom& a_random) const { return min == max ? min : Color::Lerp(min, max, a_random.Next()); }
};

/// `count` particles at once at `time` seconds into each cycle, then `cycles - 1` times more,
/// `interval` seconds apart (a `cycles` of 0 repeats to the end of the cycle).
struct ParticleBurst {
    static constexpr const char* kTypeName = "ParticleBurst";
    static void Describe(Type<ParticleBurst>& a_type);

    float time = 0;
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;
};

/// How many particles are born: `rateOverTime` a second, evenly spread, and the bursts.
struct ParticleEmission {
    static constexpr const char* kTypeName = "ParticleEmission";
    static void Describe(Type<ParticleEmission>& a_type);

    bool enabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
};

enum class EParticleShape {
    /// From a disc of `radius` in the x-y plane, spreading along +z up to `angle` degrees.
    Cone,
    /// From inside a ball of `radius`, outwards.
    Sphere,
    /// From inside a box of size `box`, along +z.
    Box,
    /// From a disc of `radius` in the x-y plane, outwards within that plane, over `arc` degrees.
    Circle,
};

/// Where particles are born in the system's space, and which way they set off.
struct ParticleShape {
    static constexpr const char* kTypeName = "ParticleShape";
    static void Describe(Type<ParticleShape>& a_type);

    /// Off: every particle starts at the centre, moving along +z.
    bool enabled = true;
    EParticleShape shape = EParticleShape::Cone;
    float angle = 25;
    float radius = 1;
    float arc = 360;
    Vector3 box{1, 1, 1};
};

struct ParticleColorKey {
    static constexpr const char* kTypeName = "ParticleColorKey";
    static void Describe(Type<ParticleColorKey>& a_type);

    float time = 0;
    Color color = Color::White();
};

/// Multiplies each particle's start colour by a gradient over its life (0 at birth, 1 at death).
struct ParticleColorOverLifetime {
    static constexpr const char* kTypeName = "ParticleColorOverLifetime";
    static void Describe(Type<ParticleColorOverLifetime>& a_type);

    bool enabled = false;
    /// In time order; between keys the colour runs straight, beyond them it holds. None is white.
    std::vector<ParticleColorKey> keys;

    Color Evaluate(float a_life) const;
};

struct ParticleSizeKey {
    static constexpr const char* kTypeName = "ParticleSizeKey";
    static void Describe(Type<ParticleSizeKey>& a_type);

    float time = 0;
    float value = 1;
};

/// Multiplies each particle's start size by a curve over its life.
struct ParticleSizeOverLifetime {
    static constexpr const char* kTypeName = "ParticleSizeOverLifetime";
    static void Describe(Type<ParticleSizeOverLifetime>& a_type);

    bool enabled = false;
    /// In time order, joined by straight lines; none is 1.
    std::vector<ParticleSizeKey> keys;

    float Evaluate(float a_life) const;
};

}  // namespace korvane
