/*
 * Watches one cell of grass and changes its look when something enters or leaves. `Start` fixes
 * the bounds from the local position and registers the plot with `GrassManager`; `Update` asks the
 * manager about those bounds and acts only when the answer differs from `m_bHalf`.
 */
#include "battle/PlotGrass.h"

#include <cmath>

#include "battle/GrassManager.h"
#include "core/Utility.h"
#include "engine/scene/Transform.h"

namespace korvane {

// Replaces the base `Start` and leaves `m_meshAnimator` empty, so fading goes through the property
// block.
void PlotGrass::Start() {
    const Vector3& position = GetTransform()->GetLocalPosition();
    // At x = 3 the cell runs from 2.5 to 3.5.
    m_xMin = position.x - 0.5f;
    m_xMax = position.x + 0.5f;
    m_zMin = position.z - 0.5f;
    m_zMax = position.z + 0.5f;
    m_bHalf = false;
    m_animation = GetComponent<Animator>();
    m_frame = 0;
    // Halves to even, as the editor rounds plot positions.
    const int x = static_cast<int>(std::nearbyint(position.x)) * Utility::intRate;
    const int z = static_cast<int>(std::nearbyint(position.z)) * Utility::intRate;
    GrassManager::AddGrass(GrassManager::PositionFormat(x, z), this);
}

bool PlotGrass::IsInGrass(float a_x, float a_z) const {
    return a_x > m_xMin && a_x < m_xMax && a_z > m_zMin && a_z < m_zMax;
}

void PlotGrass::Update() {
    if (++m_frame < 2)
        return;
    m_frame = 0;
    if (GrassManager::HasActorInGrass(m_xMin, m_xMax, m_zMin, m_zMax) ||
        GrassManager::HasBlisterInGrass(m_xMin, m_xMax, m_zMin, m_zMax)) {
        // The shake starts once on entering, not at each check while something stays inside.
        if (!m_bHalf) {
            m_bHalf = true;
            UpdatePlotAlpha(0.5f);
            PlayAnimation("shake");
        }
    } else if (m_bHalf) {
        m_bHalf = false;
        UpdatePlotAlpha(1);
    }
}

}  // namespace korvane
