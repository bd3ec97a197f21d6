/*
 * Builds the minimap from one template instance and keeps handles to the parts found in it by
 * name. `Init` has to find the instance's root before anything can be placed, since `Place` hangs
 * each obstacle and marker under it and records it in `m_listAsset`. `Destroy` walks that list,
 * and both `Init` and the destructor go through it, so a rebuilt or dropped minimap returns what
 * it took.
 */
#include "battle/MiniMap.h"

#include <exception>

#include "base/ErrorLog.h"
#include "character/AssetInstances.h"
#include "core/UtilityLookup.h"

namespace korvane {
namespace {

Camera* CameraAt(Transform* a_root, const char* a_name) {
    Transform* found = Utility::FindChild(a_root, a_name);
    return found ? found->GetGameObject()->GetComponent<Camera>() : nullptr;
}

}  // namespace

MiniMap::MiniMap() = default;

MiniMap::~MiniMap() {
    // An exception that left a destructor would end the program, so a failure here is logged
    // instead.
    try {
        Destroy();
    } catch (const std::exception& error) {
        ErrorLog::Error("the minimap could not be given back: {0}", error.what());
    }
}

void MiniMap::Init(const std::string& a_path) {
    Destroy();
    m_graphAsset = AssetInstances::Create(a_path, false);
    Transform* root = AssetInstances::TransformOf(m_graphAsset);
    m_graph = root ? root->GetGameObject() : nullptr;
    m_plane = root ? Utility::FindChild(root, "Plane") : nullptr;
    m_camera = root ? CameraAt(root, "Camera_Mini") : nullptr;
    m_allCamera = root ? CameraAt(root, "Camera_All") : nullptr;
    m_listAsset.clear();
    if (Camera* all = m_allCamera.Get())
        all->SetEnabled(false);
}

void MiniMap::SetAllCameraEnable(bool a_enable) {
    if (Camera* all = m_allCamera.Get())
        all->SetEnabled(a_enable);
}

void MiniMap::UpdateCameraPosition(float a_x, float a_z) {
    if (Camera* camera = m_camera.Get())
        camera->GetTransform()->SetLocalPosition({a_x, 20, a_z});
}

void MiniMap::SetPlaneSize(float a_x, float a_y, float a_z) {
    if (Transform* plane = m_plane.Get())
        plane->SetLocalScale({a_x, a_y, a_z});
}

std::shared_ptr<AssetObj> MiniMap::Place(const std::string& a_path) {
    GameObject* graph = m_graph.Get();
    if (!graph)
        return nullptr;
    std::shared_ptr<AssetObj> placed = AssetInstances::CreateUnder(a_path, false, graph->GetTransform());
    // Only instances that were really made are recorded, so `Destroy` meets no nulls in the list.
    if (placed)
        m_listAsset.push_back(placed);
    return placed;
}

void MiniMap::CreateObstacle(const std::string& a_path, int a_x, int a_z) {
    // The division is done on integers before the cast: 2500 gives 2 and -2500 gives -2.
    if (Transform* obstacle = AssetInstances::TransformOf(Place(a_path)))
        obstacle->SetLocalPosition({static_cast<float>(a_x / 1000), 0, static_cast<float>(a_z / 1000)});
}

Transform* MiniMap::CreateActor(const std::string& a_path) {
    return AssetInstances::TransformOf(Place(a_path));
}

void MiniMap::Destroy() {
    // Placed instances hang under the minimap's own, so they go back before their parent does.
    for (std::shared_ptr<AssetObj>& placed : m_listAsset)
        AssetInstances::GiveBack(placed);
    m_listAsset.clear();
    AssetInstances::GiveBack(m_graphAsset);
    // With `m_graph` null, `Place` returns null until the next `Init`.
    m_graph = nullptr;
    m_plane = nullptr;
    m_camera = nullptr;
    m_allCamera = nullptr;
}

}  // namespace korvane
