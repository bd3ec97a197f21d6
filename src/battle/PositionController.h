#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"

namespace korvane {

class ActorEntity;

/// Eases a unit's model toward the position and facing that the script module pushes, every frame,
/// and keeps the unit's decorations in step. It sits on the root of the unit's skeleton template.
class PositionController final : public Component {
public:
    static constexpr const char* kTypeName = "PositionController";
    static void Describe(Type<PositionController>&) {}

    /// Forgets the unit: the controller stops working.
    void Dispose() { actor = nullptr; }

    Vector3 targetPosition;
    /// A facing direction, not angles; zero faces the model straight.
    Vector3 targetRotation;
    ActorEntity* actor = nullptr;
    float rotationOffset = 0.4f;
    Quaternion m_targetQuaternion;

protected:
    void Update() override;
    void LateUpdate() override;
};

}  // namespace korvane
