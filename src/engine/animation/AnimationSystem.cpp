/*
 * Keeps three lists of handles and walks them once per animation phase, through the hook that the
 * constructor adds to the world. Taking something off a list only empties its handle, so indexes
 * stay good while Update is walking. The emptied entries are erased at the start of the next
 * Update, before the first step runs.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Director.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace korvane {

namespace {

// Empties matching handles in place; erasing here, during Update, would shift the later entries
// down and make the loop skip one.
template <class T>
void Drop(std::vector<Handle<T>>& a_list, const T& a_item) {
    for (Handle<T>& handle : a_list)
        if (handle.GetId() == a_item.GetId())
            handle = nullptr;
}

template <class T>
void Sweep(std::vector<Handle<T>>& a_list) {
    std::erase_if(a_list, [](const Handle<T>& a_handle) { return !a_handle; });
}

}  // namespace

AnimationSystem::AnimationSystem(World& a_world) : m_world(a_world) {
    m_world.AddPhaseHook(EFramePhase::Animation, Callback<void()>::Bind(this, &AnimationSystem::Update));
}

AnimationSystem& AnimationSystem::Get() {
    return World::Current().GetService<AnimationSystem>();
}

// Dropping first keeps a director from being stepped twice: adding A again to [A, B] gives [empty,
// B, A], so A now runs after B.
void AnimationSystem::Add(PlayableDirector& a_director) {
    Drop(m_directors, a_director);
    m_directors.emplace_back(&a_director);
}

void AnimationSystem::Remove(const PlayableDirector& a_director) {
    Drop(m_directors, a_director);
}

void AnimationSystem::Add(Animator& a_animator) {
    Drop(m_animators, a_animator);
    m_animators.emplace_back(&a_animator);
}

void AnimationSystem::Remove(const Animator& a_animator) {
    Drop(m_animators, a_animator);
}

void AnimationSystem::Add(Component& a_component, Callback<void(float, float)> a_step) {
    Remove(a_component);
    m_stepped.push_back({Handle<Component>(&a_component), std::move(a_step)});
}

void AnimationSystem::Remove(const Component& a_component) {
    for (Stepped& stepped : m_stepped)
        if (stepped.component.GetId() == a_component.GetId())
            stepped.component = nullptr;
}

void AnimationSystem::Update() {
    Sweep(m_directors);
    Sweep(m_animators);
    std::erase_if(m_stepped, [](const Stepped& a_stepped) { return !a_stepped.component; });
    // Both deltas are read once, so each step of the phase gets the same numbers even if one of
    // them changes the time.
    const Time& time = m_world.GetTime();
    const double scaled = time.GetDeltaTime();
    const double unscaled = time.GetUnscaledDeltaTime();
    // By index and up to the count at the start: what is enabled during the phase waits a frame.
    for (std::size_t i = 0, count = m_directors.size(); i < count; ++i)
        if (PlayableDirector* director = m_directors[i].Get(); director && director->IsActiveAndEnabled())
            director->Advance(scaled, unscaled);
    // This count is taken after the directors ran, so an animator that a director enables is still
    // stepped in this frame.
    for (std::size_t i = 0, count = m_animators.size(); i < count; ++i)
        if (Animator* animator = m_animators[i].Get(); animator && animator->IsActiveAndEnabled())
            animator->Update(static_cast<float>(scaled));
    for (std::size_t i = 0, count = m_stepped.size(); i < count; ++i) {
        // A copy: the step may add to the list and move it.
        const Stepped stepped = m_stepped[i];
        if (Component* component = stepped.component.Get(); component && component->IsActiveAndEnabled())
            stepped.step(static_cast<float>(scaled), static_cast<float>(unscaled));
    }
}

}  // namespace korvane
