/*
 * Builds a character model from a skin, hangs it under the widget and has it drawn into a texture
 * that the widget's raw image shows. UpdateActorMode tears the old model down and builds the new
 * one; from then on LateUpdate matches the texture to the widget's size on screen each frame and
 * hands it to the UI root. The pose, spin, scale and layer calls act on the current model and
 * leave it alone when there is none. Teardown goes through _ModeDestory, whether for a new skin,
 * Dispose or the widget's destruction.
 */
#include "ui/widgets/Gui3DModel.h"

#include <array>
#include <cmath>

#include "character/AnimationVariable.h"
#include "character/CharacterCombineSkinned.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/GuiManager.h"
#include "ui/UIRootManager.h"

namespace korvane {

void Gui3DModel::Describe(Type<Gui3DModel>& a_type) {
    a_type.Base<GuiControl>();
}

// Both are defaulted here rather than in the header, where CharacterCombineSkinned is only
// declared: the unique_ptr needs the complete type to delete it.
Gui3DModel::Gui3DModel() = default;
Gui3DModel::~Gui3DModel() = default;

// Null before the first skin is set, after a teardown, and when the graph produced no object.
GameObject* Gui3DModel::GetModel() const {
    return m_graph ? m_graph->GetGraph() : nullptr;
}

void Gui3DModel::UpdateActorMode(int, const CombineSkin& a_skin) {
    // The comparison counts only once a skin has been stored; the flag keeps a default CombineSkin
    // from passing for a shown one.
    if (m_skinSet && !m_skin.IsUpdateSkin(a_skin))
        return;
    _ModeDestory();
    m_skin = a_skin;
    // The skin is recorded before the model is checked, so GetSkin returns it even if the graph
    // yields no object.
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
    // Half a turn makes the model face the viewer, and it is the yaw from which the first drag
    // starts.
    transform->SetLocalEulerAngles(Vector3{0.0f, 180.0f, 0.0f});
}

void Gui3DModel::LateUpdate() {
    // After the frame's moves and fades, so that the camera stands where the rectangle is drawn.
    FrameModel();
}

void Gui3DModel::FrameModel() {
    RawImage* raw = GetComponent<RawImage>();
    const RectTransform* rect = dynamic_cast<const RectTransform*>(GetTransform());
    GuiManager* manager = GuiManager::Find();
    UIRootManager* root = manager ? manager->GetRootManager() : nullptr;
    if (!GetModel() || !raw || !rect || !root)
        return;
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    const Canvas* top = canvas ? canvas->GetRootCanvas() : nullptr;
    const Camera* eye = top ? top->GetEventCamera() : nullptr;
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite ones, so their screen distance gives both sides; the absolute
    // value keeps a mirrored rectangle's size positive.
    const Vector2 bottomLeft = RectTransformUtility::WorldToScreenPoint(eye, corners[0]);
    const Vector2 topRight = RectTransformUtility::WorldToScreenPoint(eye, corners[2]);
    const int width = static_cast<int>(std::lround(std::abs(topRight.x - bottomLeft.x)));
    const int height = static_cast<int>(std::lround(std::abs(topRight.y - bottomLeft.y)));
    // A rectangle that rounds to less than a pixel gets no texture; a view made earlier stays as
    // it was.
    if (width < 1 || height < 1)
        return;
    // One pixel of the picture for each pixel of the screen it covers, so the model is as sharp as the canvas.
    if (!m_view || m_view->GetWidth() != width || m_view->GetHeight() != height)
        m_view = std::make_shared<RenderTexture>(width, height, 16);
    if (raw->GetTexture() != m_view)
        raw->SetTexture(m_view);
    raw->SetEnabled(true);
    // Passed on every frame, not only when the texture changes, because the rectangle can move
    // without changing size.
    root->FrameRect(*rect, m_view);
}

void Gui3DModel::ForgetView() {
    if (!m_view)
        return;
    // The picture would go on showing the last frame of a model that is gone.
    if (RawImage* raw = GetComponent<RawImage>(); raw && raw->GetTexture() == m_view) {
        raw->SetTexture(nullptr);
        raw->SetEnabled(false);
    }
    // The camera keeps its target: without one it would draw, and clear, the screen itself.
    m_view.reset();
}

void Gui3DModel::_ModeDestory() {
    m_curActor = 0;
    // The spin holds the model's transform, so it is stopped before the graph that owns the model
    // is released.
    m_tween.Kill();
    ForgetView();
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
    // The target is counted from the present yaw: at 180, a drag of 3 aims for 180 - 30 = 150.
    // Pitch and roll are brought to 0.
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
    // The loop below skips objects that are inactive in the hierarchy, so the model's root is set
    // by itself and gets the layer even while hidden.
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
    // A step of zero time applies the state just started at once, without moving it forward.
    animator->Update(0.0f);
}

void Gui3DModel::PlayResult(int a_iResult) {
    Animator* animator = m_animator.Get();
    if (!animator)
        return;
    // The previous pose's parameter is cleared before the next is set, so this code leaves one
    // pose flag raised at a time. Asking for the same result again lowers and raises the same
    // flag.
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
