#pragma once

#include <memory>
#include <string>

#include "core/AssetObj.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Vector3.h"

namespace korvane {

class BulletCurve;
class ChildEntity;

/// The view of one bullet of the battle logic: a pooled instance under the battle map's bullet
/// root, moved straight by position updates or sent on a curved flight (`BulletCurve`). It can
/// hide inside grass, or make grass react, and may carry a child part with its own animator.
///
/// Before `Init` and after `Dispose` the view calls do nothing; `Init` without a battle map and a
/// curved flight begun without `InitCurve` are errors.
class BulletEntity {
public:
    BulletEntity();
    ~BulletEntity();
    BulletEntity(const BulletEntity&) = delete;
    BulletEntity& operator=(const BulletEntity&) = delete;

    /// Takes a pooled instance of the template, active, under the map's bullet root. A second
    /// `Init` gives the first instance back. Throws `std::runtime_error` when there is no battle map
    /// or the template does not load.
    void Init(const std::string& a_path);
    /// Changes the instance's active state only when it differs from the last one set.
    void SetActive(bool a_status);
    void UpdatePosition(float a_x, float a_y, float a_z);
    /// Faces along (x, 0, z).
    void UpdateRotation(float a_x, float a_z);
    /// Plays a state of the instance's animator.
    void PlayAnimation(const std::string& a_name);
    /// The animator's "speed" float.
    void PlayAnimation(float a_speed);
    void SetChildActive(bool a_active);
    void PlayChildAnimation(const std::string& a_name);
    void SetChildAnimStatus(float a_status);
    /// `SetActive(a_status)`, and the map's plot of that number turns half transparent while the
    /// bullet is in it (true) and opaque again (false). x and z are not used.
    void SetPerspective(int a_plot, bool a_status, int a_x, int a_z);
    /// Whether the bullet counts as inside the grass rectangle (edges outside). A bullet that hides
    /// in grass (`bHideGrass`) deactivates itself instead and answers false, so the grass stays put.
    bool IsInGrass(float a_xMin, float a_xMax, float a_yMin, float a_yMax);

    /// Readies a curved flight inside the arena's border, in world units.
    void InitCurve(float a_xMin, float a_xMax, float a_zMin, float a_zMax);
    /// Starts the flight (see `BulletCurve::Begin`); the bullet's materials ignore depth meanwhile,
    /// so it stays in sight over walls. Throws `std::logic_error` without `InitCurve`.
    void BeginCurve(int a_dir, const Vector3& a_start, const Vector3& a_end, float a_time, int a_range);
    /// Ends a flight early; the materials test depth again.
    void EndCurve();
    /// Removes the curve and gives the instance back to its pool, once. The script module takes the
    /// bullet out of the grass registry itself.
    void Dispose();

    bool IsInitialized() const { return m_graphAsset != nullptr; }
    GameObject* GetGraph() const { return m_graph.Get(); }
    BulletCurve* GetCurve() const;

    bool bCheck = false;
    bool bHideGrass = false;

private:
    void SetDepthTestOff(bool a_off);

    std::shared_ptr<AssetObj> m_graphAsset;
    Handle<GameObject> m_graph;
    Vector3 m_direction;
    Handle<Animator> m_animation;
    Handle<ChildEntity> m_child;
    Handle<BulletCurve> m_curve;
    bool m_bActive = false;
};

}  // namespace korvane
