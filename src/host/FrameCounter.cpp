#include "host/FrameCounter.h"

#include "core/Logger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {

void FrameCounter::Describe(Type<FrameCounter>& a_type) {
    a_type.Property("debug", &FrameCounter::GetDebug, &FrameCounter::SetDebug);
}

FrameCounter* FrameCounter::Ensure() {
    if (FrameCounter* counter = ms_current.Get())
        return counter;
    GameObject* object = GameObject::Create(kObjectName);
    DontDestroyOnLoad(object);
    return object->AddComponent<FrameCounter>();
}

void FrameCounter::Awake() {
    if (!ms_current)
        ms_current = this;
}

void FrameCounter::Update() {
    ++m_frames;
    ++m_framesThisSecond;
    m_secondElapsed += World::Current().GetTime().GetUnscaledDeltaTime();
    if (m_secondElapsed < 1)
        return;
    m_fps = static_cast<float>(m_framesThisSecond) / m_secondElapsed;
    m_framesThisSecond = 0;
    m_secondElapsed = 0;
    if (m_debug)
        Logger::LogEx("assets", "{0} fps", m_fps);
}

void FrameCounter::OnDestroy() {
    if (ms_current.Get() == this)
        ms_current = nullptr;
}

}  // namespace korvane
