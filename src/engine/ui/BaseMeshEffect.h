#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/VertexHelper.h"

namespace korvane {

class Graphic;

/// Changes the triangles of the graphic on its object after the graphic has filled them: shadows, outlines,
/// colour gradients. A kind of effect overrides `ModifyMesh` and calls `SetGraphicDirty` when one of its own
/// values changes.
class BaseMeshEffect : public Component {
public:
    static constexpr const char* kTypeName = "BaseMeshEffect";
    static void Describe(Type<BaseMeshEffect>&) {}

    virtual void ModifyMesh(VertexHelper& a_vertices) = 0;

    /// The graphic on the same object, or null.
    Graphic* GetGraphic() const;

protected:
    void SetGraphicDirty() const;
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
    bool TakesSteps() const override { return false; }
};

}  // namespace korvane
