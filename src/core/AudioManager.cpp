/*
 * Plays one music track and a set of short sounds, which Prepare sets up and Release gives back.
 * Music passes through two slots: a requested track waits in m_newBGM until m_currBGM is empty,
 * and TryStartNext moves it across. StopBGM only marks the current track for fading; the volume
 * moves and the slot empties in Tick, which therefore has to run regularly. Short sounds have no
 * fades and stay in m_dictPlayingAudios until they end or StopAudio is called.
 */
#include "core/AudioManager.h"

#include <vector>

#include "core/AssetManager.h"
#include "core/Logger.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace korvane {

namespace {

// Returns both views of the first match, since AudioObj keeps a handle to the Component while
// calls go through the interface.
IAudioSource* FindSource(const GameObject& a_object, Component** a_component) {
    for (Component* component : a_object.GetComponents())
        if (auto* source = dynamic_cast<IAudioSource*>(component)) {
            *a_component = component;
            return source;
        }
    return nullptr;
}

}  // namespace

void AudioManager::_Initialize() {
    Root();
}

void AudioManager::_Clear() {
    m_currBGM.reset();
    m_newBGM.reset();
    // Without a world its objects are gone already.
    if (!World::TryCurrent()) {
        m_dictPlayingAudios.clear();
        m_objPool.Clear();
        return;
    }
    for (auto& [id, audio] : m_dictPlayingAudios)
        if (audio->asset)
            if (GameObject* object = audio->asset->GetGameObject())
                korvane::Destroy(object);
    m_dictPlayingAudios.clear();
    m_objPool.Clear();
    if (GameObject* root = m_objRoot.Get())
        korvane::Destroy(root);
    m_objRoot = nullptr;
}

GameObject* AudioManager::Root() {
    GameObject* root = m_objRoot.Get();
    // A root that is already being destroyed is replaced, so a new sound is not parented to an
    // object on its way out.
    if (!root || root->IsDestroying()) {
        root = GameObject::Create(kRootName);
        m_objRoot = Handle<GameObject>(root);
    }
    return root;
}

std::shared_ptr<AudioManager::AudioObj> AudioManager::Prepare(const std::string& a_strPath, bool a_bLoop) {
    AssetManager& assets = *AssetManager::Get();
    std::shared_ptr<AssetObj> asset = assets.CreateObject(a_strPath, AssetLoader::kTemplateKind, true);
    GameObject* object = asset->GetGameObject();
    Component* component = nullptr;
    IAudioSource* source = object ? FindSource(*object, &component) : nullptr;
    // Covers an asset without a scene object as well as one without a source.
    if (!source) {
        Logger::Error("the sound {0} has no audio source", a_strPath);
        assets.DestroyObject(asset);
        return nullptr;
    }
    object->SetActive(true);
    object->GetTransform()->SetParent(Root()->GetTransform(), false);
    source->SetLoop(a_bLoop);
    std::shared_ptr<AudioObj> audio = m_objPool.Get();
    audio->asset = std::move(asset);
    audio->audio = Handle<Component>(component);
    audio->state = EAudioState::Invalid;
    audio->targetVolume = 0;
    return audio;
}

void AudioManager::Release(const std::shared_ptr<AudioObj>& a_audio) {
    if (!a_audio)
        return;
    // Stopped first, while the handle still leads to the source. The references are cleared before
    // the entry is pooled, so a parked entry holds no asset.
    if (IAudioSource* source = a_audio->GetSource())
        source->Stop();
    AssetManager::Get()->DestroyObject(a_audio->asset);
    a_audio->asset.reset();
    a_audio->audio = nullptr;
    a_audio->state = EAudioState::Invalid;
    m_objPool.Release(a_audio);
}

void AudioManager::PlayBGM(const std::string& a_strPath, bool a_bLoop, float a_fVolume) {
    if (!m_bBMGEnabled)
        return;
    if (m_currBGM && m_currBGM->asset && m_currBGM->asset->GetPath() == a_strPath)
        return;
    // With A playing, a request for B sets A to FadeOut and leaves B in m_newBGM; a request for C
    // before A has ended releases B and lets C wait. This runs before Prepare, so A fades even
    // when the new template has no source.
    StopBGM();
    std::shared_ptr<AudioObj> audio = Prepare(a_strPath, a_bLoop);
    if (!audio)
        return;
    audio->GetSource()->SetVolume(0);
    audio->targetVolume = a_fVolume;
    m_newBGM = std::move(audio);
    TryStartNext();
}

void AudioManager::TryStartNext() {
    if (m_currBGM || !m_newBGM)
        return;
    m_currBGM = std::move(m_newBGM);
    m_newBGM.reset();
    // The object may have gone while the track waited; TickMusic then finds no source and marks
    // the music Stopped.
    if (IAudioSource* source = m_currBGM->GetSource()) {
        source->SetVolume(0);
        source->Play();
    }
    m_currBGM->state = EAudioState::FadeIn;
}

void AudioManager::StopBGM() {
    if (m_currBGM && (m_currBGM->state == EAudioState::FadeIn || m_currBGM->state == EAudioState::Playing)) {
        m_currBGM->state = EAudioState::FadeOut;
        m_currBGM->targetVolume = 0;
    }
    if (m_newBGM) {
        Release(m_newBGM);
        m_newBGM.reset();
    }
}

