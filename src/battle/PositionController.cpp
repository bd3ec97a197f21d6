#include "battle/PositionController.h"

#include <cmath>

#include "battle/ActorEntity.h"
#include "battle/CameraController.h"
#include "core/RootSettings.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Transform.h"

namespace korvane {
namespace {

// A tilt of up to about 40 degrees toward the camera, whose direction follows the yaw.
Vector3 Lean(float a_yaw) {
    const float c = 0.45f * a_yaw;
    const float x = a_yaw >= 0 && a_yaw <= 180 ? 40 - c : c - 121.5f;
    float z = 0;
    if (a_yaw >= 0 && a_yaw < 90)
        z = c;
    else if (a_yaw >= 90 && a_yaw < 270)
        z = 80.5f - c;
    else
        z = c - 161.5f;
    return {x, a_yaw, z};
}

}  // namespace

void PositionController::Update() {
    ActorEntity* unit = actor;
    if (!unit)
        return;
    unit->UpdateIndicatorPosition(targetPosition);
    // A new tween every frame toward the latest target; the earlier ones run on.
    Tweens::Get().LocalMove(*GetTransform(), targetPosition, RootSettings::Current().param).SetEase(EEase::OutQuad);
    unit->UpdateHeader();
    unit->UpdateMiniMapCamera();

    PetEntity* pet = unit->GetPet();
    Transform* turning = pet ? pet->graph.Get() : unit->GetModel();
    if (!turning)
        return;
    if (targetRotation == Vector3{}) {
        turning->SetLocalRotation(Quaternion::Identity());
    } else {
        // A facing in the world: whatever the actor root and the model's parents are turned by, the
        // model looks where the battle logic says.
        m_targetQuaternion = Quaternion::LookRotation(targetRotation);
        const Quaternion turned = Quaternion::Slerp(turning->GetRotation(), m_targetQuaternion, rotationOffset);
        turning->SetRotation(turned);
        if (std::fabs(m_targetQuaternion.GetEulerAngles().y - turned.GetEulerAngles().y) < 1)
            turning->SetRotation(m_targetQuaternion);
    }
    if (unit->IsPlayer())
        unit->SetArrowRotation(turning->GetLocalEulerAngles().y);
    if (!pet)
        if (Transform* model = unit->GetModel())
            model->SetLocalEulerAngles(Lean(model->GetLocalEulerAngles().y));
}

void PositionController::LateUpdate() {
    if (actor)
        if (CameraController* camera = actor->cameraController.Get())
            camera->UpdateGraph();
}

}  // namespace korvane
