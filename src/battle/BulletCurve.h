#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

namespace korvane {

/// A bullet's curved flight: a quadratic Bezier curve from start to end over a raised control
/// point, flown in `time` seconds. A shot whose end lies behind its start flies on ahead, out over
/// the arena's border, and comes back in from the opposite side to land on its end.
///
/// In client mode the flight advances 0.04 s on the frames where the root's `tick` was just reset,
/// which keeps it in step with the lock-step frames; its step runs after the root's for that.
class BulletCurve final : public Component {
public:
    static constexpr const char* kTypeName = "BulletCurve";
    static void Describe(Type<BulletCurve>& a_type);

    /// The arena's border in world units.
    void Initialized(float a_xMin, float a_xMax, float a_zMin, float a_zMax);
    /// `a_dir`: 1 +z, 2 +x, 3 -z, 4 -x. `a_range`: how far ahead a shot aimed behind flies before it
    /// comes back in; below 2 the curve rises 2 units, else 6.
    void Begin(int a_dir, const Vector3& a_start, const Vector3& a_end, float a_time, int a_range);
    /// Idle: the bullet stays where it is.
    void End();
    /// Destroys the component.
    void Dispose();

    bool IsFlying() const { return m_remainTime > 0; }
    static Vector3 GetBezierPoint(float a_t, const Vector3& a_start, const Vector3& a_center, const Vector3& a_end);

    float m_xMin = 0;
    float m_xMax = 0;
    float m_zMin = 0;
    float m_zMax = 0;
    float m_remainTime = -1;
    float m_runTime = -1;
    Vector3 m_start;
    Vector3 m_center;
    Vector3 m_end;
    Vector3 m_target;
    int m_dir = 0;

protected:
    void Update() override;

private:
    // Past the border on the flight's own side, by half a cell.
    bool HasLeftArena(const Vector3& a_at) const;
    void ReEnter();
};

}  // namespace korvane