void AudioManager::SetBGMEnabled(bool a_bEnabled) {
    m_bBMGEnabled = a_bEnabled;
    if (!a_bEnabled)
        StopBGM();
}

void AudioManager::SetBGMVolume(float a_volume) {
    if (!m_currBGM || m_fVolumeChangeSpeed <= 0)
        return;
    if (IAudioSource* source = m_currBGM->GetSource())
        source->SetVolume(a_volume);
    m_currBGM->targetVolume = a_volume;
}

// Speed zero also serves as the mark of muted music that SetBGMVolume checks. targetVolume is left
// alone for SetBGMReset to restore. A fade-out still finishes while muted, because volume 0
// already meets its target of 0.
void AudioManager::SetBGMMute() {
    if (m_currBGM)
        if (IAudioSource* source = m_currBGM->GetSource())
            source->SetVolume(0);
    m_fVolumeChangeSpeed = 0;
}

void AudioManager::SetBGMReset() {
    if (m_currBGM)
        if (IAudioSource* source = m_currBGM->GetSource())
            source->SetVolume(m_currBGM->targetVolume);
    m_fVolumeChangeSpeed = kFadeSpeed;
}

int AudioManager::PlayAudio(const std::string& a_strPath, bool a_bLoop, float a_fVolume) {
    std::shared_ptr<AudioObj> audio = Prepare(a_strPath, a_bLoop);
    if (!audio)
        return -1;
    IAudioSource* source = audio->GetSource();
    source->SetVolume(m_bAudioMute ? 0.f : a_fVolume);
    source->PlayOneShot();
    audio->targetVolume = a_fVolume;
    audio->state = EAudioState::Playing;
    const int id = _GetValidID();
    m_dictPlayingAudios.emplace(id, std::move(audio));
    return id;
}

void AudioManager::StopAudio(int a_nID) {
    const auto found = m_dictPlayingAudios.find(a_nID);
    if (found == m_dictPlayingAudios.end())
        return;
    // Moved out before the erase, which destroys the map's own pointer.
    const std::shared_ptr<AudioObj> audio = std::move(found->second);
    m_dictPlayingAudios.erase(found);
    Release(audio);
}

int AudioManager::_GetValidID() const {
    // With ids 1, 2 and 4 in use, id climbs to 3 and the loop breaks at 4, giving 3. An empty map
    // gives 1.
    int id = 1;
    // The map is ordered, so the first gap in its keys is the lowest free id.
    for (const auto& [used, audio] : m_dictPlayingAudios) {
        if (used > id)
            break;
        if (used == id)
            ++id;
    }
    return id;
}

void AudioManager::TickMusic(float a_fElapsed) {
    if (!m_currBGM)
        return;
    IAudioSource* source = m_currBGM->GetSource();
    // Music whose object went with its scene is done.
    if (!source)
        m_currBGM->state = EAudioState::Stopped;
    // FadeIn and FadeOut use source without a test, which holds because a null source has just
    // been turned into Stopped.
    switch (m_currBGM->state) {
        case EAudioState::FadeIn: {
            const float volume = source->GetVolume();
            // At speed 0.2 a tick of 0.5 s adds 0.1: from 0.45 towards 0.5 the sum is 0.55, so the
            // volume is set to exactly 0.5 and the state becomes Playing.
            const float raised = volume + m_fVolumeChangeSpeed * a_fElapsed;
            if (volume >= m_currBGM->targetVolume || raised >= m_currBGM->targetVolume) {
                source->SetVolume(m_currBGM->targetVolume);
                m_currBGM->state = EAudioState::Playing;
            } else {
                source->SetVolume(raised);
            }
            break;
        }
        case EAudioState::FadeOut: {
            const float volume = source->GetVolume();
            const float lowered = volume - m_fVolumeChangeSpeed * a_fElapsed;
            if (volume <= m_currBGM->targetVolume || lowered <= m_currBGM->targetVolume) {
                source->SetVolume(m_currBGM->targetVolume);
                source->Stop();
                m_currBGM->state = EAudioState::Stopped;
            } else {
                source->SetVolume(lowered);
            }
            break;
        }
        case EAudioState::Stopped: {
            // The slot has to be empty before TryStartNext, which does nothing while there is a
            // current track.
            const std::shared_ptr<AudioObj> ended = std::move(m_currBGM);
            m_currBGM.reset();
            Release(ended);
            TryStartNext();
            break;
        }
        case EAudioState::Playing:
        case EAudioState::Invalid:
            break;
    }
}

void AudioManager::Tick(float a_fElapsed) {
    TickMusic(a_fElapsed);
    // Ids are collected first, because StopAudio erases from the map and would invalidate the
    // iterator of the running loop.
    std::vector<int> ended;
    for (const auto& [id, audio] : m_dictPlayingAudios) {
        const IAudioSource* source = audio->GetSource();
        if (!source || !source->IsPlaying())
            ended.push_back(id);
    }
    for (const int id : ended)
        StopAudio(id);
}

}  // namespace korvane
