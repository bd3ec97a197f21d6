#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace korvane {

class Canvas;
class Graphic;

/// Finds what a pointer is over on the canvas of its object: graphics that are drawn, are raycast targets,
/// contain the point and are not cut away by a mask, turned away from the camera, or a canvas group that
/// lets pointers through. A canvas without one takes no pointer events.
class GraphicRaycaster : public Component {
public:
    static constexpr const char* kTypeName = "GraphicRaycaster";
    static void Describe(Type<GraphicRaycaster>& a_type);

    /// Graphics seen from behind are skipped unless this is cleared.
    bool GetIgnoreReversedGraphics() const { return m_bIgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool a_ignore) { m_bIgnoreReversedGraphics = a_ignore; }

    Canvas* GetCanvas() const;
    const Camera* GetEventCamera() const;
    /// Appends the hits at `a_screenPoint`, the topmost first.
    void Raycast(Vector2 a_screenPoint, std::vector<RaycastResult>& a_out) const;

    /// Whether the point passes every filter from `a_graphic` up to its canvas: the graphic's own test,
    /// masks and canvas groups.
    static bool PassesFilters(const Graphic& a_graphic, Vector2 a_screenPoint, const Camera* a_camera);

protected:
    bool TakesSteps() const override { return false; }

private:
    bool m_bIgnoreReversedGraphics = true;
};

}  // namespace korvane
