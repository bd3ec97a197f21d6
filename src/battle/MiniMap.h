#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/AssetObj.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace korvane {

/// The battle's minimap, built from its own template: a "Plane" to size, a camera ("Camera_Mini")
/// that follows the player's unit, a camera that shows the whole map ("Camera_All"), and the
/// obstacles and unit markers placed on it. Calls that need what `Init` did not find do nothing.
class MiniMap {
public:
    MiniMap();
    ~MiniMap();
    MiniMap(const MiniMap&) = delete;
    MiniMap& operator=(const MiniMap&) = delete;

    /// A fresh instance of the minimap template, replacing an earlier one; the whole-map camera
    /// starts off.
    void Init(const std::string& a_path);
    void SetAllCameraEnable(bool a_enable);
    /// The follow camera at (x, 20, z) above the map.
    void UpdateCameraPosition(float a_x, float a_z);
    void SetPlaneSize(float a_x, float a_y, float a_z);
    /// An obstacle at whole units: x / 1000 and z / 1000 divided as integers, toward zero, so that
    /// it lands on the cell grid.
    void CreateObstacle(const std::string& a_path, int a_x, int a_z);
    /// A unit's marker; null when the template does not load or there is no minimap.
    Transform* CreateActor(const std::string& a_path);
    /// Gives back every obstacle and marker, then the minimap itself.
    void Destroy();

    GameObject* GetGraph() const { return m_graphAsset ? m_graphAsset->GetGameObject() : nullptr; }
    const std::vector<std::shared_ptr<AssetObj>>& GetPlaced() const { return m_listAsset; }
    Camera* GetMiniCamera() const { return m_camera.Get(); }
    Camera* GetAllCamera() const { return m_allCamera.Get(); }

private:
    std::shared_ptr<AssetObj> Place(const std::string& a_path);

    std::vector<std::shared_ptr<AssetObj>> m_listAsset;
    Handle<Transform> m_plane;
    Handle<Camera> m_camera;
    Handle<Camera> m_allCamera;
    std::shared_ptr<AssetObj> m_graphAsset;
    Handle<GameObject> m_graph;
};

}  // namespace korvane
