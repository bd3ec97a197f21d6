/*
 * Plays a clip through mixer channels while keeping its own account of time. Play and PlayOneShot
 * each record a voice: the channel from StartChannel and the moment the clip ends by Now.
 * IsPlaying judges by these records alone, while Owns also asks the mixer before a channel is
 * halted or its volume changed. Owns compares with the current clip, so voices must be stopped
 * before the clip is replaced.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/EngineLog.h"
#include "engine/scene/FieldOwner.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane {

namespace {}  // namespace

void AudioSource::Describe(Type<AudioSource>& a_type) {
    a_type.Property("clip", &AudioSource::GetClipPath, &AudioSource::SetClipPath)
        .Property("volume", &AudioSource::GetVolume, &AudioSource::SetVolume)
        .Property("loop", &AudioSource::GetLoop, &AudioSource::SetLoop)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
    // Runs while m_clip is still held, which Halt needs to recognise its channels.
    Stop();
}

void AudioSource::SetClipPath(std::string a_path) {
    // Must precede the change of clip: afterwards Owns would compare the old channels with the new
    // clip and leave them sounding.
    Stop();
    m_clipPath = std::move(a_path);
    m_clip.reset();
    if (m_clipPath.empty())
        return;
    AssetLoader* loader = AssetLoader::TryCurrent();
    if (!loader) {
        EngineLog::Error(m_clipPath + ": no asset loader to load the sound with");
        return;
    }
    std::shared_ptr<AssetRequest> request = loader->Load(m_clipPath, AudioClip::kAssetKind);
    if (!request->GetAsset<AudioClip>()) {
        EngineLog::Error(FieldOwner(*this, "clip") + ": " +
                         (request->GetError().empty() ? m_clipPath + ": not a sound" : request->GetError()));
        return;
    }
    m_clip = std::move(request);
}

void AudioSource::SetClip(std::shared_ptr<AssetRequest> a_request) {
    Stop();
    m_clip = std::move(a_request);
    m_clipPath = m_clip ? m_clip->GetPath() : std::string();
}

AudioClip* AudioSource::GetClip() const {
    return m_clip ? m_clip->GetAsset<AudioClip>() : nullptr;
}

double AudioSource::Now() const {
    const World* world = World::TryCurrent();
    return world ? world->GetTime().GetPreciseUnscaledTime() : 0;
}

// Returns -1 when there is no chunk, no open mixer or no free channel. Callers record the voice
// all the same, so its time runs on unheard.
int AudioSource::StartChannel(bool a_loop) const {
    const AudioClip* clip = GetClip();
    if (!clip || !clip->GetChunk() || !AudioDevice::IsOpen())
        return -1;
    const int channel = Mix_PlayChannel(-1, clip->GetChunk(), a_loop ? -1 : 0);
    // Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90.
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(m_volume * MIX_MAX_VOLUME + 0.5f));
    return channel;
}

bool AudioSource::Owns(const Voice& a_voice) const {
    // Once a voice is over, its channel may be playing for another source.
    const AudioClip* clip = GetClip();
    // A looping voice has no end time, so for it the chunk comparison alone decides.
    return a_voice.channel >= 0 && AudioDevice::IsOpen() && clip && (a_voice.loops || Now() < a_voice.endsAt) &&
           Mix_GetChunk(a_voice.channel) == clip->GetChunk();
}

void AudioSource::Halt(const Voice& a_voice) const {
    if (Owns(a_voice))
        Mix_HaltChannel(a_voice.channel);
}

void AudioSource::ApplyVolume() const {
    const int volume = static_cast<int>(m_volume * MIX_MAX_VOLUME + 0.5f);
    if (m_playing && Owns(m_main))
        Mix_Volume(m_main.channel, volume);
    for (const Voice& shot : m_shots)
        if (Owns(shot))
            Mix_Volume(shot.channel, volume);
}

void AudioSource::Play() {
    // Only the main voice restarts; one-shots already sounding carry on.
    Halt(m_main);
    m_main = {};
    m_playing = false;
    const AudioClip* clip = GetClip();
    if (!clip || !IsActiveAndEnabled())
        return;
    m_main.channel = StartChannel(m_loop);
    // The flag is copied into the voice, so a later SetLoop leaves the running sound as it is.
    m_main.loops = m_loop;
    m_main.endsAt = Now() + clip->GetLength();
    m_playing = true;
}

void AudioSource::PlayOneShot() {
    const AudioClip* clip = GetClip();
    if (!clip || !IsActiveAndEnabled())
        return;
    // Clearing ended shots here keeps the list from growing with every shot fired.
    DropEndedShots();
    m_shots.push_back({StartChannel(false), Now() + clip->GetLength()});
}

void AudioSource::Stop() {
    Halt(m_main);
    m_main = {};
    m_playing = false;
    for (const Voice& shot : m_shots)
        Halt(shot);
    m_shots.clear();
}

bool AudioSource::IsPlaying() const {
    const double now = Now();
    if (m_playing && (m_main.loops || now < m_main.endsAt))
        return true;
    // A clip of 2 seconds started at 10 plays until just before 12; at 12 it is over, matching
    // DropEndedShots.
    return std::any_of(m_shots.begin(), m_shots.end(), [now](const Voice& a_shot) { return now < a_shot.endsAt; });
}

void AudioSource::SetVolume(float a_volume) {
    m_volume = std::clamp(a_volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetLoop(bool a_loop) {
    m_loop = a_loop;
}

void AudioSource::DropEndedShots() {
    const double now = Now();
    std::erase_if(m_shots, [now](const Voice& a_shot) { return now >= a_shot.endsAt; });
}

}  // namespace korvane
