#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/AnimatedMeshAnimator.h"
#include "battle/EMapEntityType.h"
#include "engine/animation/Animator.h"
#include "engine/render/PropertySet.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

namespace korvane {

/// A plot of an arena, laid out by the level designers on whole-unit cells: its number in the map
/// (`guid`, given by `korvane-editor export-map`), its configured id, its kind and size in cells.
class PlotEnity : public Component {
public:
    static constexpr const char* kTypeName = "PlotEnity";
    static void Describe(Type<PlotEnity>& a_type);

    /// Sets "_Transparency" through the plot's vertex-animation player when it has one; else on every
    /// renderer under the plot, inactive ones included, through the plot's own property block, so the
    /// shared materials stay untouched. The renderers are gathered once: a plot's parts are laid out
    /// in the editor and do not change in a battle.
    void UpdatePlotAlpha(float a_alpha);
    /// Plays the animator's state; without an animator nothing happens.
    virtual void PlayAnimation(const std::string& a_name);
    /// Leaves the battle map's plots and destroys the plot's object.
    void Dispose();

    int guid = 0;
    int id = 0;
    EMapEntityType type = EMapEntityType::Destructible;
    /// Size in cells; x and z are used.
    Vector3 size{1, 1, 1};
    /// For grass, the value that asking for its cell answers; for born and item-node plots the
    /// exported `param`.
    int bind = 0;

protected:
    void Start() override;

    Handle<Animator> m_animation;
    Handle<AnimatedMeshAnimator> m_meshAnimator;
    std::optional<std::vector<Handle<Renderer>>> m_renderers;
    MaterialPropertyBlock block;
};

}  // namespace korvane
