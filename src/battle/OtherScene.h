#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace korvane {

/// Marks the root and the camera of a scene that the menu stage loads beside the game's: models
/// stand under `root` when the stage has no instance of its own.
class OtherScene final : public Component {
public:
    static constexpr const char* kTypeName = "OtherScene";
    static void Describe(Type<OtherScene>& a_type);

    /// The first one made that still lives, or null.
    static OtherScene* GetInstance() { return ms_instance.Get(); }

    Handle<Transform> root;
    Handle<Camera> camera;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Handle<OtherScene> ms_instance;
};

}  // namespace korvane
