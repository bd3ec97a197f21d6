#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace korvane {

class Camera;
class Graphic;

/// Shows what lies below its object only where the graphic on its object covers, through the stencil buffer.
/// The graphic itself is drawn only with `showMaskGraphic`. Pointers outside its rectangle pass by what it
/// hides. Masks nest; they cut within their own canvas, not into canvases of their own below them.
class Mask : public Component {
public:
    static constexpr const char* kTypeName = "Mask";
    static void Describe(Type<Mask>& a_type);

    bool GetShowMaskGraphic() const { return m_bShowMaskGraphic; }
    void SetShowMaskGraphic(bool a_show) { m_bShowMaskGraphic = a_show; }
    /// Enabled, on an active object, with an enabled graphic to cut by.
    bool MaskEnabled() const;
    Graphic* GetGraphic() const;
    bool IsRaycastLocationValid(Vector2 a_screenPoint, const Camera* a_eventCamera) const;

protected:
    bool TakesSteps() const override { return false; }

private:
    bool m_bShowMaskGraphic = true;
};

/// Cuts what lies below its object to its rectangle, without a graphic and without the stencil: the
/// rectangle is kept as it stands in the canvas, and graphics wholly outside it are not drawn at all.
class RectMask2D : public Component {
public:
    static constexpr const char* kTypeName = "RectMask2D";
    static void Describe(Type<RectMask2D>&) {}

    bool IsRaycastLocationValid(Vector2 a_screenPoint, const Camera* a_eventCamera) const;

protected:
    bool TakesSteps() const override { return false; }
};

}  // namespace korvane
