#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioSource.h"
#include "engine/scene/Component.h"

namespace korvane {

class AssetRequest;

/// Plays one clip on its object: from the start with `Play`, looping or not, and any number of
/// extra copies over it with `PlayOneShot`. Whether it still plays is measured on the engine's
/// unscaled clock from the clip's own length, so a silent run (no sound card) keeps the same time.
class AudioSource final : public Component, public IAudioSource {
public:
    static constexpr const char* kTypeName = "AudioSource";
    static void Describe(Type<AudioSource>& a_type);

    ~AudioSource() override;

    /// The clip's path as the asset loader knows it; setting it loads the clip there. A path that
    /// fails to load is logged, naming the file, and leaves no clip.
    const std::string& GetClipPath() const { return m_clipPath; }
    void SetClipPath(std::string a_path);
    /// A clip that someone else loaded; the source holds the request while it uses it.
    void SetClip(std::shared_ptr<AssetRequest> a_request);
    AudioClip* GetClip() const;

    void Play() override;
    void PlayOneShot() override;
    void Stop() override;
    bool IsPlaying() const override;
    float GetVolume() const override { return m_volume; }
    /// Clamped to 0..1.
    void SetVolume(float a_volume) override;
    bool GetLoop() const override { return m_loop; }
    /// Takes effect at the next `Play`.
    void SetLoop(bool a_loop) override;

    void OnDisable() override { Stop(); }

protected:
    bool TakesSteps() const override { return false; }

private:
    struct Voice {
        int channel = -1;
        double endsAt = 0;
        bool loops = false;
    };

    double Now() const;
    int StartChannel(bool a_loop) const;
    bool Owns(const Voice& a_voice) const;
    void Halt(const Voice& a_voice) const;
    void ApplyVolume() const;
    void DropEndedShots();

    std::string m_clipPath;
    std::shared_ptr<AssetRequest> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    bool m_playing = false;
    Voice m_main;
    std::vector<Voice> m_shots;
};

}  // namespace korvane
