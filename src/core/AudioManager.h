#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/AssetObj.h"
#include "core/IUpdate.h"
#include "core/ObjectPool.h"
#include "core/Singleton.h"
#include "engine/audio/IAudioSource.h"
#include "engine/scene/Component.h"

namespace korvane {

/// Background music on one channel, faded in and out, and any number of short sounds. Each sound
/// is an object template whose root carries an audio source; it is made through `AssetManager`
/// with reuse, kept under the scene object "Audios" while it plays, and parked when it ends.
/// A change of track fades the old one out to silence, then the new one in from silence.
class AudioManager final : public Singleton<AudioManager>, public IUpdate {
public:
    enum class EAudioState { Invalid = -1, FadeIn = 0, FadeOut = 1, Playing = 2, Stopped = 3 };

    /// One sound that plays.
    class AudioObj {
    public:
        std::shared_ptr<AssetObj> asset;
        /// The sound's audio source component; null once its object is gone.
        Handle<Component> audio;
        EAudioState state = EAudioState::Invalid;
        float targetVolume = 0;

        IAudioSource* GetSource() const { return dynamic_cast<IAudioSource*>(audio.Get()); }
    };

    static constexpr const char* kRootName = "Audios";
    /// Volume units per second of a fade: 0 to 1 takes 5 s.
    static constexpr float kFadeSpeed = 0.2f;

    /// Nothing while music is disabled, or when this path is the current music (in any state).
    /// Throws `AssetError` when the template cannot be loaded.
    void PlayBGM(const std::string& a_strPath, bool a_bLoop, float a_fVolume);
    /// Fades the current music out and drops the track that waited for it.
    void StopBGM();
    /// The sound's id, the lowest that no playing sound uses; -1 when the template has no audio
    /// source. Throws `AssetError` when the template cannot be loaded.
    int PlayAudio(const std::string& a_strPath, bool a_bLoop, float a_fVolume);
    /// An unknown id does nothing.
    void StopAudio(int a_nID);
    /// Moves the music's fades by one step, then releases every short sound that has ended.
    void Tick(float a_fElapsed) override;

    bool GetBGMEnabled() const { return m_bBMGEnabled; }
    /// False stops the music, and keeps it off.
    void SetBGMEnabled(bool a_bEnabled);
    /// Kept for the script module.
    bool GetBGMMute() const { return m_bBGMMute; }
    void SetBGMMute(bool a_bMute) { m_bBGMMute = a_bMute; }
    /// New short sounds play silent.
    bool GetAudioMute() const { return m_bAudioMute; }
    void SetAudioMute(bool a_bMute) { m_bAudioMute = a_bMute; }

    /// Sets the music's volume and target at once, unless the music is muted.
    void SetBGMVolume(float a_volume);
    /// Silences the music and holds its fades where they are.
    void SetBGMMute();
    /// Gives the music its target volume back and lets fades move again.
    void SetBGMReset();

    int _GetValidID() const;

    const AudioObj* GetCurrentBGM() const { return m_currBGM.get(); }
    const AudioObj* GetNextBGM() const { return m_newBGM.get(); }
    std::size_t GetPlayingCount() const { return m_dictPlayingAudios.size(); }
    GameObject* GetRoot() const { return m_objRoot.Get(); }

protected:
    void _Initialize() override;
    void _Clear() override;

private:
    /// The sound's instance, active under "Audios", with its source's loop flag set; the source is
    /// null when the template has none (the instance is given back then).
    std::shared_ptr<AudioObj> Prepare(const std::string& a_strPath, bool a_bLoop);
    void Release(const std::shared_ptr<AudioObj>& a_audio);
    void TryStartNext();
    void TickMusic(float a_fElapsed);
    GameObject* Root();

    Handle<GameObject> m_objRoot;
    std::shared_ptr<AudioObj> m_currBGM;
    std::shared_ptr<AudioObj> m_newBGM;
    std::map<int, std::shared_ptr<AudioObj>> m_dictPlayingAudios;
    ObjectPool<AudioObj> m_objPool;
    float m_fVolumeChangeSpeed = kFadeSpeed;
    bool m_bBMGEnabled = true;
    bool m_bBGMMute = false;
    bool m_bAudioMute = false;
};

}  // namespace korvane
