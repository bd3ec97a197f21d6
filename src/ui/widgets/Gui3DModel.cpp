#include "ui/widgets/Gui3DModel.h"

#include "character/AnimationVariable.h"
#include "character/CharacterCombineSkinned.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

void Gui3DModel::Describe(Type<Gui3DModel>& a_type) {
    a_type.Base<GuiControl>();
}

Gui3DModel::Gui3DModel() = default;
Gui3DModel::~Gui3DModel() = default;

GameObject* Gui3DModel::GetModel() const {
    return m_graph ? m_graph->GetGraph() : nullptr;
}

void Gui3DModel::UpdateActorMode(int, const CombineSkin& a_skin) {
    if (m_skinSet && !m_skin.IsUpdateSkin(a_skin))
        return;
    _ModeDestory();
    m_skin = a_skin;
    m_skinSet = true;
    m_graph = std::make_unique<CharacterCombineSkinned>(a_skin, false);
    GameObject* model = m_graph->GetGraph();
    if (!model)
        return;
    Transform* transform = model->GetTransform();
    transform->SetParent(GetTransform(), false);
    m_animator = model->GetComponentInChildren<Animator>();
    if (Animator* animator = m_animator.Get()) {
        animator->SetBool(AnimationVariable::ANIM_IS_IDLE, true);
        animator->SetBool(AnimationVariable::ANIM_IS_DEAD, false);
    }
    m_lastAnimator = AnimationVariable::ANIM_IS_IDLE;
    transform->SetLocalEulerAngles(Vector3{0.0f, 180.0f, 0.0f});
}

void Gui3DModel::_ModeDestory() {
    m_curActor = 0;
    m_tween.Kill();
    m_graph.reset();
    m_animator = nullptr;
    m_skin = CombineSkin{};
    m_skinSet = false;
}

void Gui3DModel::Dispose() {
    _ModeDestory();
}

void Gui3DModel::OnDestroy() {
    _ModeDestory();
    GuiControl::OnDestroy();
}

void Gui3DModel::UpdateModeRotation(float a_y) {
    GameObject* model = GetModel();
    if (!model)
        return;
    Transform* transform = model->GetTransform();
    const float yaw = transform->GetLocalEulerAngles().y;
    // The new spin takes over from wherever the last one has brought the model.
    m_tween.Kill();
    m_tween =
        Tweens::Get().LocalRotate(*transform, Vector3{0.0f, yaw + a_y * -10.0f, 0.0f}, 1.0f).SetEase(EEase::OutCubic);
}

void Gui3DModel::SetModelRotation(float a_y) {
    if (GameObject* model = GetModel())
        model->GetTransform()->SetLocalEulerAngles(Vector3{0.0f, a_y, 0.0f});
}

void Gui3DModel::SetModelScale(float a_x, float a_y, float a_z) {
    if (GameObject* model = GetModel())
        model->GetTransform()->SetLocalScale(Vector3{a_x, a_y, a_z});
}

void Gui3DModel::UpdateLayer(const std::string& a_strLayer) {
    const int layer = LayerMask::NameToLayer(a_strLayer);
    if (layer < 0)
        return;
    if (GameObject* model = GetModel())
        model->SetLayer(layer);
    GameObject* own = GetGameObject();
    own->SetLayer(layer);
    for (GameObject* below : own->GetDescendants())
        if (below->GetActiveInHierarchy())
            below->SetLayer(layer);
}

void Gui3DModel::SetAnimation(const std::string& a_animate) {
    Animator* animator = m_animator.Get();
    if (!animator || a_animate.empty())
        return;
    animator->SetEnabled(true);
    animator->Play(a_animate);
    animator->Update(0.0f);
}

void Gui3DModel::PlayResult(int a_iResult) {
    Animator* animator = m_animator.Get();
    if (!animator)
        return;
    animator->SetBool(m_lastAnimator, false);
    switch (a_iResult) {
        case 1:
            m_lastAnimator = AnimationVariable::ANIM_IS_WIN;
            break;
        case 2:
            m_lastAnimator = AnimationVariable::ANIM_IS_LOSE;
            break;
        default:
            m_lastAnimator = AnimationVariable::ANIM_IS_IDLE;
            break;
    }
    animator->SetBool(m_lastAnimator, true);
}

}  // namespace korvane
