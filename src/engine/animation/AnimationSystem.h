#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/scene/Object.h"

namespace korvane {

class Animator;
class Component;
class PlayableDirector;
class World;

/// Steps the world's enabled directors and animators in the frame's animation phase, in the order
/// they were enabled, then the other animated components (particle systems, skeletons) the same way.
/// One that is disabled, or destroyed, in the middle of the phase is not stepped.
class AnimationSystem final {
public:
    explicit AnimationSystem(World& a_world);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem& Get();

    void Add(PlayableDirector& a_director);
    void Remove(const PlayableDirector& a_director);
    void Add(Animator& a_animator);
    void Remove(const Animator& a_animator);
    /// `a_step` gets the frame's scaled and unscaled seconds while the component is active and enabled.
    void Add(Component& a_component, Callback<void(float, float)> a_step);
    void Remove(const Component& a_component);

    void Update();

private:
    World& m_world;
    std::vector<Handle<PlayableDirector>> m_directors;
    std::vector<Handle<Animator>> m_animators;
    struct Stepped {
        Handle<Component> component;
        Callback<void(float, float)> step;
    };
    std::vector<Stepped> m_stepped;
};

}  // namespace korvane
