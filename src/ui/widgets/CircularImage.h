#pragma once

#include "ui/widgets/BaseImage.h"

namespace korvane {

/// A disc of `segment` sides and `radius` around the pivot, its sprite mapped across it; it takes
/// pointers only inside the radius.
class CircularImage final : public BaseImage {
public:
    static constexpr const char* kTypeName = "CircularImage";
    static void Describe(Type<CircularImage>& a_type);

    bool IsRaycastLocationValid(Vector2 a_screenPoint, const Camera* a_eventCamera) const override;

    float radius = 50;
    int segment = 20;

protected:
    /// The ring from the top, clockwise, then the centre; one triangle per side.
    void OnPopulateMesh(VertexHelper& a_vertices) override;
};

}  // namespace korvane
