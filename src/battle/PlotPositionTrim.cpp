/*
 * Snaps the plots below its object to whole units, measured in each plot's own parent space.
 */
#include "battle/PlotPositionTrim.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace korvane {

std::vector<PlotEnity*> PlotPositionTrim::Trim() {
    std::vector<PlotEnity*> plots = GetGameObject()->GetComponentsInChildren<PlotEnity>();
    for (PlotEnity* plot : plots) {
        const Vector3& position = plot->GetTransform()->GetLocalPosition();
        // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
        plot->GetTransform()->SetLocalPosition({std::nearbyint(position.x), 0, std::nearbyint(position.z)});
    }
    return plots;
}

}  // namespace korvane
