/*
 * Keeps one pooled scene object in step with a bullet of the battle logic. `Init` borrows the
 * instance and caches handles to its animator, child part and curve; the other calls go through
 * those handles and, apart from `BeginCurve`, quietly skip their work when a handle is empty. A
 * curved flight needs `InitCurve` first, then `BeginCurve`, then `EndCurve`. `Dispose` undoes what
 * a flight changed on the instance before giving it back, and both `Init` and the destructor run
 * it.
 */
#include "battle/BulletEntity.h"

#include <exception>
#include <stdexcept>

#include "base/ErrorLog.h"
#include "battle/BattleMap.h"
#include "battle/BulletCurve.h"
#include "battle/ChildEntity.h"
#include "character/AssetInstances.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "math/LMath.h"

namespace korvane {

BulletEntity::BulletEntity() = default;

BulletEntity::~BulletEntity() {
    try {
        // Giving the instance back may throw, and an exception leaving a destructor would end the
        // program, so it is caught and logged here.
        Dispose();
    } catch (const std::exception& error) {
        ErrorLog::Error("a bullet could not be given back: {0}", error.what());
    }
}

void BulletEntity::Init(const std::string& a_path) {
    BattleMap* map = BattleMap::GetInstance();
    if (!map)
        throw std::runtime_error("BulletEntity.Init: " + a_path + ": there is no battle map to fly in");
    // Runs after the map check, so a call without a map leaves the present instance in place. If
    // the template then fails to load, the old instance is already gone and the view stays empty.
    Dispose();
    std::shared_ptr<AssetObj> asset = AssetInstances::CreateUnder(a_path, true, map->bulletRoot.Get());
    if (!asset)
        throw std::runtime_error("BulletEntity.Init: " + a_path + " did not load");
    m_graphAsset = std::move(asset);
    GameObject* graph = m_graphAsset->GetGameObject();
    m_graph = graph;
    // Matches the active flag passed to `CreateUnder`; `SetActive` compares with this value and
    // would otherwise skip a needed change.
    m_bActive = true;
    m_animation = graph->GetComponent<Animator>();
    m_child = graph->GetComponent<ChildEntity>();
    m_curve = graph->GetComponent<BulletCurve>();
    // The grass flags belong to one use of the view, so a second `Init` must not inherit them.
    bCheck = false;
    bHideGrass = false;
}

BulletCurve* BulletEntity::GetCurve() const {
    BulletCurve* curve = m_curve.Get();
    // A curve being destroyed can still be reached through its handle. Treating it as absent makes
    // `InitCurve` add a new one instead of reviving it.
    return curve && !curve->IsDestroying() ? curve : nullptr;
}

void BulletEntity::SetActive(bool a_status) {
    GameObject* graph = m_graph.Get();
    if (!graph || a_status == m_bActive)
        return;
    m_bActive = a_status;
    graph->SetActive(a_status);
}

void BulletEntity::UpdatePosition(float a_x, float a_y, float a_z) {
    if (GameObject* graph = m_graph.Get())
        graph->GetTransform()->SetLocalPosition({a_x, a_y, a_z});
}

void BulletEntity::UpdateRotation(float a_x, float a_z) {
    // The y part is zero, so the bullet turns about the vertical axis only and does not tilt.
    m_direction = {a_x, 0, a_z};
    if (GameObject* graph = m_graph.Get())
        graph->GetTransform()->SetRotation(Quaternion::LookRotation(m_direction));
}

void BulletEntity::PlayAnimation(const std::string& a_name) {
    if (Animator* animator = m_animation.Get())
        animator->Play(a_name);
}

void BulletEntity::PlayAnimation(float a_speed) {
    if (Animator* animator = m_animation.Get())
        animator->SetFloat("speed", a_speed);
}

void BulletEntity::SetChildActive(bool a_active) {
    if (ChildEntity* child = m_child.Get())
        child->SetActive(a_active);
}

void BulletEntity::PlayChildAnimation(const std::string& a_name) {
    if (ChildEntity* child = m_child.Get())
        child->PlayAniamtion(a_name);
}

void BulletEntity::SetChildAnimStatus(float a_status) {
    if (ChildEntity* child = m_child.Get())
        child->SetChildAnimStatus(a_status);
}

void BulletEntity::SetPerspective(int a_plot, bool a_status, int, int) {
    SetActive(a_status);
    if (BattleMap* map = BattleMap::GetInstance())
        if (PlotEnity* plot = map->GetPlot(a_plot))
            plot->UpdatePlotAlpha(a_status ? 0.5f : 1.0f);
}

bool BulletEntity::IsInGrass(float a_xMin, float a_xMax, float a_yMin, float a_yMax) {
    GameObject* graph = m_graph.Get();
    if (!bCheck || !graph)
        return false;
    const Vector3 at = graph->GetTransform()->GetLocalPosition();
    // The rectangle lies on the ground plane: the y bounds are compared with the bullet's z.
    if (!QMath::LMath::IsInRect(at.x, at.z, a_xMin, a_xMax, a_yMin, a_yMax))
        return false;
    if (!bHideGrass)
        return true;
    SetActive(false);
    return false;
}

void BulletEntity::InitCurve(float a_xMin, float a_xMax, float a_zMin, float a_zMax) {
    GameObject* graph = m_graph.Get();
    if (!graph)
        return;
    BulletCurve* curve = GetCurve();
    // An instance that already carries a live curve keeps it, so repeated calls do not stack
    // components.
    if (!curve)
        curve = graph->AddComponent<BulletCurve>();
    m_curve = curve;
    curve->Initialized(a_xMin, a_xMax, a_zMin, a_zMax);
    // Leaves the curve idle until `BeginCurve`.
    curve->End();
}

void BulletEntity::SetDepthTestOff(bool a_off) {
    GameObject* graph = m_graph.Get();
    if (!graph)
        return;
    // The `true` takes in inactive children too, so a part shown later in the flight has the same
    // depth setting.
    for (Renderer* renderer : graph->GetComponentsInChildren<Renderer>(true))
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials())
            if (material)
                material->SetFloat("_ZTestAddValue", a_off ? 1.0f : 0.0f);
}

void BulletEntity::BeginCurve(int a_dir, const Vector3& a_start, const Vector3& a_end, float a_time, int a_range) {
    BulletCurve* curve = GetCurve();
    if (!curve)
        throw std::logic_error("BulletEntity.BeginCurve: call InitCurve first");
    SetDepthTestOff(true);
    curve->Begin(a_dir, a_start, a_end, a_time, a_range);
}

void BulletEntity::EndCurve() {
    BulletCurve* curve = GetCurve();
    if (!curve)
        return;
    SetDepthTestOff(false);
    curve->End();
}

void BulletEntity::Dispose() {
    if (!m_graphAsset)
        return;
    // A pooled instance goes out again as it came in: no curve, depth tested.
    if (BulletCurve* curve = GetCurve()) {
        // Has to come before `m_graph` is cleared below, since the renderers are found through it.
        SetDepthTestOff(false);
        curve->Dispose();
    }
    AssetInstances::GiveBack(m_graphAsset);
    m_graph = nullptr;
    m_animation = nullptr;
    m_child = nullptr;
    m_curve = nullptr;
    m_bActive = false;
}

}  // namespace korvane
