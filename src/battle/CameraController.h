#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Vector2.h"

namespace korvane {

/// The battle camera's rig: it follows `target` on x and z, standing `distanceToTarget` along z
/// from it, inside a clamped range, at the height it started at. The range is narrowed on x for
/// screens wider than 16:9, whose view shows more of the arena's sides.
class CameraController final : public Component {
public:
    static constexpr const char* kTypeName = "CameraController";
    static void Describe(Type<CameraController>& a_type);

    /// `a_min` and `a_max` hold the x range in x and the z range in y; the x range shrinks at both
    /// ends by |(1 - screen factor) · width / 10|.
    void SetRange(const Vector2& a_min, const Vector2& a_max, int a_width);
    /// Eases toward the clamped target; the actor view calls it after each frame's updates.
    void UpdateGraph();
    /// Jumps to the clamped target.
    void UpdateGraphImmeditery();
    /// Moves by a screen drag (80 pixels a unit, against the finger), kept inside the range.
    void Drag(float a_x, float a_y);

    /// The screen-shape factor for a screen of that size: 1 up to 16:9, smaller for wider screens.
    static float ScreenFactor(float a_width, float a_height);

    Handle<Transform> actor;
    Handle<Transform> target;
    float smoothTime = 0.3f;
    float distanceToTarget = -10;
    Vector2 minRange;
    Vector2 maxRange;
    float _currentVelocity = 0;
    float _currentVelocityX = 0;
    float _startXPos = 0;
    float _startYPos = 0;
    float _pro = 1;

protected:
    void Start() override;

private:
    float ClampedX(float a_x) const;
    float ClampedZ(float a_z) const;
};

}  // namespace korvane
