#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Director.h"
#include "engine/scene/World.h"

namespace korvane {

namespace {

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

void AnimationSystem::Update() {
    Sweep(m_directors);
    Sweep(m_animators);
    const Time& time = m_world.GetTime();
    const double scaled = time.GetDeltaTime();
    const double unscaled = time.GetUnscaledDeltaTime();
    // By index and up to the count at the start: what is enabled during the phase waits a frame.
    for (std::size_t i = 0, count = m_directors.size(); i < count; ++i)
        if (PlayableDirector* director = m_directors[i].Get(); director && director->IsActiveAndEnabled())
            director->Advance(scaled, unscaled);
    for (std::size_t i = 0, count = m_animators.size(); i < count; ++i)
        if (Animator* animator = m_animators[i].Get(); animator && animator->IsActiveAndEnabled())
            animator->Update(static_cast<float>(scaled));
}

}  // namespace korvane
