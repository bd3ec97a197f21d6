#pragma once

#include "engine/scene/Component.h"

namespace korvane {

template <class T>
class Type;

/// A launch-scene control's way to open a scene by its place in the scene list: the scene replaces
/// the open ones once it has loaded, in a later frame. The host itself never calls it.
class BuildinSceneLoader final : public Component {
public:
    static constexpr const char* kTypeName = "BuildinSceneLoader";
    static void Describe(Type<BuildinSceneLoader>& a_type);

    /// An index outside the scene list fails in the later frame and leaves the open scenes be.
    void Load(int a_sceneIndex);
};

}  // namespace korvane
