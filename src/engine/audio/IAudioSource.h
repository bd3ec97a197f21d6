#pragma once

namespace korvane {

/// What the sound manager asks of the audio source component on a sound's object: a clip that
/// plays, stops and reports whether it still plays, at a volume from 0 to 1. The audio source
/// component implements it beside `Component`; the manager finds it on the object by this interface.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    /// Plays the clip from its start, looping when the loop flag is set.
    virtual void Play() = 0;
    /// Plays the clip once more, over anything this source already plays.
    virtual void PlayOneShot() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float a_volume) = 0;
    virtual bool GetLoop() const = 0;
    virtual void SetLoop(bool a_loop) = 0;
};

}  // namespace korvane
