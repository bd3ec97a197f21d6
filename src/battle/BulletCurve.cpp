/*
 * Flies an object along a quadratic Bezier arc in one of four directions and wraps it round the
 * arena. Initialized sets the bounds and Begin the arc; Update then advances the run time and
 * places the object, and ReEnter moves the arc to the opposite side once HasLeftArena reports the
 * edge passed. m_remainTime holds the whole flight time and does not count down; zero or less
 * means no flight.
 */
#include "battle/BulletCurve.h"

#include <algorithm>
#include <cmath>

#include "core/RootSettings.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {
namespace {

// After the root component, whatever the order the objects were made in: the flight reads the
// root's `tick` after the root has reset it.
constexpr int kAfterRoot = 100;
// Client mode moves by this fixed step, so progress depends on the number of updates and not on
// frame time: a 1 second flight takes about 25.
constexpr float kClientStep = 0.04f;

Vector3 Raised(const Vector3& a_from, const Vector3& a_to, float a_height) {
    return (a_from + a_to) * 0.5f + Vector3{0, a_height, 0};
}

}  // namespace

void BulletCurve::Describe(Type<BulletCurve>& a_type) {
    a_type.ExecutionOrder(kAfterRoot);
}

void BulletCurve::Initialized(float a_xMin, float a_xMax, float a_zMin, float a_zMax) {
    m_xMin = a_xMin;
    m_xMax = a_xMax;
    m_zMin = a_zMin;
    m_zMax = a_zMax;
}

Vector3 BulletCurve::GetBezierPoint(float a_t, const Vector3& a_start, const Vector3& a_center, const Vector3& a_end) {
    const float u = 1 - a_t;
    return a_start * (u * u) + a_center * (2 * a_t * u) + a_end * (a_t * a_t);
}

void BulletCurve::Begin(int a_dir, const Vector3& a_start, const Vector3& a_end, float a_time, int a_range) {
    m_start = a_start;
    m_end = a_end;
    m_target = a_end;
    m_dir = a_dir;
    const float range = static_cast<float>(a_range);
    // Directions 1 to 4 are +z, +x, -z and -x. An end behind the start means the flight wraps, so
    // a provisional target is put ahead instead: from z = 8 to z = 1 with range 3 in direction 1,
    // it is z = 11.
    switch (a_dir) {
        case 1:
            if (a_end.z < a_start.z)
                m_target = {a_start.x, a_start.y, a_start.z + range};
            break;
        case 2:
            if (a_end.x < a_start.x)
                m_target = {a_start.x + range, a_start.y, a_start.z};
            break;
        case 3:
            if (a_end.z > a_start.z)
                m_target = {a_start.x, a_start.y, a_start.z - range};
            break;
        case 4:
            if (a_end.x > a_start.x)
                m_target = {a_start.x - range, a_start.y, a_start.z};
            break;
        default:
            break;
    }
    m_center = Raised(m_start, m_target, a_range < 2 ? 2.0f : 6.0f);
    GetTransform()->SetLocalPosition(m_start);
    m_remainTime = a_time;
    m_runTime = 0;
}

void BulletCurve::End() {
    m_remainTime = -1;
    m_runTime = -1;
}

void BulletCurve::Dispose() {
    if (World* world = World::TryCurrent())
        world->DestroyImmediate(this);
}

// The limit lies half a unit past the bound: with m_zMax = 9, direction 1 has left at z = 9.5. An
// unknown direction never leaves.
bool BulletCurve::HasLeftArena(const Vector3& a_at) const {
    switch (m_dir) {
        case 1:
            return a_at.z >= m_zMax + 0.5f;
        case 2:
            return a_at.x >= m_xMax + 0.5f;
        case 3:
            return a_at.z <= m_zMin - 0.5f;
        case 4:
            return a_at.x <= m_xMin - 0.5f;
        default:
            return false;
    }
}

// Shifts the start by the gap between provisional target and real end, which keeps the flight's
// length. With start 8, target 11 and end 1, the start becomes 8 - 10 = -2 and the flight runs
// from -2 to 1. The target then equals the end, so a further call shifts by 0.
void BulletCurve::ReEnter() {
    switch (m_dir) {
        case 1:
            m_start.z -= m_target.z - m_end.z;
            break;
        case 2:
            m_start.x -= m_target.x - m_end.x;
            break;
        case 3:
            m_start.z += std::fabs(m_target.z - m_end.z);
            break;
        case 4:
            m_start.x += std::fabs(m_target.x - m_end.x);
            break;
        default:
            return;
    }
    m_target = m_end;
    m_center = Raised(m_start, m_end, 6.0f);
}

void BulletCurve::Update() {
    const RootSettings& root = RootSettings::Current();
    if (root.isClientMode && root.tick > 0)
        return;
    // Also keeps the division by m_remainTime below from meeting zero.
    if (m_remainTime <= 0)
        return;
    if (m_runTime >= m_remainTime) {
        m_remainTime = -1;
        return;
    }
    Transform* transform = GetTransform();
    // The run time is kept across the wrap, so in that example the half-way point moves from z =
    // 9.5 to z = -0.5.
    if (HasLeftArena(transform->GetLocalPosition()))
        ReEnter();
    const float step = root.isClientMode ? kClientStep : World::Current().GetTime().GetDeltaTime();
    // The cap keeps the curve parameter at 1 or less, so the last step lands on the target. A 0.1
    // second flight in steps of 0.04 runs 0.04, 0.08, 0.1, and the next update ends it.
    m_runTime = std::min(m_runTime + step, m_remainTime);
    transform->SetLocalPosition(GetBezierPoint(m_runTime / m_remainTime, m_start, m_center, m_target));
}

}  // namespace korvane
